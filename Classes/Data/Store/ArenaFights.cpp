/*
 * Reads the outcome of arena fights, the goods of the benefit shop and the interaction rewards out
 * of the protocol's replies. Sending and reading are separate steps: a bool method forwards the
 * request, and a getter later converts the reply. One fight reply feeds three getters, which give
 * the teams, the rounds and the reward, and none of them stores anything. Goods and rewards are
 * also kept in `m_state`, and the two differ in what a caller gets when the list is missing.
 */
#include "Data/Store/StoreState.h"

#include <algorithm>

// Arena fights, the benefit shop and the interaction rewards.

namespace {

// Values are placed by position, so a field added to the middle of `PvpCard` needs its value at
// the same place here.
PvpCard pvpCardOf(JsonReader card) {
    return {card["uid"].asInt(),        card["id"].asInt(),     CGameData::cidStringToInt(card["cardId"].asView()),
            card["skillLevel"].asInt(), card["level"].asInt(),  card["maxHp"].asInt(),
            card["hp"].asInt(),         card["attack"].asInt(), card["defense"].asInt(),
            card["crit"].asInt(),       card["dodge"].asInt(),  card["ctype"].asInt()};
}

/// Members are named "1", "2" and so on; only as many names are tried as there are members.
template <class Visit>
void visitNumbered(JsonReader members, Visit visit) {
    // A team or round with more than kTeamSize members is cut there, which bounds the index that
    // visitors use.
    const int count = std::min(members.size(), kTeamSize);
    for (int k = 0; k < count; ++k)
        visit(k, members[std::to_string(k + 1)]);
}

// `cardCount` is the number of cards read, not the highest slot in use. An empty "2" between "1"
// and "3" leaves slot 1 untouched and gives a count of 2.
void readSide(PvpSide& side, JsonReader team) {
    side.cardCount = 0;
    visitNumbered(team["cards"], [&](int k, JsonReader card) {
        if (card.empty())
            return;
        side.cards[k] = pvpCardOf(card);
        ++side.cardCount;
    });
}

fulishop benefitEntryOf(JsonReader entry) {
    fulishop item;
    item.id = entry["id"].asInt();
    item.type = entry["type"].asInt();
    item.cost = entry["cost"].asInt();
    item.card = CGameData::cidStringToInt(entry["card"].asView());
    item.num = entry["num"].asInt();
    item.desc = entry["desc"].asText();
    return item;
}

HudongReward rewardEntryOf(JsonReader entry) {
    HudongReward reward;
    reward.id = entry["id"].asInt();
    reward.rankType = entry["rankType"].asInt();
    reward.rank = entry["rank"].asText();
    reward.type = entry["type"].asInt();
    reward.card = CGameData::cidStringToInt(entry["card"].asView());
    reward.num = entry["num"].asInt();
    reward.prizeDesc = entry["prizeDesc"].asText();
    reward.desc = entry["desc"].asText();
    reward.enable = entry["enable"].asInt();
    reward.isGet = entry["isGet"].asInt();
    return reward;
}

} // namespace

bool CGameData::getBenefitExchg() {
    return forward(&GameData::getBenefitExchgRequest);
}

// Fresh goods replace the stored ones only if `bonusList` has entries; otherwise the last list is
// handed out again.
std::vector<fulishop> CGameData::GetFulishopInfo() {
    const JsonReader entries = m_protocol->getBenefitExchgDic()["bonusList"];
    if (entries.empty())
        return m_state->benefitShop;
    m_state->benefitShop.clear();
    for (const JsonReader entry : entries.elements()) {
        if (!entry.empty())
            m_state->benefitShop.push_back(benefitEntryOf(entry));
    }
    return m_state->benefitShop;
}

bool CGameData::setBenefitExchg(int exchgType, int exchgId) {
    return forward(&GameData::setBenefitExchgRequest, exchgType, exchgId);
}

// An empty reply gives no value at all, which a caller can tell apart from a reply whose `succ` is
// 0.
std::optional<fulishop> CGameData::GetFuliInfo() const {
    const JsonReader reply = m_protocol->getBenefitExchgDic();
    if (reply.empty())
        return std::nullopt;
    fulishop result;
    result.succ = reply["succ"].asInt();
    result.benefit = reply["benefit"].asInt();
    return result;
}

