#pragma once

#include "Data/Records/Cards.h"

#include <cstdint>
#include <string>

/// Values of `CFriendHelpInfo::type`.
constexpr const char* kHelperFriend = "friend";
constexpr const char* kHelperOther = "other";

/// What every list tells of another player.
struct PlayerSummary {
    std::string name;
    std::string fid;
    std::uint8_t country = 0;
    std::uint16_t lv = 0;
    std::uint16_t leaderCid = 0; ///< 65535 when the reply names no card.
    std::uint16_t leaderLv = 0;
    std::uint16_t leaderSkLv = 0;
};

/// A helper candidate for a dungeon run.
struct CFriendHelpInfo : PlayerSummary {
    std::string type;
    std::uint8_t gacha_pt = 0; ///< The friend points earned by taking this helper.
};

/// A friend, a pending friend request or a searched player.
struct CFriendInf : PlayerSummary {
    std::uint16_t max_friend_num = 0; ///< Known only for a searched player.
    std::uint16_t now_friend_num = 0; ///< Likewise.
    int login_time = 0;               ///< Server time; not known for a searched player.
    CUserCardInfo leaderCard;
};
