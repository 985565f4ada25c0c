/*
 * Turns the server's arena replies into records for opponents, ranks, fights, the benefit shop and
 * interaction rewards. The bool methods only pass a request on through `forward`; separate getters
 * later read the reply that `m_protocol` holds. Opponents, the rank list and the charts share
 * `m_state->arenaRows`, so a successful read of one replaces the rows of another. Getters return
 * copies, so a list that a caller already has doesn't change with the next read. For a closed
 * arena, the opponent and reward lists consist of a single record whose `rc` is 702.
 */
#include "Data/Store/StoreState.h"
#include "engine/Text.h"

// The arena's opponents, ranks, benefit shop, fights and interaction rewards.

namespace {

constexpr int kOpponentCount = 3;
constexpr int kChartRows = 10;
/// The arena's own rank list shows three cards of each team.
constexpr int kRankListCards = 3;
// Chart 1 ranks by gold; any other number is read as a level chart.
constexpr int kGoldChart = 1;

EnemyInfo maintenanceRow() {
    EnemyInfo row;
    row.rc = kRcMaintenance;
    return row;
}

// Every slot becomes -1 first, so slots from `count` on stay marked as having no card. Those below
// it are then overwritten from the list.
void readCards(EnemyInfo& row, JsonReader cards, int count) {
    row.cardId.fill(-1);
    for (int j = 0; j < count; ++j) {
        row.cardId[j] = CGameData::cidStringToInt(cards.at(j)["cardId"].asView());
        row.level[j] = cards.at(j)["level"].asInt();
    }
}

// The braces fill `PvpCard` by position, so the order here must follow the order of its fields.
PvpCard pvpCardOf(JsonReader card) {
    return {card["uid"].asInt(),        card["id"].asInt(),     CGameData::cidStringToInt(card["cardId"].asView()),
            card["skillLevel"].asInt(), card["level"].asInt(),  card["maxHp"].asInt(),
            card["hp"].asInt(),         card["attack"].asInt(), card["defense"].asInt(),
            card["crit"].asInt(),       card["dodge"].asInt(),  card["ctype"].asInt()};
}

/// Members are named "1", "2" and so on; only as many names are tried as there are members.
template <class Visit>
void visitNumbered(JsonReader members, Visit visit) {
    // The cap keeps `k` below kTeamSize, because visitors use it as an index. Three members are
    // looked up as "1", "2" and "3" and visited as 0, 1 and 2.
    const int count = std::min(members.size(), kTeamSize);
    for (int k = 0; k < count; ++k)
        visit(k, members[std::to_string(k + 1)]);
}

// Cards keep the server's numbering, but only filled ones are counted: with "1" and "3" filled and
// "2" empty, slots 0 and 2 are set and `cardCount` is 2.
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

bool CGameData::getNormalEnemy() {
    return forward(&GameData::getNormalEnemyRequest);
}

bool CGameData::getNormalEnemyNew() {
    return forward(&GameData::getNormalEnemyRequestNew);
}

// Returns the stored rows unchanged when the reply or its `enemy` list is empty. They may then
// stem from the rank list or a chart.
std::vector<EnemyInfo> CGameData::GetNormalEnemyInfo() {
    std::vector<EnemyInfo>& rows = m_state->arenaRows;
    const JsonReader reply = m_protocol->getNormalEnemyDic();
    if (reply.empty())
        return rows;
    // Checked before the list, since a closed arena's code would go unseen behind the early return
    // for an empty list.
    if (reply["rc"].asInt() == kRcMaintenance) {
        rows = {maintenanceRow()};
        return rows;
    }
    const JsonReader enemies = reply["enemy"];
    if (enemies.empty())
        return rows;
    rows.clear();
    for (int i = 0; i < kOpponentCount; ++i) {
        const JsonReader entry = enemies.at(i);
        EnemyInfo& row = rows.emplace_back();
        // The end time belongs to the whole reply, so the rows all carry the same value.
        row.endTime = reply["endTime"].asInt();
        row.nickname = entry["nickname"].asText();
        row.normalScore = entry["normalScore"].asInt();
        row.rank = entry["rank"].asInt();
        row.type = entry["type"].asText();
        row.uid = entry["uid"].asInt();
        readCards(row, entry["cardList"], kTeamSize);
    }
    return rows;
}

// Reads the same reply as `GetNormalEnemyInfo`. Without `myInfo` the caller gets nothing and the
// stored values stay. The method can be const and still update them, because `m_state` is only a
// pointer.
std::optional<MyPVPInfo> CGameData::getmypvpinfo() const {
    const JsonReader mine = m_protocol->getNormalEnemyDic()["myInfo"];
    if (mine.empty())
        return std::nullopt;
    MyPVPInfo& info = m_state->myPvp;
    info.benefit = mine["benefit"].asInt();
    info.normalScore = mine["normalScore"].asInt();
    info.normalTimes = mine["normalTimes"].asInt();
    info.rank = mine["rank"].asInt();
    info.level = mine["level"].asInt();
    return info;
}

bool CGameData::BuyNormalTimes() {
    return forward(&GameData::BuyNormalTimes);
}

bool CGameData::getNormalRank() {
    return forward(&GameData::getNormalRankRequest);
}

// These rows get no `uid` or `endTime` from the reply. Empty entries are dropped, so the result
// can be shorter than the server's list.
std::vector<EnemyInfo> CGameData::GetNormalRankDic() {
    std::vector<EnemyInfo>& rows = m_state->arenaRows;
    const JsonReader entries = m_protocol->getNormalRankDic()["rankList"];
    if (entries.empty())
        return rows;
    rows.clear();
    for (const JsonReader entry : entries.elements()) {
        if (entry.empty())
            continue;
        EnemyInfo& row = rows.emplace_back();
        row.nickname = entry["nickname"].asText();
        row.normalScore = entry["normalScore"].asInt();
        row.rank = entry["rank"].asInt();
        row.type = entry["type"].asText();
        const JsonReader cards = entry["cardList"];
        for (int j = 0; j < kRankListCards; ++j) {
            const JsonReader card = cards.at(j);
            row.cardId[j] = card.empty() ? -1 : cidStringToInt(card["cardId"].asView());
            row.level[j] = card["level"].asInt();
        }
    }
    return rows;
}

bool CGameData::getBenefitExchg() {
    return forward(&GameData::getBenefitExchgRequest);
}

// A reply without `bonusList` leaves the stored goods alone and returns them again.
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

// Takes the outcome from the same reply as the goods; only `succ` and `benefit` are set.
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

// Reads in stages and returns what it has at the first gap. If the challenger is absent,
// `challengerWin` is already set while `first` and both teams keep their defaults.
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
        // Counts the server's whole list, empty entries included: three entries with one empty
        // give two records, each with `rounds` 3.
        record.rounds = rounds.size();
        record.overMaxRound = result["overMaxRound"].asInt();
        visitNumbered(round, [&](int k, JsonReader action) {
            record.actions[k] = {action["attackerUid"].asInt(), action["aid"].asInt(),    action["did"].asInt(),
                                 action["damage"].asInt(),      action["aHp"].asInt(),    action["bHp"].asInt(),
                                 action["status"].asInt(),      action["skillId"].asInt()};
        });
    }
    return records;
}

