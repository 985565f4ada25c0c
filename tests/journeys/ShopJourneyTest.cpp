/*
 * Plays the shop through the game's own screens, signed in as the veteran: a test taps shown texts
 * or picture names, then compares what is on screen with the player's figures in CGameData. The
 * helpers reach the running game through the MainScene and CGameData singletons, so a Journey must
 * have logged in before shop() or player() is called. Taps build on one another: each needs the
 * screen or dialog that the one before it left open, and the waits between them give the game time
 * to get there.
 */
#include "tests/journeys/DungeonRun.h"
#include "tests/journeys/Journey.h"

#include "Main/CNotice.h"
#include "Main/MainScene.h"

#include "Common/CListLayer.h"
#include "Common/ZVUtil.h"
#include "Shop/ShopMain.h"

#include "Data/CGameData.h"

#include "hosts/common/PhoneStandIn.h"
#include "hosts/common/Session.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

ShopMain& shop() {
    // Call this only once the main scene holds its shop screen, as the result of the cast is
    // dereferenced directly.
    return *dynamic_cast<ShopMain*>(MainScene::Inst()->screen(enBottomTab_Shop));
}

// Returns a copy, so figures kept from before a purchase stay as they were while the game's own
// change. Without user info, value() throws.
CUserInfo player() {
    return CGameData::Inst()->getUsrInfo().value();
}

/// Keeps a picture of the screen when SHOP_SHOTS names a folder.
void shot(Journey& journey, const std::string& name) {
    if (const char* folder = std::getenv("SHOP_SHOTS"))
        journey.drive().shot(std::string(folder) + "/" + name + ".png");
}

/// Taps the text or picture and lets the screen settle.
bool choose(Journey& journey, const std::string& textOrImage, double seconds = 0.8) {
    const bool found = journey.tap(textOrImage);
    // The wait runs even when nothing was tapped. The result tells only that the target was found,
    // so what the tap led to needs a check of its own.
    journey.wait(seconds);
    return found;
}

/// Drags the list under the design point up by `distance`, slowly enough to stop where it is let go.
void scrollUp(Journey& journey, engine::Vec2 from, float distance) {
    hosts::Driver& drive = journey.drive();
    constexpr int kSteps = 10;
    // Both ends are converted from design points, so the distance means the same on every screen
    // size. From (320, 500) with a distance of 120 the finger goes to (320, 620), in ten moves of
    // 12 design units.
    const engine::Vec2 start = journey.surfacePoint(from);
    const engine::Vec2 end = journey.surfacePoint(from + engine::Vec2(0, distance));
    drive.down(start);
    // Starts at 1 because the finger already rests on the start; step 10 lands on the end. The
    // cast matters: in whole numbers step / kSteps would be 0 until the last move.
    for (int step = 1; step <= kSteps; ++step)
        drive.move(start + (end - start) * (static_cast<float>(step) / kSteps));
    // The finger rests before it lifts, so that no fresh movement is left to carry the list
    // further.
    drive.wait(0.5);
    drive.up(end);
    journey.wait(1);
}

/// The veteran on the shop's menu.
void openShop(Journey& journey) {
    journey.enterGame();
    journey.logIn();
    // On a wide screen the board's OK does not answer a touch; its answer is given here.
    for (int notice = 0; notice < 10 && MainScene::Inst()->noticeBoard(); ++notice) {
        // The board is asked for anew each round, since an answer may close it or bring up the
        // next notice.
        MainScene::Inst()->noticeBoard()->callBackMenu();
        journey.wait(0.5);
    }
    // A failed ASSERT leaves only this helper: the calling test records the failure but runs on.
    ASSERT_TRUE(choose(journey, "Shop", 1));
    ASSERT_EQ(MainScene::Inst()->currentScreen(), &shop());
}

} // namespace

