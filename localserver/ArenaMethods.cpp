// The arena: rivals, computed fights and ranks.
#include "localserver/Account.h"
#include "localserver/ArenaFight.h"
#include "localserver/Call.h"
#include "localserver/Cards.h"
#include "localserver/Content.h"
#include "localserver/Db.h"
#include "localserver/JsonText.h"
#include "localserver/Methods.h"
#include "localserver/Rewards.h"
#include "localserver/Social.h"

#include <array>
#include <ctime>

namespace localserver {
namespace {

// Answers the arena requests from the caller's player record, which holds the day's attacks, the
// score, the merit and the rivals on offer. drawRivals stores an offer, putRivals shows it, and
// attack accepts only a rival from it, pays for the fight's outcome and draws the next offer.
// freshDay has to run before the attack counter is read or changed. The table at the end binds
// request names to the handlers.
constexpr int kDailyAttacks = 10;
constexpr int kAttackPrice = 5;
constexpr int kRefreshPrice = 1;
constexpr int kRivals = 3;
constexpr int kRankRows = 20;
constexpr int kMonday = 1;
constexpr int kMaintenanceHour = 10; // the arena rests on Mondays from 10:00 to 11:00, local time
constexpr int kSecondsPerDay = 86400;
constexpr int kDaysInWeek = 7;
constexpr int kWinScore = 20;
constexpr int kWinMerit = 10;
constexpr int kLossScore = 2;
constexpr int kLossMerit = 3;
constexpr const char* kRivalType = "normal";

std::tm localDate(std::int64_t now) {
    const std::time_t time = now;
    std::tm date{};
    localtime_r(&time, &date);
    return date;
}

bool inMaintenance(std::int64_t now) {
    const std::tm date = localDate(now);
    return date.tm_wday == kMonday && date.tm_hour == kMaintenanceHour;
}

// Seconds until the season ends, at the start of the next maintenance.
std::int64_t seasonLeft(std::int64_t now) {
    std::tm date = localDate(now);
    // Days until Monday, 0 on a Monday itself. For a Wednesday (3) it is (1 - 3 + 7) % 7 = 5;
    // without the added week the remainder would be negative.
    const int daysAhead = (kMonday - date.tm_wday + kDaysInWeek) % kDaysInWeek;
    // This may run past the end of the month; mktime carries the surplus into the next one.
    date.tm_mday += daysAhead;
    date.tm_hour = kMaintenanceHour;
    date.tm_min = 0;
    date.tm_sec = 0;
    // Lets mktime work out daylight saving for the target date. Today's flag could shift the hour
    // if the clocks change in between.
    date.tm_isdst = -1;
    std::int64_t end = std::mktime(&date);
    // On a Monday from 10:00 on, the computed moment is not ahead any more, so the next one
    // counts. At exactly 10:00 the answer is a whole week, not 0.
    if (end <= now) {
        end += std::int64_t{kDaysInWeek} * kSecondsPerDay;
    }
    return end - now;
}

// Refills the attacks on the first arena request of a new day, so no timer is needed. The count is
// set, not added to, so unused attacks do not carry over.
void freshDay(Call& call) {
    Player& me = call.me();
    const int today = account::dayNumber(call.now);
    if (me.arenaDay != today) {
        me.arenaDay = today;
        me.arenaTimes = kDailyAttacks;
    }
}

// One more than the number of players with a strictly higher score, so equal scores share a rank:
// 50, 40 and 40 give 1, 2 and 2. Decks whose text starts with a comma are not counted.
int rankOf(Call& call, const Player& player) {
    return static_cast<int>(call.db.scalar("SELECT COUNT(*) FROM players WHERE arena_score > ? AND deck NOT LIKE ',%'",
                                           0, player.arenaScore)) +
           1;
}

Json::Value rivalEntry(Call& call, const Player& rival) {
    Json::Value entry;
    entry["nickname"] = rival.name;
    entry["normalScore"] = rival.arenaScore;
    entry["rank"] = rankOf(call, rival);
    entry["type"] = kRivalType;
    entry["uid"] = static_cast<Json::Int64>(rival.uid);
    entry["cardList"] = social::teamCards(call.db, rival);
    return entry;
}

std::vector<std::int64_t> rivals(const Player& me) {
    std::vector<std::int64_t> uids;
    for (const Json::Value& uid : parseJson(me.enemies)) {
        uids.push_back(uid.asInt64());
    }
    return uids;
}

// Takes the twelve players nearest in score, shuffles them and keeps three, so rivals stay close
// in strength but vary. The new offer replaces the old one.
void drawRivals(Call& call) {
    Player& me = call.me();
    Statement statement(call.db, "SELECT uid FROM players WHERE uid != ? AND deck NOT LIKE ',%' "
                                 "ORDER BY ABS(arena_score - ?), uid LIMIT 12");
    statement.with(me.uid, me.arenaScore);
    std::vector<std::int64_t> near;
    while (statement.step()) {
        near.push_back(statement.integer(0));
    }
    std::shuffle(near.begin(), near.end(), call.random);
    // The minimum keeps resize from padding the list with uid 0 when fewer than three players
    // qualify.
    near.resize(std::min<std::size_t>(near.size(), kRivals));
    Json::Value list(Json::arrayValue);
    for (const std::int64_t uid : near) {
        list.append(static_cast<Json::Int64>(uid));
    }
    me.enemies = compactJson(list);
}

void putRivals(Call& call) {
    freshDay(call);
    // A stored offer is shown again as it is, so asking repeatedly does not change the rivals for
    // free.
    if (rivals(call.me()).empty()) {
        drawRivals(call);
    }
    call.reply["endTime"] = static_cast<Json::Int64>(seasonLeft(call.now));
    Json::Value& list = call.reply["enemy"] = Json::Value(Json::arrayValue);
    for (const std::int64_t uid : rivals(call.me())) {
        // A stored rival that no longer loads is left out, so the reply can be shorter than the
        // offer.
        if (const std::optional<Player> rival = Player::load(call.db, uid)) {
            list.append(rivalEntry(call, *rival));
        }
    }
    Json::Value& mine = call.reply["myInfo"];
    mine["normalScore"] = call.me().arenaScore;
    mine["normalTimes"] = call.me().arenaTimes;
    mine["benefit"] = call.me().benefit;
    mine["level"] = account::level(call.me());
    mine["rank"] = rankOf(call, call.me());
}

void getNormalEnemy(Call& call) {
    checkArenaOpen(call);
    putRivals(call);
}

void refreshNormalEnemy(Call& call) {
    checkArenaOpen(call);
    account::spendCoins(call.me(), kRefreshPrice);
    // Drawn here because putRivals alone would keep an offer that is still filled.
    drawRivals(call);
    putRivals(call);
}

void refreshNormalTimes(Call& call) {
    // Uses up the day's free refill first. Otherwise a later request on the same day would refill
    // the counter again on top of the paid one.
    freshDay(call);
    account::spendCoins(call.me(), kAttackPrice);
    call.me().arenaTimes = kDailyAttacks;
}

void attack(Call& call) {
    checkArenaOpen(call);
    freshDay(call);
    Player& me = call.me();
    const std::vector<std::int64_t> offered = rivals(me);
    const std::int64_t enemyId = call.form.number("enemyId", -1);
    // The offer is the only source of opponents. Since drawRivals leaves out the caller's own uid,
    // this also rules out fighting oneself.
    if (std::count(offered.begin(), offered.end(), enemyId) == 0) {
        refuse(kRcBadInput, "That rival is not on offer.");
    }
    if (me.arenaTimes <= 0) {
        refuse(kRcTooLittle, "You have no attacks left today.");
    }
    if (me.deckSlots()[0].empty()) {
        refuse(kRcBadInput, "You have no team.");
    }
    --me.arenaTimes;
    const Player rival = *Player::load(call.db, enemyId);
    Json::Value result = arenaFight(call.db, me, rival, call.random);
    const bool won = result["challengerWin"].asInt() != 0;
    // A lost fight still earns 2 points and 3 merit, so the caller's score never falls here. The
    // rival's score is not touched.
    const int score = won ? kWinScore : kLossScore;
    const int merit = won ? kWinMerit : kLossMerit;
    me.arenaScore += score;
    me.benefit += merit;
    // The server spells it this way.
    result["reward"]["noramlScore"] = score;
    result["reward"]["benefit"] = merit;
    result["arenaInfo"]["normalScore"] = me.arenaScore;
    result["arenaInfo"]["benefit"] = me.benefit;
    call.reply["result"] = result;
    // Comes after the score has changed, so the next rivals are picked around the new score.
    drawRivals(call);
}

void normalRank(Call& call) {
    Statement statement(call.db, "SELECT uid FROM players WHERE deck NOT LIKE ',%' "
                                 "ORDER BY arena_score DESC, uid LIMIT ?");
    statement.bind(1, kRankRows);
    Json::Value& list = call.reply["rankList"] = Json::Value(Json::arrayValue);
    while (statement.step()) {
        Json::Value entry = rivalEntry(call, *Player::load(call.db, statement.integer(0)));
        // Replaces the shared rank from rivalEntry with the place in the list, so players with
        // equal scores get different numbers here. The list is still empty at the first entry,
        // which gives 1.
        entry["rank"] = static_cast<int>(list.size()) + 1;
        list.append(entry);
    }
}

constexpr std::array kMethods{
    Method{"Arena.getNormalEnemy", getNormalEnemy},
    Method{"Arena.refreshNormalEnemy", refreshNormalEnemy},
    Method{"Arena.refreshNormalTimes", refreshNormalTimes},
    Method{"Arena.attack", attack},
    Method{"Arena.getNormalRank", normalRank},
};

} // namespace

void checkArenaOpen(Call& call) {
    if (inMaintenance(call.now)) {
        refuse(kRcMaintenance, "The arena is closed for maintenance until 11:00.");
    }
}

std::span<const Method> arenaMethods() {
    return kMethods;
}

} // namespace localserver
