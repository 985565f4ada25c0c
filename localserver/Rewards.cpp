/*
 * Pays the rewards that come with a new day and keeps the record of one-time claims. dailyLogin
 * changes the player in memory and stores the paid figures as JSON text, which loginReward later
 * reads back, so the reply shows what was paid and computes nothing anew. helpReward works from
 * the help counts that dailyLogin left on the player, but multiplies them by the points of the
 * current configuration. The claim functions stand apart: they work straight on the claims table,
 * keyed by player and a free text.
 */
#include "localserver/Rewards.h"

#include "localserver/Account.h"
#include "localserver/Call.h"
#include "localserver/Content.h"
#include "localserver/Db.h"
#include "localserver/JsonText.h"
#include "localserver/Npcs.h"
#include "localserver/Social.h"

#include <algorithm>
#include <array>

namespace localserver::rewards {
namespace {

struct Prize {
    int coins = 0;
    int gold = 0;
    int points = 0;
};

// Day 1 to 7 of a run of daily logins; the eighth starts again at day 1.
constexpr std::array<Prize, 7> kDailyPrizes{
    {{0, 1000, 0}, {0, 2000, 0}, {0, 0, 100}, {0, 3000, 0}, {0, 0, 200}, {0, 5000, 0}, {10, 0, 0}}};
constexpr int kTotalLoginStep = 10; // every tenth login brings coins
// Takes the place of kOtherDayPrize on logins 10, 20 and so on. Both hold 50 points, so what a
// tenth login really adds is the 20 coins.
constexpr Prize kTotalLoginPrize{20, 0, 50};
constexpr Prize kOtherDayPrize{0, 0, 50};
constexpr int kMostFriendHelps = 5;
constexpr int kStrangerHelps = 2;
constexpr std::size_t kMostPendingRequests = 2;

Json::Value prizeEntry(int id, const Prize& prize) {
    Json::Value entry;
    entry["id"] = id;
    entry["prizeCoin"] = prize.coins;
    entry["prizeGold"] = prize.gold;
    entry["prizePoint"] = prize.points;
    return entry;
}

void give(Player& player, const Prize& prize) {
    player.coins += prize.coins;
    player.gold += prize.gold;
    account::addPoints(player, prize.points);
}

// Now and then one of the generated players who met the player asks to be friends.
void askedByAStranger(Call& call) {
    const std::int64_t me = call.me().uid;
    // Requests left open from earlier days count too, so with two of them waiting no new one is
    // made.
    if (social::requesters(call.db, me).size() >= kMostPendingRequests) {
        return;
    }
    std::vector<std::int64_t> strangers;
    for (const std::int64_t uid : npcs::all(call.db)) {
        if (!social::areFriends(call.db, me, uid) && !social::hasRequest(call.db, me, uid)) {
            strangers.push_back(uid);
        }
    }
    // Keeps the upper bound of the roll, size() - 1, from becoming -1 when there is nobody left to
    // ask.
    if (!strangers.empty()) {
        social::addRequest(call.db, me,
                           strangers[static_cast<std::size_t>(call.roll(0, static_cast<int>(strangers.size()) - 1))],
                           call.now);
    }
}

} // namespace

void dailyLogin(Call& call) {
    Player& me = call.me();
    const int today = account::dayNumber(call.now);
    // A second login on the same day stops here, so the function may be called on every scene load
    // without paying twice.
    if (me.loginDay == today) {
        return;
    }
    // Only a login on the very day before continues the run: with today 100, a loginDay of 99 adds
    // one and a loginDay of 98 starts again at 1. It has to be read before the next line
    // overwrites it.
    me.loginDays = me.loginDay == today - 1 ? me.loginDays + 1 : 1;
    me.loginDay = today;
    ++me.totalLogins;
    // loginDays counts from 1 and the table from 0: day 7 takes index 6, the 10 coins, and day 8
    // takes index 0, the 1000 gold again.
    const Prize daily = kDailyPrizes[static_cast<std::size_t>((me.loginDays - 1) % kDailyPrizes.size())];
    const Prize total = me.totalLogins % kTotalLoginStep == 0 ? kTotalLoginPrize : kOtherDayPrize;
    give(me, daily);
    give(me, total);
    Json::Value figures;
    // The id is the running count and not the place in the table, so day 8 is stored as 8 with the
    // prize of day 1.
    figures["1"] = prizeEntry(me.loginDays, daily);
    figures["2"] = prizeEntry(me.totalLogins, total);
    me.loginReward = compactJson(figures);
    me.prevRewardTime = me.rewardTime;
    me.rewardTime = call.now;

    askedByAStranger(call);
    const Common& common = Content::get().common();
    // The helps are derived from the number of friends, not from recorded battles: 3 friends give
    // 3 helps, 12 friends give 5.
    me.helpFriendTimes = std::min(kMostFriendHelps, static_cast<int>(social::friends(call.db, me.uid).size()));
    me.helpOtherTimes = kStrangerHelps;
    account::addPoints(me,
                       me.helpFriendTimes * common.friendHelpPoints + me.helpOtherTimes * common.strangerHelpPoints);
}

Json::Value helpReward(const Player& player) {
    const Common& common = Content::get().common();
    Json::Value reward;
    reward["friendTimes"] = player.helpFriendTimes;
    reward["friendPoint"] = player.helpFriendTimes * common.friendHelpPoints;
    reward["otherTimes"] = player.helpOtherTimes;
    reward["otherPoint"] = player.helpOtherTimes * common.strangerHelpPoints;
    return reward;
}

// A stored text that yields no object, or has no entry for the type, gives id 0 with all prizes
// zero.
Json::Value loginReward(const Player& player, int type) {
    const Json::Value figures = parseJson(player.loginReward);
    const std::string key = std::to_string(type);
    return figures.isObject() && figures.isMember(key) ? figures[key] : prizeEntry(0, {});
}

bool claimed(Call& call, const std::string& what) {
    return call.db.scalar("SELECT COUNT(*) FROM claims WHERE uid = ? AND what = ?", 0, call.me().uid,
                          std::string_view(what)) > 0;
}

// Relies on refuse not returning, or the insert would run for a claimed reward as well. The new
// row belongs to the request's changes, so if the request is refused later on, the reward can
// still be claimed.
void claimOnce(Call& call, const std::string& what, int rc) {
    if (claimed(call, what)) {
        refuse(rc, "That reward has been claimed already.");
    }
    call.db.run("INSERT INTO claims (uid, what) VALUES (?, ?)", call.me().uid, std::string_view(what));
}

} // namespace localserver::rewards