TEST(ShopJourney, VeteranBuysRoomForCardsAndFriendsAndClaimsTwoSpendRewards) {
    Journey journey("veteran");
    openShop(journey);
    const std::string ok = localized("sureTip");
    shot(journey, "menu");
    const CUserInfo before = player();

    // A purchase takes three taps: the row, OK on the question, and OK on the notice that reports
    // the result.
    ASSERT_TRUE(choose(journey, localized("shopTip3")));
    ASSERT_TRUE(shop().confirmDialog());
    shot(journey, "box_confirm");
    ASSERT_TRUE(choose(journey, ok));
    EXPECT_TRUE(journey.shows(localized("shopTip13")));
    shot(journey, "box_done");
    ASSERT_TRUE(choose(journey, ok));
    EXPECT_EQ(player().max_card_num, before.max_card_num + 5);
    EXPECT_EQ(player().coin, before.coin - 10);

    // The last row lies under the bottom bar until the menu is scrolled.
    scrollUp(journey, {320, 500}, 120);
    ASSERT_TRUE(choose(journey, localized("shoptip20")));
    ASSERT_TRUE(choose(journey, ok));
    EXPECT_TRUE(journey.shows(localized("shoptip25")));
    ASSERT_TRUE(choose(journey, ok));
    EXPECT_EQ(player().max_friend_num, before.max_friend_num + 5);

    // The veteran's stamina is full.
    ASSERT_TRUE(choose(journey, localized("shopTip2")));
    // No question comes up here, so a single OK leads back to the menu, recognised by its coin
    // pack row.
    EXPECT_TRUE(journey.shows(localized("shopTip4")));
    ASSERT_TRUE(choose(journey, ok));
    EXPECT_TRUE(journey.shows(localized("shopTip1")));

    const std::size_t cards = CGameData::Inst()->getUserCards(true).size();
    ASSERT_TRUE(choose(journey, localized("shoptip22")));
    shot(journey, "spend_rewards");
    ASSERT_TRUE(choose(journey, "button_reward.png"));
    ASSERT_TRUE(shop().rewardDialog());
    shot(journey, "spend_reward_window");
    ASSERT_TRUE(choose(journey, ok));
    EXPECT_FALSE(shop().rewardDialog());
    EXPECT_EQ(CGameData::Inst()->getUserCards(true).size(), cards + 1);

    // The list is opened afresh for the second claim, and once more to read what it shows after
    // both.
    ASSERT_TRUE(choose(journey, localized("shoptip22")));
    ASSERT_TRUE(choose(journey, "button_reward.png"));
    ASSERT_TRUE(choose(journey, ok));
    ASSERT_TRUE(choose(journey, localized("shoptip22")));
    EXPECT_FALSE(journey.shows("button_reward.png")) << "both rewards that were due are claimed";
    EXPECT_TRUE(journey.shows("button_rewarded.png"));
    ASSERT_TRUE(choose(journey, localized("back")));
    EXPECT_TRUE(journey.shows(localized("shopTip1")));
}

TEST(ShopJourney, StaminaSpentOnARoomIsBoughtBackInTheShop) {
    Journey journey("veteran");
    journey.reachMainScreen();
    CGameData& store = *CGameData::Inst();
    // What the server takes for entering a room stays spent when the fight is given up.
    ASSERT_TRUE(DungeonRun(journey).enterAndGiveUp());
    // Stamina has to be below its maximum first, or the shop would answer with the notice for full
    // stamina and no question would open.
    ASSERT_LT(store.getLocalStamina(), player().max_stamina);
    // Read after the fight, so that the difference below is the price of the stamina alone.
    const int coins = player().coin;
    ASSERT_TRUE(choose(journey, "Shop", 1));
    ASSERT_EQ(MainScene::Inst()->currentScreen(), &shop());

    ASSERT_TRUE(choose(journey, localized("shopTip2")));
    ASSERT_TRUE(shop().confirmDialog());
    shot(journey, "stamina_confirm");
    ASSERT_TRUE(choose(journey, localized("sureTip")));
    EXPECT_TRUE(journey.shows(localized("shopTip12")));
    ASSERT_TRUE(choose(journey, localized("sureTip")));
    EXPECT_EQ(player().coin, coins - store.getCommonInfo().recover_stamina_coin);
    EXPECT_GE(store.getLocalStamina(), player().max_stamina);
    EXPECT_TRUE(journey.shows(localized("shopTip1")));
}

TEST(ShopJourney, ACoinPackIsPaidThroughThePhoneAndOpensTheFirstGiftPack) {
    Journey journey("veteran");
    openShop(journey);
    const int coins = player().coin;
    ASSERT_TRUE(choose(journey, localized("shopTip1")));
    EXPECT_EQ(shop().coinList().rowCount(), 7);
    shot(journey, "coin_packs");
    // The short wait lets the poll's ticks be counted from almost the moment of the tap.
    ASSERT_TRUE(choose(journey, localized("shopTip14"), 0.1));
    EXPECT_EQ(shop().goodsIndex(), 7);
    // Two ticks: the first asks for the balance, the second finds it changed.
    journey.wait(2 * ShopMain::kPayPollSeconds);
    EXPECT_FALSE(shop().isPayPolling());
    EXPECT_GT(player().coin, coins);
    EXPECT_TRUE(journey.shows(localized("businessuce")));
    shot(journey, "coin_pack_paid");

    ASSERT_TRUE(choose(journey, localized("back")));
    ASSERT_TRUE(choose(journey, localized("shoptip21")));
    shot(journey, "gift_packs");
    ASSERT_TRUE(choose(journey, "button_reward.png"));
    ASSERT_TRUE(shop().rewardDialog());
    ASSERT_TRUE(choose(journey, localized("sureTip")));
    ASSERT_TRUE(choose(journey, localized("shoptip21")));
    EXPECT_TRUE(journey.shows("button_rewarded.png"));
}

