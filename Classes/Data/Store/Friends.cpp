/*
 * Reads helpers, friends, friend requests and searched players from their replies and sends the
 * friend requests. readPlayer copies the fields that all of them share, and fillFriend adds the
 * leader card from the card configuration. The helper list is kept in m_state->helpers together
 * with the index of the selected helper, which getHelperCardInfo turns into a card for the run.
 * Friend and inviter lists are built anew on each call, and an unreadable entry cuts them short
 * rather than being skipped.
 */
#include "Data/Store/CardFill.h"
#include "Data/Store/StoreState.h"
#include "engine/Text.h"

#include "Data/Interrupt.h"
#include "engine/Random.h"

#include <algorithm>

// Helper candidates for a dungeon run, friends, friend requests and searched players.

namespace {

/// Others beyond this many are dropped at random from the helper list.
constexpr int kMaxOtherHelpers = 3;

void readPlayer(PlayerSummary& player, JsonReader entry) {
    player.name = shortText(entry["name"]);
    player.fid = shortText(entry["fid"]);
    player.country = static_cast<std::uint8_t>(entry["country"].asInt());
    player.lv = static_cast<std::uint16_t>(entry["lv"].asInt());
    const JsonReader leader = entry["leader_card"];
    // The cast keeps the low 16 bits, so the -1 for an id without the suffix is stored as 65535.
    player.leaderCid = static_cast<std::uint16_t>(CGameData::cidStringToInt(leader["cid"].asView()));
    player.leaderLv = static_cast<std::uint16_t>(leader["lv"].asInt());
    player.leaderSkLv = static_cast<std::uint16_t>(leader["sk_lv"].asInt());
}

// Appends without clearing, so the order of the calls decides the order of the list. The type
// records which of the reply's two lists a helper came from.
void appendHelpers(std::vector<CFriendHelpInfo>& helpers, JsonReader entries, const char* type) {
    for (const JsonReader entry : entries.elements()) {
        CFriendHelpInfo helper;
        readPlayer(helper, entry);
        helper.type = type;
        helper.gacha_pt = static_cast<std::uint8_t>(entry["gacha_pt"].asInt());
        // A player without a leader card cannot help.
        if (helper.leaderCid != 0)
            helpers.push_back(std::move(helper));
    }
}

/// Whether every member that the friend lists read of a player entry has the type they read it as.
bool playerReads(JsonReader entry) {
    const JsonReader leader = entry["leader_card"];
    // These keys mirror what readPlayer and getFriendList read. A member newly read there needs a
    // check here as well, or a wrongly typed entry would get through.
    return entry["name"].readsAsText() && entry["fid"].readsAsText() && leader["cid"].readsAsText() &&
           entry["country"].readsAsNumber() && entry["lv"].readsAsNumber() && entry["login_time"].readsAsNumber() &&
           leader["lv"].readsAsNumber() && leader["sk_lv"].readsAsNumber();
}

/// The same for the card kind from which a leader card is filled.
bool leaderKindReads(JsonReader kind) {
    // star, skid and ctype hold numbers but are stored as text, the way getCardBaseInfByCid reads
    // them too.
    constexpr const char* kTexts[] = {"name", "category", "star", "skid", "ctype", "leader_skid"};
    constexpr const char* kNumbers[] = {"cost",   "max_lv",         "recover",   "hp",
                                        "attack", "recover_growth", "hp_growth", "attack_growth"};
    return std::ranges::all_of(kTexts, [&](const char* key) { return kind[key].readsAsText(); }) &&
           std::ranges::all_of(kNumbers, [&](const char* key) { return kind[key].readsAsNumber(); });
}

} // namespace

// The mark is set by enterDgRequest and by Clearm_pFriendHelpArr.
bool CGameData::needToReqHelper() const {
    return m_state->needHelper;
}

void CGameData::setNeedToReqHelper(bool need) {
    m_state->needHelper = need;
}

bool CGameData::frdRequest() {
    return forward(&GameData::frdRequest);
}

