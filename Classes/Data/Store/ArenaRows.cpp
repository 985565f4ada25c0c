/*
 * Builds the rows that show arena opponents, the arena's rank list and the rank charts. Each
 * getter converts the reply of its own request into `EnemyInfo` rows. All three write to
 * `m_state->arenaRows`, so the store holds whichever list was read last, and callers work on
 * copies. Opponents and charts have a fixed number of rows, while the rank list follows the
 * server's entries.
 */
#include "Data/Store/StoreState.h"

// The arena's opponents, its rank list and the rank charts.

namespace {

constexpr int kOpponentCount = 3;
constexpr int kChartRows = 10;
/// The arena's own rank list shows three cards of each team.
constexpr int kRankListCards = 3;
constexpr int kGoldChart = 1;

EnemyInfo maintenanceRow() {
    EnemyInfo row;
    row.rc = kRcMaintenance;
    return row;
}

// The -1 marks a slot without a card. It lasts only in slots from `count` on, as the loop writes
// all the lower ones.
void readCards(EnemyInfo& row, JsonReader cards, int count) {
    row.cardId.fill(-1);
    for (int j = 0; j < count; ++j) {
        row.cardId[j] = CGameData::cidStringToInt(cards.at(j)["cardId"].asView());
        row.level[j] = cards.at(j)["level"].asInt();
    }
}

} // namespace

bool CGameData::getNormalEnemy() {
    return forward(&GameData::getNormalEnemyRequest);
}

bool CGameData::getNormalEnemyNew() {
    return forward(&GameData::getNormalEnemyRequestNew);
}

// With nothing new to read, the shared rows are returned as they are, whichever getter filled
// them.
std::vector<EnemyInfo> CGameData::GetNormalEnemyInfo() {
    std::vector<EnemyInfo>& rows = m_state->arenaRows;
    const JsonReader reply = m_protocol->getNormalEnemyDic();
    if (reply.empty())
        return rows;
    if (reply["rc"].asInt() == kRcMaintenance) {
        // Replaces the old opponents, so the code 702 in the only row's `rc` tells the caller that
        // the arena is closed.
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

// The player's own numbers arrive in the opponents' reply, so this reads nothing new until that
// reply changes.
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

std::vector<EnemyInfo> CGameData::GetNormalRankDic() {
    std::vector<EnemyInfo>& rows = m_state->arenaRows;
    const JsonReader entries = m_protocol->getNormalRankDic()["rankList"];
    if (entries.empty())
        return rows;
    // Cleared only once new entries are known to exist, so an empty reply doesn't wipe the rows.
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
            // Cards are read here rather than by `readCards`, because a missing one among the
            // three must give -1.
            row.cardId[j] = card.empty() ? -1 : cidStringToInt(card["cardId"].asView());
            row.level[j] = card["level"].asInt();
        }
    }
    return rows;
}

bool CGameData::reqRankCharts(int chart) {
    return forward(&GameData::reqRankCharts, chart);
}

// Returns an empty list if the reply has none, whereas the other two getters fall back on the
// stored rows.
std::vector<EnemyInfo> CGameData::GetUserRank(int chart) {
    const JsonReader entries = m_protocol->GetRankCharts()["rankList"];
    if (entries.empty())
        return {};
    std::vector<EnemyInfo>& rows = m_state->arenaRows;
    rows.clear();
    for (int i = 0; i < kChartRows; ++i) {
        const JsonReader entry = entries.at(i);
        EnemyInfo& row = rows.emplace_back();
        row.nickname = entry["nickname"].asText();
        row.rank = entry["rank"].asInt();
        // `normalScore` holds the ranked value: `gold` for chart 1, `level` for chart 2 or any
        // other number.
        row.normalScore = entry[chart == kGoldChart ? "gold" : "level"].asInt();
        row.uid = entry["uid"].asInt();
        readCards(row, entry["cardList"], kTeamSize);
    }
    return rows;
}
