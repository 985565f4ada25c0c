// The arena: rivals, computed fights, ranks, the merit shop and the rank prizes.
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

enum PrizeType { kCardPrize = 1, kGoldPrize = 2, kCoinPrize = 3 };

struct Prize {
    int id;
    int type;
    int cost; // merit for a shop entry, arena score for a rank prize
    int card;
    int count;
    const char* desc;
};

constexpr std::array kShop{
    Prize{1, kCardPrize, 30, 65, 1, "Fire Jade, for evolving"},
    Prize{2, kCardPrize, 60, 78, 1, "Steel Sword, for skills"},
    Prize{3, kGoldPrize, 20, 0, 5000, "5000 gold"},
    Prize{4, kCoinPrize, 100, 0, 10, "10 coins"},
};

constexpr std::array kRankPrizes{
    Prize{1, kGoldPrize, 1000, 0, 10000, "Reach 1000 points"},
    Prize{2, kCardPrize, 1200, 75, 1, "Reach 1200 points"},
    Prize{3, kCoinPrize, 1500, 0, 30, "Reach 1500 points"},
};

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

void checkOpen(Call& call) {
    if (inMaintenance(call.now)) {
        refuse(kRcMaintenance, "The arena is closed for maintenance until 11:00.");
    }
}

// Seconds until the season ends, at the start of the next maintenance.
std::int64_t seasonLeft(std::int64_t now) {
    std::tm date = localDate(now);
    const int daysAhead = (kMonday - date.tm_wday + kDaysInWeek) % kDaysInWeek;
    date.tm_mday += daysAhead;
    date.tm_hour = kMaintenanceHour;
    date.tm_min = 0;
    date.tm_sec = 0;
    date.tm_isdst = -1;
    std::int64_t end = std::mktime(&date);
    if (end <= now) {
        end += kDaysInWeek * kSecondsPerDay;
    }
    return end - now;
}

void freshDay(Call& call) {
    Player& me = call.me();
    const int today = account::dayNumber(call.now);
    if (me.arenaDay != today) {
        me.arenaDay = today;
        me.arenaTimes = kDailyAttacks;
    }
}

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
    near.resize(std::min<std::size_t>(near.size(), kRivals));
    Json::Value list(Json::arrayValue);
    for (const std::int64_t uid : near) {
        list.append(static_cast<Json::Int64>(uid));
    }
    me.enemies = compactJson(list);
}

void putRivals(Call& call) {
    freshDay(call);
    if (rivals(call.me()).empty()) {
        drawRivals(call);
    }
    call.reply["endTime"] = static_cast<Json::Int64>(seasonLeft(call.now));
    Json::Value& list = call.reply["enemy"] = Json::Value(Json::arrayValue);
    for (const std::int64_t uid : rivals(call.me())) {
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
    checkOpen(call);
    putRivals(call);
}

void refreshNormalEnemy(Call& call) {
    checkOpen(call);
    account::spendCoins(call.me(), kRefreshPrice);
    drawRivals(call);
    putRivals(call);
}

void refreshNormalTimes(Call& call) {
    freshDay(call);
    account::spendCoins(call.me(), kAttackPrice);
    call.me().arenaTimes = kDailyAttacks;
}

void attack(Call& call) {
    checkOpen(call);
    freshDay(call);
    Player& me = call.me();
    const std::vector<std::int64_t> offered = rivals(me);
    const std::int64_t enemyId = call.form.number("enemyId", -1);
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
    drawRivals(call);
}

void normalRank(Call& call) {
    Statement statement(call.db, "SELECT uid FROM players WHERE deck NOT LIKE ',%' "
                                 "ORDER BY arena_score DESC, uid LIMIT ?");
    statement.bind(1, kRankRows);
    Json::Value& list = call.reply["rankList"] = Json::Value(Json::arrayValue);
    while (statement.step()) {
        Json::Value entry = rivalEntry(call, *Player::load(call.db, statement.integer(0)));
        entry["rank"] = static_cast<int>(list.size()) + 1;
        list.append(entry);
    }
}

Json::Value prizeEntry(const Prize& prize) {
    Json::Value entry;
    entry["id"] = prize.id;
    entry["type"] = prize.type;
    entry["cost"] = prize.cost;
    entry["card"] = cardKey(prize.card);
    entry["num"] = prize.count;
    entry["desc"] = prize.desc;
    return entry;
}

void givePrize(Call& call, const Prize& prize) {
    switch (prize.type) {
    case kCardPrize:
        for (int copy = 0; copy < prize.count; ++copy) {
            cards::add(call.db, call.me().uid, prize.card, 1, call.now);
        }
        break;
    case kGoldPrize:
        call.me().gold += prize.count;
        break;
    default:
        call.me().coins += prize.count;
        break;
    }
}

void benefitShop(Call& call) {
    Json::Value& list = call.reply["bonusList"] = Json::Value(Json::arrayValue);
    for (const Prize& prize : kShop) {
        list.append(prizeEntry(prize));
    }
}

void benefitExchange(Call& call) {
    for (const Prize& prize : kShop) {
        if (prize.id == call.form.number("exchgId") && prize.type == call.form.number("exchgType")) {
            if (call.me().benefit < prize.cost) {
                refuse(kRcTooLittle, "Not enough merit.");
            }
            call.me().benefit -= prize.cost;
            givePrize(call, prize);
            call.reply["succ"] = 1;
            call.reply["benefit"] = call.me().benefit;
            return;
        }
    }
    refuse(kRcBadInput, "There is no such exchange.");
}

std::string prizeClaim(const Prize& prize) {
    return "rank:" + std::to_string(prize.id);
}

void rankBonusInfo(Call& call) {
    checkOpen(call);
    Json::Value& list = call.reply["bonusList"] = Json::Value(Json::arrayValue);
    for (const Prize& prize : kRankPrizes) {
        Json::Value entry = prizeEntry(prize);
        entry["rankType"] = 1;
        entry["rank"] = std::to_string(prize.cost);
        entry["prizeDesc"] = prize.type == kCardPrize
                                 ? Content::get().card(prize.card)->name
                                 : std::to_string(prize.count) + (prize.type == kGoldPrize ? " gold" : " coins");
        entry["enable"] = call.me().arenaScore >= prize.cost ? 1 : 0;
        entry["isGet"] = rewards::claimed(call, prizeClaim(prize)) ? 1 : 0;
        list.append(entry);
    }
}

void getRankBonus(Call& call) {
    checkOpen(call);
    for (const Prize& prize : kRankPrizes) {
        if (prize.id == call.form.number("bonusId")) {
            if (call.me().arenaScore < prize.cost) {
                refuse(kRcLocked, "That prize is still ahead of you.");
            }
            rewards::claimOnce(call, prizeClaim(prize), kRcClaimed);
            givePrize(call, prize);
            call.reply["succ"] = 1;
            return;
        }
    }
    refuse(kRcBadInput, "There is no such prize.");
}

constexpr std::array kMethods{
    Method{"Arena.getNormalEnemy", getNormalEnemy},
    Method{"Arena.refreshNormalEnemy", refreshNormalEnemy},
    Method{"Arena.refreshNormalTimes", refreshNormalTimes},
    Method{"Arena.attack", attack},
    Method{"Arena.getNormalRank", normalRank},
    Method{"Arena.getBenefitExchg", benefitShop},
    Method{"Arena.benefitExchg", benefitExchange},
    Method{"Arena.rankBonusInfo", rankBonusInfo},
    Method{"Arena.getRankBonus", getRankBonus},
};

} // namespace

std::span<const Method> arenaMethods() {
    return kMethods;
}

} // namespace localserver
