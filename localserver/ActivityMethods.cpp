// Login rewards, spend rewards and gift packs, gift codes, notices and the rank charts.
#include "localserver/Account.h"
#include "localserver/Call.h"
#include "localserver/Cards.h"
#include "localserver/Content.h"
#include "localserver/Db.h"
#include "localserver/Methods.h"
#include "localserver/Rewards.h"
#include "localserver/Social.h"

#include <array>
#include <cctype>

namespace localserver {
namespace {

// A reward for reaching a total of coins. giftPack selects the total it is measured against: coins
// bought when true, coins spent when false.
struct Activity {
    int id;
    const char* desc;
    int goal; // coins spent, or bought for a gift pack
    int card;
    int count;
    bool giftPack;
};

// The ids become part of the stored claim marks, such as "activity:11", so changing one would make
// a claimed reward claimable again, and reusing one would block the new reward for those who
// claimed the old.
constexpr std::array kActivities{
    Activity{1, "Spend 100 coins", 100, 13, 1, false},   Activity{2, "Spend 500 coins", 500, 47, 1, false},
    Activity{3, "Spend 2000 coins", 2000, 20, 1, false}, Activity{11, "Buy your first coins", 10, 83, 1, true},
    Activity{12, "Buy 310 coins", 310, 78, 2, true},     Activity{13, "Buy 1050 coins", 1050, 17, 1, true},
};

struct GiftCode {
    const char* code;
    const char* group; // one code of a group per player
    int coins;
    int gold;
    int card;
};

// Written in capitals because the entered code is raised to capitals before the comparison. STAR1
// and STAR2 share a group, so a player gets only one of them.
constexpr std::array kGiftCodes{
    GiftCode{"WELCOME", "welcome", 30, 5000, 64},
    GiftCode{"PEACHOATH", "oath", 0, 10000, 37},
    GiftCode{"STAR1", "star", 10, 0, 86},
    GiftCode{"STAR2", "star", 10, 0, 89},
};
constexpr int kInviteCoins = 20;
constexpr int kChartRows = 10;
// Sent as every activity's start and end; the claim itself checks no dates.
constexpr const char* kAlways = "2020-01-01 00:00:00";
constexpr const char* kNever = "2099-12-31 23:59:59";

// The states of a reward in the list: goal reached, already taken, goal not reached yet.
constexpr int kClaimable = 0;
constexpr int kClaimed = 1;
constexpr int kAhead = 2;

std::string prizeText(const Activity& activity) {
    // The card is used without a null check, so each card number in the tables above has to exist
    // in the content.
    return std::to_string(activity.count) + " x " + Content::get().card(activity.card)->name;
}

Json::Value activityList(Call& call, bool giftPacks) {
    Json::Value list(Json::arrayValue);
    for (const Activity& activity : kActivities) {
        if (activity.giftPack != giftPacks) {
            continue;
        }
        // Both totals cover the player's whole account and are not used up by a claim, so one
        // purchase can count towards several goals.
        const std::int64_t progress = giftPacks ? call.me().bought : call.me().spent;
        Json::Value entry;
        entry["id"] = activity.id;
        entry["desc"] = activity.desc;
        entry["startTime"] = kAlways;
        entry["endTime"] = kNever;
        entry["paidCoin"] = activity.goal;
        entry["prizeCard"] = cardKey(activity.card);
        entry["prizeCardNum"] = activity.count;
        entry["prizeDesc"] = prizeText(activity);
        entry["currCoin"] = static_cast<Json::Int64>(progress);
        // Claimed is tested first, since a claimed reward has reached its goal too. With 600 coins
        // spent and only the first reward taken, the goals 100, 500 and 2000 show as claimed,
        // claimable and ahead.
        entry["reward"] = rewards::claimed(call, "activity:" + std::to_string(activity.id)) ? kClaimed
                          : progress >= activity.goal                                       ? kClaimable
                                                                                            : kAhead;
        list.append(entry);
    }
    return list;
}

void getActivity(Call& call) {
    // Type 2 asks for the gift packs; any other value, or none, gives the spend rewards and the
    // login reward's time with them.
    const bool giftPacks = call.form.text("type") == "2";
    call.reply["activity_consume"] = activityList(call, giftPacks);
    if (!giftPacks) {
        call.reply["activitys"]["1"]["rewardTime"] = static_cast<Json::Int64>(call.me().prevRewardTime);
    }
}

// Shared by two methods. With giftPacksOnly the spend rewards are passed over and end in the
// refusal at the bottom; without it, rewards of both kinds are found by id.
void claimActivity(Call& call, bool giftPacksOnly) {
    // A missing id becomes -1, which matches no entry and is refused below.
    const long long id = call.form.number("actId", -1);
    for (const Activity& activity : kActivities) {
        if (activity.id != id || (giftPacksOnly && !activity.giftPack)) {
            continue;
        }
        // Checked before the claim is marked, so asking too early does not use it up.
        if ((activity.giftPack ? call.me().bought : call.me().spent) < activity.goal) {
            refuse(kRcLocked, "That reward is still ahead of you.");
        }
        // Refuses a second claim, and therefore has to come before the first card is added.
        rewards::claimOnce(call, "activity:" + std::to_string(activity.id), kRcClaimed);
        // One card per copy: activity 12 adds card 78 twice.
        for (int copy = 0; copy < activity.count; ++copy) {
            cards::add(call.db, call.me().uid, activity.card, 1, call.now);
        }
        return;
    }
    refuse(kRcBadInput, "There is no such reward.");
}

void consumeReward(Call& call) {
    claimActivity(call, false);
}

void giftPackReward(Call& call) {
    claimActivity(call, true);
}

// Fills the reply and credits the player from the same numbers, so what the client shows matches
// what was given. Both gift and invitation codes end here.
void putCodeReward(Call& call, int coins, int gold, int card) {
    Json::Value& reward = call.reply["reward"];
    reward["level"] = 1;
    reward["cardId"] = cardKey(card);
    reward["cardName"] = Content::get().card(card)->name;
    reward["coin"] = coins;
    reward["gold"] = gold;
    call.me().coins += coins;
    call.me().gold += gold;
    cards::add(call.db, call.me().uid, card, 1, call.now);
}

// A gift code, or another player's invitation code, which rewards both of them once.
void useActiveCode(Call& call) {
    std::string code = call.form.text("code");
    if (code.empty()) {
        refuse(kRcEmptyCode, "Enter a code.");
    }
    for (char& letter : code) {
        // toupper is only defined for values of unsigned char, and a plain char can be negative
        // for bytes beyond ASCII.
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    for (const GiftCode& gift : kGiftCodes) {
        if (code == gift.code) {
            // Two marks with two answers: entering STAR1 again fails on the code, entering STAR2
            // after STAR1 fails on the group.
            rewards::claimOnce(call, std::string("code:") + gift.code, kRcCodeUsed);
            rewards::claimOnce(call, std::string("group:") + gift.group, kRcCodeGroupUsed);
            putCodeReward(call, gift.coins, gift.gold, gift.card);
            return;
        }
    }
    // Reached only when no gift code matched. Invitation codes are eight capital letters, and no
    // gift code in the table has that length, so the two kinds cannot be confused.
    std::optional<Player> inviter = Player::loadBy(call.db, "invite_code", code);
    // Refusing the player's own code also keeps the inviter from being a second copy of the
    // account in call.me(), whose changes would then compete.
    if (!inviter || inviter->uid == call.me().uid) {
        refuse(kRcWrongCode, "That code is not known.");
    }
    // The mark does not name the inviter, so a player can be invited once in all, whoever's code
    // it is. It follows the checks above, so a mistyped code does not use it up.
    rewards::claimOnce(call, "invited", kRcCodeUsed);
    inviter->coins += kInviteCoins;
    // The inviter was loaded separately from the calling player, so the coins have to be stored
    // here.
    inviter->save(call.db);
    putCodeReward(call, kInviteCoins, 0, Content::get().tutorial().material);
}

void loginReward(Call& call) {
    call.reply["reward"] = rewards::loginReward(call.me(), static_cast<int>(call.form.number("type", 1)));
}

void loginNotice(Call& call) {
    static constexpr std::array<std::array<const char*, 2>, 2> kNotices{{
        {"Welcome", "Lead your generals through the Three Kingdoms. Clear floors, draw new heroes and grow your team."},
        {"Weekly floors", "Jade Mine, Peach Fete and Armoury drop twice as much on their days."},
    }};
    // Set to an array first, so the client gets a list whatever the loop adds.
    Json::Value& list = call.reply["web"] = Json::Value(Json::arrayValue);
    for (const auto& [title, text] : kNotices) {
        Json::Value entry;
        entry["type"] = 1;
        entry["title"] = title;
        entry["data"] = text;
        list.append(entry);
    }
}

void rankCharts(Call& call) {
    const bool byGold = call.form.text("type") == "gold";
    // The request only chooses between two fixed statements and is never put into the text. The
    // uid as second key gives players with equal values a steady order.
    Statement statement(call.db, byGold ? "SELECT uid FROM players ORDER BY gold DESC, uid LIMIT ?"
                                        : "SELECT uid FROM players ORDER BY exp DESC, uid LIMIT ?");
    statement.bind(1, kChartRows);
    Json::Value& list = call.reply["rankList"] = Json::Value(Json::arrayValue);
    while (statement.step()) {
        // Dereferenced without a check, as the uid has just been read from the players table.
        const Player player = *Player::load(call.db, statement.integer(0));
        Json::Value row;
        row["nickname"] = player.name;
        // Taken before the row is appended: the list is empty for the first row, which makes its
        // rank 1. Players with equal values still get different ranks.
        row["rank"] = static_cast<int>(list.size()) + 1;
        row["uid"] = static_cast<Json::Int64>(player.uid);
        // The chart is sorted by experience but shows the level, so neighbouring rows may carry
        // the same one.
        row[byGold ? "gold" : "level"] = byGold ? static_cast<Json::Int64>(player.gold) : account::level(player);
        row["cardList"] = social::teamCards(call.db, player);
        list.append(row);
    }
}

// Which optional rows the shop shows.
void userActivity(Call& call) {
    call.reply["paid1"] = 1;
    call.reply["paid2"] = 1;
}

// Maps the names the client calls to the handlers above; a new handler can be reached only once it
// is listed here. One handler serves all gift packs, though its method is named for the first
// charge.
constexpr std::array kMethods{
    Method{"Activity.getActivity", getActivity},
    Method{"Activity.consumeReward", consumeReward},
    Method{"Activity.getFirstChargeReward", giftPackReward},
    Method{"Activity.useActiveCode", useActiveCode},
    Method{"Activity.getLoginReward", loginReward},
    Method{"Activity.getLoginNotice", loginNotice},
    Method{"User.getRank", rankCharts},
    Method{"User.activity", userActivity},
};

} // namespace

// The span refers to a constant array with static lifetime, so callers may keep it.
std::span<const Method> activityMethods() {
    return kMethods;
}

} // namespace localserver
