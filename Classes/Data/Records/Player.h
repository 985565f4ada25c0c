#pragma once

#include <cstdint>
#include <string>

/// The player as the server last reported them.
struct CUserInfo {
    std::string username;
    std::string uid;
    std::string invite_code;
    bool first_charge = false;
    int gacha_pt = 0; ///< Friend points.
    int coin = 0;     ///< The premium currency.
    std::int64_t gold = 0;
    std::uint8_t country = 0;
    int stamina_upd_time = 0; ///< Server time at which the next stamina point is due.
    std::uint16_t stamina = 0;
    std::uint16_t max_stamina = 0;
    std::uint16_t max_card_num = 0;
    std::uint16_t cost = 0; ///< The team's cost limit.
    int exp = 0;
    int this_lv_now_exp = 0;
    int next_lv_need_exp = 0;
    std::uint16_t lv = 0;
    std::uint16_t leaderCid = 0;
    std::uint16_t leaderLv = 0;
    std::uint16_t max_friend_num = 0;
    int free_draw_time = 0; ///< Server time of the current free-draw offer.
};

/// The game's fixed prices, limits and page names.
struct CommonInfo {
    std::uint16_t card_extend_coin = 0;
    std::uint16_t card_extend_num = 0;
    std::uint16_t dungeon_clear_coin = 0;
    std::uint16_t gacha_cost_coin = 0;
    std::uint16_t weapon_cost_coin = 0; ///< The second coin price; the server has one price for both draws.
    std::uint16_t gacha_cost_pt = 0;
    std::uint16_t weapon_cost_pt = 0; ///< The second friend-point price, likewise.
    std::uint16_t max_gacha_point = 0;
    std::uint16_t recover_stamina_coin = 0;
    std::uint16_t revive_coin = 0;
    std::uint16_t stamina_recover_time = 0; ///< Minutes per stamina point.
    std::string aboutus;
    std::string help;
    std::string gacha_notice;
    std::string voice_icon;
    bool share = false; ///< Whether sharing is offered; no configuration turns it on.
};