TEST(ShopJourney, APaymentThatFailsOrIsNeverConfirmedEndsThePoll) {
    Journey journey("veteran");
    openShop(journey);
    const int coins = player().coin;
    // Away from the server in this process the phone turns every payment down.
    journey.drive().session().phone().setPaymentServer(nullptr);
    ASSERT_TRUE(choose(journey, localized("shopTip1")));
    ASSERT_TRUE(choose(journey, localized("shopTip14"), 0.1));
    // With the 0.1 s after the tap, this check falls just past the first tick and the next one
    // just past the second, which ends the poll.
    journey.wait(ShopMain::kPayPollSeconds);
    EXPECT_TRUE(shop().isPayPolling()) << "after a failure the poll looks once more";
    journey.wait(ShopMain::kPayPollSeconds);
    EXPECT_FALSE(shop().isPayPolling());
    EXPECT_EQ(player().coin, coins);

    // The phone reports a success that the server never confirms.
    ASSERT_TRUE(choose(journey, localized("shopTip14"), 0.1));
    journey.drive().run("event 14");
    // With the 0.1 s after the tap this is 13 intervals less 0.4 s: twelve ticks have passed and
    // the thirteenth is still to come. The extra second below crosses it and brings up the notice
    // of a late payment.
    journey.wait(ShopMain::kPayPollSeconds * 13 - 0.5);
    EXPECT_EQ(ShopMain::queryCounter(), 12);
    journey.wait(1);
    EXPECT_TRUE(journey.shows(localized("paiddelay")));
    shot(journey, "payment_late");
    // Brings the total to 32 intervals since the tap, by which time the poll has given up. The
    // coins must be unchanged, as the phone's word alone credits nothing.
    journey.wait(ShopMain::kPayPollSeconds * 19);
    EXPECT_FALSE(shop().isPayPolling());
    EXPECT_TRUE(journey.shows(localized("shopTip15")));
    EXPECT_EQ(player().coin, coins);
}

TEST(ShopJourney, ARewardClaimedMeanwhileShowsWhyInPlaceOfAPrizeWindow) {
    Journey journey("veteran");
    openShop(journey);
    ASSERT_TRUE(choose(journey, localized("shoptip22")));
    ASSERT_TRUE(journey.shows("button_reward.png"));
    // Claimed from another device while the list was open: the server turns this claim down.
    const int first = CGameData::Inst()->GetActivityConsumeXin().front().id;
    // This claim goes past the screen, so the open list still offers the reward and the tap below
    // claims it a second time.
    ASSERT_TRUE(CGameData::Inst()->ActivityconsumeRewardXin(first));
    ASSERT_TRUE(choose(journey, "button_reward.png"));
    EXPECT_FALSE(shop().rewardDialog());
    ASSERT_TRUE(shop().networkDialog());
    shot(journey, "claim_refused");
    ASSERT_TRUE(choose(journey, localized("sureTip")));
    EXPECT_FALSE(shop().networkDialog());
    EXPECT_TRUE(journey.shows(localized("shopTip1")));
}

class ShopOnScreen : public testing::TestWithParam<engine::Size> {};

TEST_P(ShopOnScreen, FitsTheMenuCoinPacksAndRewards) {
    const engine::Size size = GetParam();
    Journey journey("veteran", size);
    openShop(journey);
    // The casts keep decimals out of the file names, as in 720x1280, and the size keeps the
    // pictures of the two runs apart.
    const std::string name =
        std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
    shot(journey, "menu_" + name);
    ASSERT_TRUE(choose(journey, localized("shopTip1")));
    shot(journey, "coin_packs_" + name);
    ASSERT_TRUE(choose(journey, localized("back")));
    ASSERT_TRUE(choose(journey, localized("shoptip22")));
    shot(journey, "spend_rewards_" + name);
    // The checks prove only that the targets are found at this size; how the screens look is left
    // to the pictures.
    EXPECT_TRUE(journey.shows("button_reward.png"));
}

INSTANTIATE_TEST_SUITE_P(TallAndWide, ShopOnScreen, testing::Values(engine::Size{720, 1280}, engine::Size{1280, 720}));