PvpReward CGameData::GetPvpReward() const {
    PvpReward reward;
    const JsonReader result = m_protocol->getPvpInfoDic()["result"];
    // The server spells it this way.
    reward.scoreGained = result["reward"]["noramlScore"].asInt();
    reward.benefitGained = result["reward"]["benefit"].asInt();
    // The score's key is spelled differently here than under `reward`, so the two must not be made
    // alike.
    reward.scoreTotal = result["arenaInfo"]["normalScore"].asInt();
    reward.benefitTotal = result["arenaInfo"]["benefit"].asInt();
    return reward;
}

bool CGameData::reqhudongreward() {
    return forward(&GameData::reqhudongreward);
}

// Unlike the benefit shop, a missing list gives the caller an empty result, while the stored
// rewards stay as they were.
std::vector<HudongReward> CGameData::GetHudongRewardList() const {
    std::vector<HudongReward>& rewards = m_state->hudongRewards;
    const JsonReader reply = m_protocol->Reqhudongrewardlist();
    if (reply.empty())
        return {};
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

// Borrows the shop's record to carry `succ` alone.
std::optional<fulishop> CGameData::GetHudongInfo() const {
    const JsonReader reply = m_protocol->Gethudongreward();
    if (reply.empty())
        return std::nullopt;
    fulishop result;
    result.succ = reply["succ"].asInt();
    return result;
}

bool CGameData::reqRankCharts(int chart) {
    return forward(&GameData::reqRankCharts, chart);
}

// `chart` must be the number given to `reqRankCharts`: it alone decides which member becomes the
// score, and the reply isn't asked which chart it holds. A missing list gives an empty result.
std::vector<EnemyInfo> CGameData::GetUserRank(int chart) {
    const JsonReader entries = m_protocol->GetRankCharts()["rankList"];
    if (entries.empty())
        return {};
    std::vector<EnemyInfo>& rows = m_state->arenaRows;
    rows.clear();
    // Ten rows come out whatever the length of the list.
    for (int i = 0; i < kChartRows; ++i) {
        const JsonReader entry = entries.at(i);
        EnemyInfo& row = rows.emplace_back();
        row.nickname = entry["nickname"].asText();
        row.rank = entry["rank"].asInt();
        row.normalScore = entry[chart == kGoldChart ? "gold" : "level"].asInt();
        row.uid = entry["uid"].asInt();
        readCards(row, entry["cardList"], kTeamSize);
    }
    return rows;
}
