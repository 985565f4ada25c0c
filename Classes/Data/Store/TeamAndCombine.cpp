/*
 * Keeps the card team and the combine queue in the shared State and turns them into requests. The
 * team is filled from the login or newbie reply on first read and edited in place afterwards. In
 * the queue, slot 0 holds the base card and the later slots hold the materials. Requests go
 * through forward, which sends nothing and returns false while isBusy holds.
 */
#include "Data/Store/StoreState.h"

#include "engine/Numeric.h"
#include "engine/Text.h"

#include <algorithm>
#include <numeric>

// The card team, the combine queue and the requests that send them.

namespace {

constexpr int kTutorialPowerUpStep = 6;

/// Always one part a slot, a free slot giving an empty part.
template <class Slots, class Ucid>
std::string joinAll(const Slots& slots, std::size_t first, Ucid ucidOf) {
    // Slots "a", "" and "c" read from 0 give "a,,c", so a part's position still tells which slot
    // it came from.
    std::string joined;
    for (std::size_t i = first; i < slots.size(); ++i) {
        if (i > first)
            joined += ',';
        joined += ucidOf(slots[i]);
    }
    return joined;
}

} // namespace

// An id that the player's cards do not contain is logged and counts as cost 0, so callers can add
// up the result without a check.
int CGameData::costOfCard(const std::string& ucid) const {
    if (const std::optional<CUserCardInfo> card = getUsrCardInfByUcid(ucid))
        return card->cost;
    STORE_ERROR("card is NULL");
    return 0;
}

// An empty leader slot means that the team is not loaded yet. Callers get a copy, so changes have
// to go through the setters.
CardTeam CGameData::getTeamInfo() {
    CardTeam& team = m_state->team;
    if (!team[0].ucid.empty())
        return team;
    // Cleared before filling, so that slots past the end of a short deck are free and cost 0.
    team = {};
    const JsonReader reply = isNewbie() ? m_protocol->getNewbieDic() : m_protocol->getLoginDic();
    const JsonReader deck = reply["user_deck"];
    const int count = std::min(deck.size(), kTeamSize);
    for (int i = 0; i < count; ++i) {
        team[i].ucid = shortText(deck.at(i));
        if (!team[i].ucid.empty())
            team[i].cost = costOfCard(team[i].ucid);
    }
    return team;
}

int CGameData::getTeamCost() {
    const CardTeam team = getTeamInfo();
    return std::accumulate(team.begin(), team.end(), 0,
                           [](int sum, const TeamSlot& slot) { return engine::saturatedSum(sum, slot.cost); });
}

void CGameData::setTeamInfo(int slot, const std::string& ucid) {
    if (slot < 0 || slot >= kTeamSize)
        return;
    // Loads the team first. Written into an unloaded team, a slot other than the leader's would be
    // wiped by the next getTeamInfo.
    getTeamInfo();
    TeamSlot& place = m_state->team[slot];
    place.ucid = engine::firstBytes(ucid, kShortTextBytes);
    place.cost = place.ucid.empty() ? 0 : costOfCard(place.ucid);
}

void CGameData::updateTeamInfo(int slot, const std::string& ucid) {
    setTeamInfo(slot, ucid);
}

void CGameData::removeTeamInfo(int slot) {
    // The leader stays: a team without one is loaded again from the server's.
    if (slot < 1 || slot >= kTeamSize)
        return;
    getTeamInfo();
    m_state->team[slot] = {};
}

bool CGameData::isOneOfTeam(const std::string& ucid) {
    if (ucid.empty())
        return false;
    // Stored ids were cut to kShortTextBytes, so a longer id can match only after the same cut.
    const std::string wanted = engine::firstBytes(ucid, kShortTextBytes);
    const CardTeam team = getTeamInfo();
    return std::ranges::any_of(team, [&](const TeamSlot& slot) { return slot.ucid == wanted; });
}

bool CGameData::commitTeamRequest() {
    return forward(&GameData::commitTeamReq, joinAll(m_state->team, 0, [](const TeamSlot& slot) { return slot.ucid; }));
}

// Combine queue

void CGameData::setCombineQueue(int slot, const std::string& ucid) {
    if (slot >= 0 && slot < kCombineQueueSize)
        m_state->combine[slot] = engine::firstBytes(ucid, kShortTextBytes);
}

std::string CGameData::getCombineCard(int slot) const {
    return slot >= 0 && slot < kCombineQueueSize ? m_state->combine[slot] : std::string();
}

// Counts the materials up to the first free slot, leaving out the base. A queue of base, a, b,
// free, c gives 2.
int CGameData::getCombineCardCnt() const {
    const auto& queue = m_state->combine;
    const auto firstFree = std::find_if(queue.begin() + 1, queue.end(), [](const auto& ucid) { return ucid.empty(); });
    return static_cast<int>(firstFree - (queue.begin() + 1));
}

void CGameData::clearCombineQueue() {
    m_state->combine = {};
}

std::string CGameData::joinedMaterials() const {
    return joinAll(m_state->combine, 1, [](const std::string& ucid) { return ucid; });
}

// The material list keeps its empty parts here, unlike the list that sellRequest builds.
bool CGameData::powerUpRequest() {
    return forward(&GameData::powerUpReq, m_state->combine[0], joinedMaterials());
}

bool CGameData::SkillUpRequest() {
    return forward(&GameData::SkillUpReq, m_state->combine[0], joinedMaterials());
}

bool CGameData::evolutionRequest() {
    return collectionChangedBy(forward(&GameData::evolutionReq, m_state->combine[0], joinedMaterials()));
}

// Sends only the unbroken run of materials from slot 1: for a, b, free, c that is "a,b". The base
// in slot 0 is not sold.
bool CGameData::sellRequest() {
    std::string cards;
    for (int slot = 1; slot <= getCombineCardCnt(); ++slot) {
        if (slot > 1)
            cards += ',';
        cards += m_state->combine[slot];
    }
    return forward(&GameData::sellReq, cards);
}

bool CGameData::newbieRequestPwUp() {
    return forward(&GameData::newbieRequestPwUp, kTutorialPowerUpStep, m_state->combine[0], m_state->combine[1]);
}

// Gives a reference into the store, so what the caller writes stays there for later readers.
CUserCardInfo& CGameData::getPwUpBaseCardInfo() {
    return m_state->pwUpBase;
}

int CGameData::getCidBeforeEvo() const {
    return m_state->cidBeforeEvo;
}

void CGameData::setCidBeforeEvo(int cid) {
    m_state->cidBeforeEvo = cid;
}

int CGameData::getCidAfterEvo() const {
    return m_state->cidAfterEvo;
}

void CGameData::setCidAfterEvo(int cid) {
    m_state->cidAfterEvo = cid;
}