std::vector<CFriendHelpInfo> CGameData::getFriendHelpArr(bool force) {
    STORE_DEBUG("--- begin getFriendHelpArr ---");
    std::vector<CFriendHelpInfo>& helpers = m_state->helpers;
    // A filled list is reused unless force is set. This matters because the others are picked at
    // random, and a rebuild could change both the choice and what the selected index points at.
    if (!force && !helpers.empty()) {
        STORE_DEBUG("m_pFriendHelpArr->count():%d", static_cast<int>(helpers.size()));
        return helpers;
    }
    helpers.clear();
    const bool newbie = isNewbie();
    if (newbie)
        STORE_DEBUG("newBie get frddic from newbiedic");
    else
        STORE_DEBUG("not newBie get frddic from FrdDic");
    // During the tutorial the helpers come with the tutorial reply instead of the friend reply.
    const JsonReader reply = newbie ? m_protocol->getNewbieDic() : m_protocol->getFrdDic();
    if (reply.empty()) {
        STORE_DEBUG("frddic is empty");
        return helpers;
    }
    STORE_DEBUG("array.size:%d", reply["friend"].size());
    appendHelpers(helpers, reply["friend"], kHelperFriend);
    // Counted after players without a leader card were left out, so it is the exact position where
    // the others begin.
    const int friends = static_cast<int>(helpers.size());
    STORE_DEBUG("other.size:%d", reply["other"].size());
    appendHelpers(helpers, reply["other"], kHelperOther);
    STORE_DEBUG("iOtherCnt:%d", static_cast<int>(helpers.size()) - friends);
    // The erased position starts after the friends, so friends are never dropped. With 2 friends
    // and 5 others, one of positions 2 to 6 goes first, then one of 2 to 5, which leaves 3 others.
    for (int others = static_cast<int>(helpers.size()) - friends; others > kMaxOtherHelpers; --others)
        helpers.erase(helpers.begin() + friends + engine::random31() % others);
    STORE_DEBUG("--- end getFriendHelpArr ---");
    return helpers;
}

// The selected index is not reset, so from now on it refers to the new list.
void CGameData::setpFriendHelpArr(std::vector<CFriendHelpInfo> helpers) {
    m_state->helpers = std::move(helpers);
}

// Clearing asks for a new fetch, but a list that is already empty leaves the flag as it was.
void CGameData::Clearm_pFriendHelpArr() {
    if (m_state->helpers.empty())
        return;
    m_state->helpers.clear();
    setNeedToReqHelper(true);
}

void CGameData::setSelectedHelper(int index) {
    m_state->selectedHelper = index;
}

std::optional<CFriendHelpInfo> CGameData::getSelectedHelperInfo() const {
    // As an unsigned value a negative index becomes very large, so the one comparison below
    // rejects both negative and too large indexes.
    const auto index = static_cast<unsigned>(m_state->selectedHelper);
    if (index >= m_state->helpers.size())
        return std::nullopt;
    return m_state->helpers[index];
}

std::optional<CUserCardInfo> CGameData::getHelperCardInfo() const {
    STORE_DEBUG("---begin getHelperCarInfo ---");
    const Interrupt* stored = Interrupt::inst();
    std::optional<CFriendHelpInfo> helper;
    // While either interrupt flag is set, the helper saved with the interrupted run is used, and
    // the selection is ignored.
    if (stored->m_bInterDown || stored->m_bInterDown2)
        helper = stored->m_pHelperInfo;
    else
        helper = getSelectedHelperInfo();
    if (!helper)
        return std::nullopt;
    const std::string key = itoString(helper->leaderCid) + "_card";
    STORE_DEBUG("cid:%d", helper->leaderCid);
    STORE_DEBUG("strCid:%s", key.c_str());
    // Filled in m_state and returned as a copy. The method can be const because it changes only
    // what m_state points to.
    CUserCardInfo& card = m_state->helperCard;
    fillLeaderCard(card, helper->leaderCid, m_protocol->getCfgDic()["card"][key], helper->leaderLv, helper->leaderSkLv);
    STORE_DEBUG("name:%s", card.name.c_str());
    STORE_DEBUG("---end getHelperCarInfo ---");
    return card;
}

// Friends

bool CGameData::friendListRequest() {
    return forward(&GameData::friendListReq);
}

// The leader's textual cid is itself the key into the card table, so no number is parsed.
JsonReader CGameData::leaderKindOf(JsonReader entry) const {
    return m_protocol->getCfgDic()["card"][entry["leader_card"]["cid"].asView()];
}

void CGameData::fillFriend(CFriendInf& player, JsonReader entry) const {
    // Must come first, because the next line uses the leader's id and levels that it stores.
    readPlayer(player, entry);
    fillLeaderCard(player.leaderCard, player.leaderCid, leaderKindOf(entry), player.leaderLv, player.leaderSkLv);
}

