/*
 * Draws cards through "Card.drawCard" and checks the daily gift: the first single draw for coins
 * on a day brings two cards for the price of one. One test walks through several days with
 * `advance` and keeps its own account of coins, points and cards. The other fills the box until
 * one place is left and shows that the gift is then put off, not lost. `drawnCount` compares a
 * reply with the cards the player owns, so `ucids` has to be read after the draw.
 */
#include "localserver/Call.h"
#include "localserver/Content.h"
#include "tests/localserver/ServerFixture.h"

#include <set>

namespace {

constexpr std::int64_t kDay = std::int64_t{24} * 60 * 60;
constexpr unsigned kCardMembers = 7; // a drawn card as the single draw answers it

class DailyPairTest : public ServerFixture {
protected:
    // "isFree" "0" pays with coins; "1" pays with friend points.
    static Json::Value coinSingle(GameClient& player) {
        return player.bodyCall("Card.drawCard", {{"isFree", "0"}, {"times", "1"}});
    }

    static std::set<std::string> ucids(GameClient& player) {
        const Json::Value cards = player.cards();
        // Kept in a variable because both iterators below must come from the same vector.
        const std::vector<std::string> names = cards.getMemberNames();
        return {names.begin(), names.end()};
    }
};

// How many cards a draw's reply brings, checking that each is a whole drawn card the player now owns.
std::size_t drawnCount(const Json::Value& reply, const std::set<std::string>& owned) {
    const Json::Value& drawn = reply["new_card"];
    // A single card comes as an object, several as an array. With no "new_card" at all the value
    // is null, and the count below is 0.
    if (drawn.isObject()) {
        EXPECT_EQ(drawn.size(), kCardMembers);
        EXPECT_TRUE(owned.contains(drawn["ucid"].asString()));
        return 1;
    }
    for (const Json::Value& card : drawn) {
        EXPECT_EQ(card.size(), kCardMembers);
        EXPECT_TRUE(owned.contains(card["ucid"].asString()));
    }
    return drawn.size();
}

TEST_F(DailyPairTest, TheFirstCoinSingleDrawOfADayBringsTwoCards) {
    GameClient fay = client("veteran");
    const int price = localserver::Content::get().common().drawCoins;
    const Json::Value start = fay.userInfo();
    // These totals are carried from step to step and compared with each reply, so an error in one
    // step also shows in the next.
    std::size_t owned = ucids(fay).size();
    std::int64_t coins = start["coin"].asInt64();
    std::int64_t points = start["gacha_pt"].asInt64();

    // One step of the table: what the draw costs in coins and how many cards it brings.
    struct Step {
        const char* what;
        const char* isFree;
        const char* times;
        std::int64_t daysLater;
        std::size_t cards;
    };
    // The order matters, since each step takes over the day and the draws of those before it. The
    // friend single and the coin ten each open a new day and must leave its pair untouched.
    const Step steps[] = {
        {"the day's first coin single", "0", "1", 0, 2},
        {"the second coin single", "0", "1", 0, 1},
        {"a friend single on a new day", "1", "1", 1, 1},
        {"then that day's first coin single", "0", "1", 0, 2},
        {"a coin ten on a new day", "0", "10", 1, 10},
        {"then that day's first coin single", "0", "1", 0, 2},
        {"and its second", "0", "1", 0, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // 0 days later stays on the same day.
        advance(step.daysLater * kDay);
        const Json::Value reply = fay.bodyCall("Card.drawCard", {{"isFree", step.isFree}, {"times", step.times}});
        ASSERT_EQ(reply["rc"].asInt(), 0) << reply["msg"].asString();
        const std::set<std::string> now = ucids(fay);
        EXPECT_EQ(drawnCount(reply, now), step.cards);
        EXPECT_EQ(now.size(), owned + step.cards);
        // The price is the draw's, whatever it brings.
        const std::int64_t times = std::stoi(step.times);
        const bool friendDraw = std::string(step.isFree) == "1";
        // The pair costs one draw: at 30 coins a draw, a single takes 30 whether it brings one
        // card or two, and a ten takes 300.
        coins -= friendDraw ? 0 : price * times;
        points -= friendDraw ? localserver::Content::get().common().drawPoints * times : 0;
        EXPECT_EQ(reply["user_info"]["coin"].asInt64(), coins);
        EXPECT_EQ(reply["user_info"]["gacha_pt"].asInt64(), points);
        owned = now.size();
    }
}

TEST_F(DailyPairTest, TheSecondCardWaitsWhileTheBoxHasRoomForOneOnly) {
    GameClient vet = client("veteran");
    const int box = vet.userInfo()["max_card_num"].asInt();
    constexpr int kTen = 10;
    // Friend draws fill the box to one free place.
    std::string filler;
    while (box - static_cast<int>(ucids(vet).size()) > 1) {
        // A ten is drawn only if it leaves a free place: 12 free places go to 2 by a ten and to 1
        // by a single, while 10 are filled by singles.
        const bool ten = box - static_cast<int>(ucids(vet).size()) > kTen;
        const Json::Value filled = vet.bodyCall("Card.drawCard", {{"isFree", "1"}, {"times", ten ? "10" : "1"}});
        ASSERT_EQ(filled["rc"].asInt(), 0) << filled["msg"].asString();
        // Keeps one card of the latest draw, to be sold further down.
        filler = (ten ? filled["new_card"][0] : filled["new_card"])["ucid"].asString();
    }
    const Json::Value single = coinSingle(vet);
    ASSERT_EQ(single["rc"].asInt(), 0) << single["msg"].asString();
    EXPECT_EQ(drawnCount(single, ucids(vet)), 1U);
    EXPECT_EQ(static_cast<int>(ucids(vet).size()), box);
    // Now the box is full, and even a single card is refused.
    EXPECT_EQ(coinSingle(vet)["rc"].asInt(), localserver::kRcFull);

    // With room again the day's pair is still to come.
    const std::string sold = filler + "," + single["new_card"]["ucid"].asString();
    ASSERT_EQ(vet.bodyCall("Card.sell", {{"cards", sold}})["rc"].asInt(), 0);
    const Json::Value pair = coinSingle(vet);
    ASSERT_EQ(pair["rc"].asInt(), 0) << pair["msg"].asString();
    EXPECT_EQ(drawnCount(pair, ucids(vet)), 2U);
}

} // namespace
