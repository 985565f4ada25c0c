/*
 * Copies the server's figures for the player and the game's prices out of m_protocol's replies
 * into m_state, and returns copies of them. Beside these it keeps values that callers set
 * themselves: the local stamina, the fighting flag, the player's figures from before a fight and
 * the chosen card order. Local stamina is where the two meet, since getUsrInfo overwrites it when
 * a fresh report has come in.
 */
#include "Data/Store/StoreState.h"

#include "engine/Text.h"

// The player as the server last reported them, and the game's fixed prices.

namespace {

// Values outside 0 to 65535 wrap instead of being clamped: 70000 becomes 4464 and -1 becomes
// 65535.
std::uint16_t low16(JsonReader value) {
    return static_cast<std::uint16_t>(value.asInt());
}

} // namespace

std::optional<CUserInfo> CGameData::getUsrInfo() {
    STORE_DEBUG("---begin getUsrInfo ---");
    const JsonReader info = m_protocol->getUsrInfoDic();
    // With no report the kept player stays as it was, but the caller gets nullopt and not the old
    // figures.
    if (info.empty()) {
        STORE_DEBUG("usrdic in empty");
        STORE_DEBUG("^^^end getUsrInfo^^^");
        return std::nullopt;
    }
    CUserInfo& player = m_state->player;
    player.username = shortText(info["username"]);
    STORE_DEBUG("usrdic[username]:%s", player.username.c_str());
    player.uid = shortText(info["uid"]);
    STORE_DEBUG("uid:%s", player.uid.c_str());
    player.invite_code = shortText(info["invite_code"]);
    STORE_DEBUG("invite_code:%s", player.invite_code.c_str());
    player.first_charge = info["first_charge"].asBool();
    player.free_draw_time = info["free_draw_time"].asInt();
    STORE_DEBUG("first_charge:%d", player.first_charge);
    player.gacha_pt = info["gacha_pt"].asInt();
    player.coin = info["coin"].asInt();
    player.gold = info["gold"].asInt();
    player.country = static_cast<std::uint8_t>(info["country"].asInt());
    player.stamina_upd_time = info["stamina_upd_time"].asInt();
    player.stamina = low16(info["stamina"]);
    // The flag lets each new report set the local stamina once. Without it, every call would
    // overwrite a value set through setLocalStamina with the server's older one, so the flag must
    // be lowered here.
    if (m_protocol->m_bUsrInfoUpdated) {
        m_state->localStamina = player.stamina;
        m_protocol->m_bUsrInfoUpdated = false;
    }
    player.max_stamina = low16(info["max_stamina"]);
    player.max_card_num = low16(info["max_card_num"]);
    player.cost = low16(info["cost"]);
    player.exp = info["exp"].asInt();
    player.this_lv_now_exp = info["this_lv_now_exp"].asInt();
    player.next_lv_need_exp = info["next_lv_need_exp"].asInt();
    player.lv = low16(info["lv"]);
    player.max_friend_num = low16(info["max_friend_num"]);
    player.leaderCid = static_cast<std::uint16_t>(cidStringToInt(info["leader_card"]["cid"].asView()));
    player.leaderLv = low16(info["leader_card"]["lv"]);
    STORE_DEBUG("^^^end getUsrInfo^^^");
    return player;
}

std::string CGameData::getUserid() const {
    return m_protocol->getuserid();
}

// The numbers are replaced on every call, whereas the page names survive when the section leaves
// them out. That is why the result is built in m_state and not in a fresh local.
CommonInfo CGameData::getCommonInfo() {
    STORE_DEBUG("--begin getCommonInfo");
    const JsonReader common = m_protocol->getCfgDic()["common"];
    CommonInfo& info = m_state->common;
    info.card_extend_coin = low16(common["card_extend_coin"]);
    info.card_extend_num = low16(common["card_extend_num"]);
    info.dungeon_clear_coin = low16(common["dungeon_clear_coin"]);
    // The server has one price for both kinds of draw.
    info.gacha_cost_coin = low16(common["gacha_cost_coin"]);
    info.gacha_cost_pt = low16(common["gacha_cost_pt"]);
    info.weapon_cost_coin = info.gacha_cost_coin;
    info.weapon_cost_pt = info.gacha_cost_pt;
    info.max_gacha_point = low16(common["max_gacha_point"]);
    info.recover_stamina_coin = low16(common["recover_stamina_coin"]);
    info.revive_coin = low16(common["revive_coin"]);
    info.stamina_recover_time = low16(common["stamina_recover_time"]);
    // A page that the section does not name keeps the one named before.
    for (auto [key, field] : {std::pair{"gacha_notice", &info.gacha_notice}, std::pair{"help", &info.help},
                              std::pair{"aboutus", &info.aboutus}, std::pair{"voice_icon", &info.voice_icon}}) {
        if (!common[key].isNull())
            *field = shortText(common[key]);
    }
    STORE_DEBUG("--end getCommonInfo");
    return info;
}

int CGameData::getLocalStamina() const {
    return m_state->localStamina;
}

void CGameData::setLocalStamina(int stamina) {
    m_state->localStamina = stamina;
}

bool CGameData::isFighting() const {
    return m_state->fighting;
}

void CGameData::setIsFighting(bool fighting) {
    m_state->fighting = fighting;
}

// Returns a copy of what setBeforeFightUserInfo stored last; getUsrInfo does not touch it, so the
// old figures can be compared with new ones after a fight.
CUserInfo CGameData::getBeforeFightUserInfo() const {
    return m_state->beforeFight;
}

void CGameData::setBeforeFightUserInfo(const CUserInfo& player) {
    STORE_DEBUG("--setBeforeFightUserInfo");
    m_state->beforeFight = player;
}

int CGameData::getLvlUpCoin() const {
    return m_protocol->getTrophiesDic()["lv_up_coin"].asInt();
}

// The parts are joined without a separator after the server address, so that address has to end in
// a slash. Page help gives static/html/1_help behind it, and the whole is cut to 254 bytes.
std::string CGameData::getUrlDepDevice(const std::string& pageName) const {
    constexpr std::size_t kAddressBytes = 254;
    return engine::firstBytes(
        engine::format("%s%s1_%s", m_protocol->Getnet().c_str(), "static/html/", pageName.c_str()), kAddressBytes);
}

// Does nothing here, so callers need no check of their own before calling it.
void CGameData::maybeGotoAppstoreWeb() {}

enCardRangeType CGameData::getDefaultRangeType() const {
    return m_state->cardOrder;
}

void CGameData::setDefaultRangeType(enCardRangeType type) {
    m_state->cardOrder = type;
}