std::vector<CFriendInf> CGameData::getFriendList() {
    STORE_DEBUG("-- begin getFriendList");
    const JsonReader reply = m_protocol->getFriendLstDic();
    // getCurFriendNum and getMaxFriendNum return these stored values, so they are current only
    // after this call. They are set before the entries are read and hold even if the list is cut
    // short.
    m_state->curFriends = reply["now_num"].asInt();
    m_state->maxFriends = reply["max_num"].asInt();
    std::vector<CFriendInf> friends;
    for (const JsonReader entry : reply["friends"].elements()) {
        // An entry that cannot be read ends the list.
        if (!playerReads(entry) || !leaderKindReads(leaderKindOf(entry)))
            return friends;
        // The entry is added only after both checks, so no half-filled friend is left behind. The
        // reference stays valid because the vector does not grow again before the next round.
        CFriendInf& player = friends.emplace_back();
        fillFriend(player, entry);
        player.login_time = entry["login_time"].asInt();
    }
    STORE_DEBUG("-- end getFriendList");
    return friends;
}

int CGameData::getMaxFriendNum() const {
    return m_state->maxFriends;
}

int CGameData::getCurFriendNum() const {
    return m_state->curFriends;
}

bool CGameData::reqlistRequest() {
    STORE_DEBUG("--begin CGameData::reqListRequest()");
    const bool sent = forward(&GameData::reqListRequest);
    STORE_DEBUG("--end CGameData::reqListRequest ");
    return sent;
}

std::vector<CFriendInf> CGameData::getInvitersInf() const {
    STORE_DEBUG("--begein getInvitersInf");
    const JsonReader requests = m_protocol->getReqListDic()["friend_requests"];
    STORE_DEBUG("--reqArr.size():%d", requests.size());
    std::vector<CFriendInf> inviters;
    for (const JsonReader entry : requests.elements()) {
        // The list ends at an entry that is missing or has no leader card.
        if (entry.isNull() || entry["leader_card"].isNull()) {
            STORE_DEBUG("--reqArr.empty");
            break;
        }
        CFriendInf player;
        // An inviter whose leader card has no cid is still listed, with the summary fields but no
        // card details.
        if (entry["leader_card"]["cid"].asView().empty()) {
            readPlayer(player, entry);
        } else {
            // A leader card that cannot be read ends the list.
            if (!leaderKindReads(leaderKindOf(entry)))
                return inviters;
            fillFriend(player, entry);
        }
        // Placed after both branches because neither readPlayer nor fillFriend sets the login
        // time.
        player.login_time = entry["login_time"].asInt();
        inviters.push_back(std::move(player));
    }
    STORE_DEBUG("20-----------------");
    return inviters;
}

bool CGameData::schFriendRequest(const std::string& fid) {
    return forward(&GameData::schFriendRequest, fid);
}

std::optional<CFriendInf> CGameData::getSchUsrInf() const {
    STORE_DEBUG("CGameData::getSchUsrInf");
    const JsonReader reply = m_protocol->getSchFriendDic();
    if (reply.empty())
        return std::nullopt;
    const JsonReader entry = reply["friend_info"];
    // Works on the record in m_state and returns a copy of it. The record is overwritten even when
    // the result turns out to be nullopt.
    CFriendInf& player = m_state->searched;
    readPlayer(player, entry);
    // The two friend counts are set here because fillFriend leaves them alone.
    player.max_friend_num = static_cast<std::uint16_t>(entry["max_friend_num"].asInt());
    player.now_friend_num = static_cast<std::uint16_t>(entry["now_friend_num"].asInt());
    // Unlike in getInvitersInf, a player without a leader cid is reported as not found.
    if (entry["leader_card"]["cid"].asView().empty())
        return std::nullopt;
    fillFriend(player, entry);
    return player;
}

// Calls the protocol directly instead of going through forward, so it has to test isBusy itself;
// while busy, nothing is sent.
bool CGameData::addFriendRequest(const std::string& fid) {
    return !isBusy() && m_protocol->addFriendReq(fid);
}

bool CGameData::acceptRequest(const std::string& fid) {
    return forward(&GameData::acceptRequest, fid);
}

bool CGameData::refuseRequest(const std::string& fid) {
    return forward(&GameData::refuseRequest, fid);
}

// The stored friend counts do not change here; they follow when getFriendList reads the next
// reply.
bool CGameData::delFriendRequest(const std::string& fid) {
    return forward(&GameData::delFriendRequest, fid);
}

bool CGameData::reqConsumInfo() {
    STORE_DEBUG("--begin CGameData::reqListRequest()");
    const bool sent = forward(&GameData::reqConsumInfo);
    STORE_DEBUG("--end CGameData::reqListRequest ");
    return sent;
}