bool CGameData::ReqPvplayer(const std::string& type, int enemyId) {
    return forward(&GameData::ReqPvplayerRequest, type, enemyId);
}

// A partial reply gives a partial fight: the winner is read first, then who starts, then the
// cards. The defender is reached only after the challenger's cards were found.
PvplayerInfo CGameData::GetPVPLayerInfo() const {
    PvplayerInfo fight;
    const JsonReader result = m_protocol->getPvpInfoDic()["result"];
    if (result.empty())
        return fight;
    fight.challengerWin = result["challengerWin"].asInt();
    const JsonReader challenger = result["challenger"];
    if (challenger.empty())
        return fight;
    fight.first = challenger["first"].asInt();
    // Without the challenger's cards the fight cannot be shown, so the defender's are not read either.
    if (challenger["cards"].empty())
        return fight;
    readSide(fight.challenger, challenger);
    readSide(fight.beChallenger, result["beChallenger"]);
    return fight;
}

std::vector<PvpRoundRecord> CGameData::GetPvpRoundRecord() const {
    const JsonReader result = m_protocol->getPvpInfoDic()["result"];
    const JsonReader rounds = result["roundRecord"];
    std::vector<PvpRoundRecord> records;
    for (const JsonReader round : rounds.elements()) {
        if (round.empty())
            continue;
        PvpRoundRecord& record = records.emplace_back();
        // Both this and `overMaxRound` describe the whole fight and are repeated in each record.
        // The size includes empty entries, so it can exceed the number of records returned.
        record.rounds = rounds.size();
        record.overMaxRound = result["overMaxRound"].asInt();
        // Actions are members named from "1", so action "1" lands in `actions[0]`.
        visitNumbered(round, [&](int k, JsonReader action) {
            record.actions[k] = {action["attackerUid"].asInt(), action["aid"].asInt(),    action["did"].asInt(),
                                 action["damage"].asInt(),      action["aHp"].asInt(),    action["bHp"].asInt(),
                                 action["status"].asInt(),      action["skillId"].asInt()};
        });
    }
    return records;
}

// Gains come from `reward` and the balances from `arenaInfo`, two separate members of the result.
PvpReward CGameData::GetPvpReward() const {
    PvpReward reward;
    const JsonReader result = m_protocol->getPvpInfoDic()["result"];
    // The server spells it this way.
    reward.scoreGained = result["reward"]["noramlScore"].asInt();
    reward.benefitGained = result["reward"]["benefit"].asInt();
    reward.scoreTotal = result["arenaInfo"]["normalScore"].asInt();
    reward.benefitTotal = result["arenaInfo"]["benefit"].asInt();
    return reward;
}

bool CGameData::reqhudongreward() {
    return forward(&GameData::reqhudongreward);
}

// Stored rewards are replaced by a new list or by the closed-arena entry. With an empty reply or
// no `bonusList` they stay, yet the caller gets an empty list.
std::vector<HudongReward> CGameData::GetHudongRewardList() const {
    std::vector<HudongReward>& rewards = m_state->hudongRewards;
    const JsonReader reply = m_protocol->Reqhudongrewardlist();
    if (reply.empty())
        return {};
    // Must precede the look at `bonusList`, or a closed arena without a list would come back as no
    // rewards.
    if (reply["rc"].asInt() == kRcMaintenance) {
        HudongReward closed;
        closed.rc = kRcMaintenance;
        rewards = {closed};
        return rewards;
    }
    const JsonReader entries = reply["bonusList"];
    if (entries.empty())
        return {};
    rewards.clear();
    for (const JsonReader entry : entries.elements()) {
        if (!entry.empty())
            rewards.push_back(rewardEntryOf(entry));
    }
    return rewards;
}

bool CGameData::gethudongreward(int rewardId) {
    return forward(&GameData::gethudongreward, rewardId);
}

// Only `succ` has a meaning in this result; the remaining shop fields keep their defaults.
std::optional<fulishop> CGameData::GetHudongInfo() const {
    const JsonReader reply = m_protocol->Gethudongreward();
    if (reply.empty())
        return std::nullopt;
    fulishop result;
    result.succ = reply["succ"].asInt();
    return result;
}
