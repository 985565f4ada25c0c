// The friend-point and coin draws.
#include "localserver/Account.h"
#include "localserver/Call.h"
#include "localserver/CardRules.h"
#include "localserver/Content.h"
#include "localserver/Db.h"
#include "localserver/Methods.h"
#include "localserver/Rewards.h"

#include <array>

namespace localserver {
namespace {

constexpr int kTenDraw = 10;
constexpr int kAnnouncedStars = 5;
constexpr std::int64_t kFreeDrawSeconds = 259220; // the draw tab offers the free draw after this long

int drawFrom(Call& call, Draw draw) {
    const std::vector<DrawTier>& tiers = Content::get().pool(draw);
    int total = 0;
    for (const DrawTier& tier : tiers) {
        total += tier.weight;
    }
    int pick = call.roll(1, total);
    for (const DrawTier& tier : tiers) {
        if (pick <= tier.weight) {
            return tier.cards[static_cast<std::size_t>(call.roll(0, static_cast<int>(tier.cards.size()) - 1))];
        }
        pick -= tier.weight;
    }
    return tiers.back().cards.back();
}

Json::Value giveDrawn(Call& call, int cid) {
    Player& me = call.me();
    const bool first = !cards::everOwned(call.db, me.uid, cid);
    const OwnedCard card = cards::add(call.db, me.uid, cid, 1, call.now);
    if (card.kind().stars >= kAnnouncedStars) {
        call.db.run("INSERT INTO draw_notices (time, cid, name) VALUES (?, ?, ?)", call.now, cid,
                    std::string_view(me.name));
    }
    return card.drawn(first);
}

std::int64_t freeRoom(Call& call) {
    return call.me().box - cards::count(call.db, call.me().uid);
}

void checkRoom(Call& call) {
    if (freeRoom(call) <= 0) {
        refuse(kRcFull, "Your card box is full.");
    }
}

// The first coin single draw of a local day brings a second card, when the box has room for both; the claim
// is rolled back with the draw if the draw is refused.
bool pairDue(Call& call) {
    const std::string what = "pair draw " + std::to_string(account::dayNumber(call.now));
    if (freeRoom(call) < 2 || rewards::claimed(call, what)) {
        return false;
    }
    rewards::claimOnce(call, what, kRcClaimed);
    return true;
}

void drawCard(Call& call) {
    const int times = static_cast<int>(call.form.number("times", 1));
    if (times != 1 && times != kTenDraw) {
        refuse(kRcBadInput, "Draw one card or ten.");
    }
    checkRoom(call);
    const Common& common = Content::get().common();
    const bool friendDraw = call.form.text("isFree") == "1";
    if (friendDraw) {
        account::spendPoints(call.me(), static_cast<std::int64_t>(common.drawPoints) * times);
    } else {
        account::spendCoins(call.me(), static_cast<std::int64_t>(common.drawCoins) * times);
    }
    const Draw pool = friendDraw ? Draw::FriendCards : Draw::CoinCards;
    // One card comes as an object, more as a list.
    const int count = times == 1 && !friendDraw && pairDue(call) ? 2 : times;
    if (count == 1) {
        call.reply["new_card"] = giveDrawn(call, drawFrom(call, pool));
        return;
    }
    Json::Value& list = call.reply["new_card"] = Json::Value(Json::arrayValue);
    for (int draw = 0; draw < count; ++draw) {
        list.append(giveDrawn(call, drawFrom(call, pool)));
    }
}

// The free coin draw, due a few days after the last; it may overfill the box.
void freeDrawSuperCard(Call& call) {
    Player& me = call.me();
    if (call.now - me.freeDrawTime < kFreeDrawSeconds) {
        refuse(kRcLocked, "The free draw is not due yet.");
    }
    me.freeDrawTime = call.now;
    call.reply["new_card"] = giveDrawn(call, drawFrom(call, Draw::CoinCards));
}

constexpr std::array kMethods{
    Method{"Card.drawCard", drawCard},
    Method{"Card.freeDrawSuperCard", freeDrawSuperCard},
};

} // namespace

Json::Value drawnCard(Call& call, int cid) {
    return giveDrawn(call, cid);
}

std::span<const Method> drawMethods() {
    return kMethods;
}

} // namespace localserver
