/*
 * Builds the player's card list by joining each owned card entry with the configuration of its
 * kind. ownedCardEntries picks the reply to read from, and getUserCards fills m_state->userCards
 * from it, which getUserCardsWithType then reorders. getUsrCardInfByUcid looks up one card
 * straight from the reply and leaves the kept list alone. Lock marks live apart from all this, in
 * the engine's settings.
 */
#include "Data/Store/CardFill.h"
#include "Data/Store/StoreState.h"
#include "engine/Text.h"

#include "engine/Settings.h"

#include <algorithm>
#include <unordered_map>

// The player's cards, joined with their kinds' configuration.

namespace {

constexpr const char* kLockPrefix = "lock";

/// A card is ready when each material up to the first empty slot can be matched with a card of its own. The k-th
/// material of a number takes the k-th owned card of that number, so counting them is enough.
EvolutionState evolutionStateOf(const CUserCardInfo& card, const std::unordered_map<int, int>& owned) {
    if (card.upg_target == 0)
        return EvolutionState::None;
    // With needs 5, 5, 7, 0 and one owned card of number 5, the first slot needs one and passes.
    // The second needs two, which exceeds one, so the materials are missing and 7 is never looked
    // at.
    for (auto material = card.upg_need.begin(); material != card.upg_need.end() && *material != 0; ++material) {
        const auto have = owned.find(*material);
        const auto needed = std::count(card.upg_need.begin(), material + 1, *material);
        if (have == owned.end() || needed > have->second)
            return EvolutionState::MaterialsMissing;
    }
    return EvolutionState::Ready;
}

} // namespace

// The full card reply wins whenever it has content. Otherwise loginFirst prefers the login reply
// and falls back to the tutorial's, while the other order takes the tutorial's cards as long as
// chkLogin is false and that reply has content.
JsonReader CGameData::ownedCardEntries(bool loginFirst) const {
    const JsonReader allCards = m_protocol->getAllCardDic();
    const JsonReader login = m_protocol->getLoginDic();
    const JsonReader newbie = m_protocol->getNewbieDic();
    if (!allCards.empty())
        return allCards["user_cards"];
    if (loginFirst)
        return !login.empty() ? login["user_cards"] : newbie["user_cards"];
    if (!chkLogin() && !newbie.empty())
        return newbie["user_cards"];
    return login["user_cards"];
}

bool CGameData::allCardRequest() {
    return forward(&GameData::getAllCardReq);
}

// The returned reference points into m_state, so a later call that refills the list changes what
// the caller sees and invalidates iterators and element references. An empty list is read again
// even without force.
const std::vector<CUserCardInfo>& CGameData::getUserCards(bool force) {
    STORE_DEBUG("vvv begin getUserCards vvv");
    std::vector<CUserCardInfo>& cards = m_state->userCards;
    if (!force && !cards.empty())
        return cards;

    cards.clear();
    const JsonReader entries = ownedCardEntries(false);
    const JsonReader kinds = m_protocol->getCfgDic()["card"];
    const CardTeam& team = getTeamInfo();
    STORE_DEBUG("user_cards size:%d", entries.size());

    // The team's cards come first, each later one in front of those before it.
    std::vector<CUserCardInfo> teamCards;
    // A box holds many cards of a kind, whose configuration is read once.
    std::unordered_map<std::string_view, CardKind> readKinds;
    cards.reserve(entries.size());
    // The text of cid serves as the key for the configuration and for readKinds, while its number
    // goes into the card for counting. The map's keys are views that own no text, so they must not
    // outlive the entries.
    for (const auto& [ucid, entry] : entries.members()) {
        CUserCardInfo card;
        card.ucid = engine::firstBytes(ucid, kShortTextBytes);
        const std::string_view cid = entry["cid"].asView();
        card.cid = engine::leadingInt(cid);
        auto kind = readKinds.find(cid);
        if (kind == readKinds.end())
            kind = readKinds.emplace(cid, readCardKind(kinds[cid], CardWidths::Narrow)).first;
        fillOwnedCard(card, entry, kind->second);
        // Empty team slots are skipped, so they cannot match a card.
        const bool inTeam = std::ranges::any_of(
            team, [&](const TeamSlot& slot) { return !slot.ucid.empty() && slot.ucid == card.ucid; });
        (inTeam ? teamCards : cards).push_back(std::move(card));
    }
    // Reverse iterators give the team part its order: entries A, b, C with A and C in the team end
    // up as C, A, b.
    cards.insert(cards.begin(), std::make_move_iterator(teamCards.rbegin()), std::make_move_iterator(teamCards.rend()));

    // Materials can only be judged once every card is in the list, hence one pass to count and a
    // second to set the states.
    std::unordered_map<int, int> owned;
    for (const CUserCardInfo& card : cards)
        ++owned[card.cid];
    for (CUserCardInfo& card : cards)
        card.evolutionState = evolutionStateOf(card, owned);
    STORE_DEBUG("^^^ end getUserCards %d ^^^", cards.empty() ? 0 : static_cast<int>(cards.back().evolutionState));
    return cards;
}

std::vector<CUserCardInfo> CGameData::getUserCardsWithType(enCardRangeType type) {
    const std::vector<CUserCardInfo>& cards = getUserCards(false);
    if (type != enCardRangeType_Property)
        return cards;
    // Cards are grouped by ctype from 1 to 5 and keep their order within a group, so ctypes 3, 1,
    // 3 become 1, 3, 3. A card with a ctype outside that range is not in the result.
    constexpr int kFirstElement = 1;
    constexpr int kLastElement = 5;
    std::vector<CUserCardInfo> ordered;
    for (int element = kFirstElement; element <= kLastElement; ++element)
        std::ranges::copy_if(cards, std::back_inserter(ordered),
                             [&](const auto& card) { return card.ctype == element; });
    return ordered;
}

std::optional<CUserCardInfo> CGameData::getUsrCardInfByUcid(const std::string& ucid) const {
    STORE_DEBUG("---begin getUsrCardInfoByUcid(%s)---", ucid.c_str());
    // The lookup uses the whole ucid as its key; only the copy stored in the card is shortened.
    const JsonReader entry = ownedCardEntries(true)[ucid];
    if (entry.empty())
        return std::nullopt;
    const JsonReader cid = entry["cid"];
    const JsonReader kind = m_protocol->getCfgDic()["card"][cid.asView()];
    if (!isWellTyped(entry, kind))
        return std::nullopt;
    CUserCardInfo card;
    card.ucid = engine::firstBytes(ucid, kShortTextBytes);
    card.cid = cidStringToInt(cid.asView());
    fillOwnedCard(card, entry, readCardKind(kind, CardWidths::Whole));
    STORE_DEBUG("---end getUsrCardInfoByUcid---");
    return card;
}

bool CGameData::getIsLock(const std::string& ucid) const {
    return engine::settings().getBool(kLockPrefix + ucid);
}

// The mark is kept under the prefix and the ucid, so card 12 uses the key lock12. The flush
// follows every change, so a mark does not wait for some later write.
void CGameData::setIsLock(const std::string& ucid, bool locked) {
    engine::settings().setBool(kLockPrefix + ucid, locked);
    engine::settings().flush();
}
