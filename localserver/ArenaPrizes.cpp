// The arena's merit shop and the prizes for reaching a score.
#include "localserver/ArenaFight.h"
#include "localserver/Call.h"
#include "localserver/Cards.h"
#include "localserver/Content.h"
#include "localserver/Methods.h"
#include "localserver/Rewards.h"

#include <array>

namespace localserver {
namespace {

// Runs two prize tables: a shop that takes merit, and prizes that open at an arena score. Both use
// the same Prize record, prizeEntry to list it and givePrize to hand it over. An exchange lowers
// the merit and can be repeated, while a score prize costs nothing and is guarded by a claim. The
// score prizes also keep the arena's opening hours; the shop does not.
enum PrizeType { kCardPrize = 1, kGoldPrize = 2, kCoinPrize = 3 };

struct Prize {
    int id;
    int type;
    int cost; // merit for a shop entry, arena score for a rank prize
    // 0 for gold and coin prizes, whose amount is in count.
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

// The ids go into the claim keys, so renumbering a prize would detach it from the claims already
// made.
constexpr std::array kRankPrizes{
    Prize{1, kGoldPrize, 1000, 0, 10000, "Reach 1000 points"},
    Prize{2, kCardPrize, 1200, 75, 1, "Reach 1200 points"},
    Prize{3, kCoinPrize, 1500, 0, 30, "Reach 1500 points"},
};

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
    // Coins are the fallback: a new prize type without a case of its own would be paid out in
    // coins.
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
        // Id and type must both match. Id 3 with type 2 buys the 5000 gold, while id 3 with type 1
        // ends in the refusal below.
        if (prize.id == call.form.number("exchgId") && prize.type == call.form.number("exchgType")) {
            // Merit equal to the cost is enough: 20 merit buys the gold and leaves 0.
            if (call.me().benefit < prize.cost) {
                refuse(kRcTooLittle, "Not enough merit.");
            }
            call.me().benefit -= prize.cost;
            givePrize(call, prize);
            call.reply["succ"] = 1;
            call.reply["benefit"] = call.me().benefit;
            // Going on would reach the refusal after the loop, which would roll the purchase back.
            return;
        }
    }
    refuse(kRcBadInput, "There is no such exchange.");
}

// The key under which a score prize is claimed, such as "rank:2". Listing and claiming must build
// it alike, or a claimed prize would still show as open.
std::string prizeClaim(const Prize& prize) {
    return "rank:" + std::to_string(prize.id);
}

void rankBonusInfo(Call& call) {
    checkArenaOpen(call);
    Json::Value& list = call.reply["bonusList"] = Json::Value(Json::arrayValue);
    for (const Prize& prize : kRankPrizes) {
        Json::Value entry = prizeEntry(prize);
        entry["rankType"] = 1;
        entry["rank"] = std::to_string(prize.cost);
        // A card prize shows the card's name, so its id must exist in the content. The others show
        // the amount, as in "10000 gold" or "30 coins".
        entry["prizeDesc"] = prize.type == kCardPrize
                                 ? Content::get().card(prize.card)->name
                                 : std::to_string(prize.count) + (prize.type == kGoldPrize ? " gold" : " coins");
        // Tells only whether the score suffices; a prize already taken keeps enable at 1 and has
        // isGet at 1 as well.
        entry["enable"] = call.me().arenaScore >= prize.cost ? 1 : 0;
        entry["isGet"] = rewards::claimed(call, prizeClaim(prize)) ? 1 : 0;
        list.append(entry);
    }
}

void getRankBonus(Call& call) {
    checkArenaOpen(call);
    for (const Prize& prize : kRankPrizes) {
        if (prize.id == call.form.number("bonusId")) {
            if (call.me().arenaScore < prize.cost) {
                refuse(kRcLocked, "That prize is still ahead of you.");
            }
            // Claimed before it is given, under the key that rankBonusInfo looks up. The score is
            // only compared, never spent.
            rewards::claimOnce(call, prizeClaim(prize), kRcClaimed);
            givePrize(call, prize);
            call.reply["succ"] = 1;
            return;
        }
    }
    refuse(kRcBadInput, "There is no such prize.");
}

constexpr std::array kMethods{
    Method{"Arena.getBenefitExchg", benefitShop},
    Method{"Arena.benefitExchg", benefitExchange},
    Method{"Arena.rankBonusInfo", rankBonusInfo},
    Method{"Arena.getRankBonus", getRankBonus},
};

} // namespace

std::span<const Method> arenaPrizeMethods() {
    return kMethods;
}

} // namespace localserver
