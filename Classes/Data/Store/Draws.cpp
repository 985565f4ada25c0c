/*
 * Sends the draw requests and turns their replies into drawn cards. The six requests go through
 * collectionChangedBy, which marks the album for another fetch once a request was sent.
 * getGachaRet and getWeaponRet share readDraw, which leaves the last card in m_state->gachaRet and
 * the cards of a multi-card draw in m_state->prays. getParyInfo returns that list, so it is
 * meaningful only after one of the two has run.
 */
#include "Data/Store/StoreState.h"

// Card and weapon draws.

namespace {

/// A single card object has this many members; a multi-card draw is an array.
constexpr int kSingleCardMembers = 7;

CGachaRet drawnCard(JsonReader card) {
    return {shortText(card["ucid"]), static_cast<std::uint8_t>(card["is_first"].asInt())};
}

} // namespace

bool CGameData::freeGachaRequest(int times) {
    return collectionChangedBy(forward(&GameData::freeGachaReq, times));
}

bool CGameData::chargeGachaRequest(int times) {
    return collectionChangedBy(forward(&GameData::chargeGachaReq, times));
}

bool CGameData::freeWeaponRequest(int times) {
    return collectionChangedBy(forward(&GameData::freeWeaponReq, times));
}

bool CGameData::chargeWeaponRequest(int times) {
    return collectionChangedBy(forward(&GameData::chargeWeaponReq, times));
}

bool CGameData::freeDrawSuperCardRequest() {
    return collectionChangedBy(forward(&GameData::freeDrawSuperCardReq));
}

bool CGameData::freeDrawSuperWeaponRequest() {
    return collectionChangedBy(forward(&GameData::freeDrawSuperWeaponReq));
}

std::optional<CGachaRet> CGameData::readDraw(JsonReader drawReply, int expected) {
    // Before the login reply the tutorial's reply holds the draw.
    const JsonReader source = m_protocol->getLoginDic().empty() ? m_protocol->getNewbieDic() : drawReply;
    const JsonReader cards = source["new_card"];
    // Cleared up front so that cards of an earlier draw never mix with this one; after a
    // single-card draw the list therefore stays empty.
    m_state->prays.clear();
    if (cards.isObject() && cards.size() == kSingleCardMembers) {
        m_state->gachaRet = drawnCard(cards);
        return m_state->gachaRet;
    }
    // All expected cards must be present. If ten are expected and the fourth is missing, the
    // result is nullopt while prays holds the first three.
    for (int i = 0; i < expected; ++i) {
        const JsonReader card = cards.at(i);
        if (card.empty())
            return std::nullopt;
        m_state->prays.push_back(drawnCard(card));
        m_state->gachaRet = m_state->prays.back();
    }
    return m_state->gachaRet;
}

std::optional<CGachaRet> CGameData::getGachaRet(int expected) {
    return readDraw(m_protocol->getGachaDic(), expected);
}

std::optional<CGachaRet> CGameData::getWeaponRet(int expected) {
    return readDraw(m_protocol->getWeaponDic(), expected);
}

std::vector<CPrayInfo> CGameData::getParyInfo() const {
    return m_state->prays;
}

// For an array this counts cards; for a single card object it counts the object's members, which
// is 7.
int CGameData::getGachaDicNums() const {
    return m_protocol->getGachaDic()["new_card"].size();
}

JsonReader CGameData::getGachaDics() const {
    return m_protocol->getGachaDic();
}

// The |= keeps a mark that is already pending, so a request that could not be sent does not erase
// it.
bool CGameData::collectionChangedBy(bool sent) {
    // New cards may be new to the album.
    m_state->needCollection |= sent;
    return sent;
}
