/*
 * Checks the shop from its menu through purchases, coin packs and activity claims, with a scripted
 * server and a recorded platform bridge. Purchases go from a question through a request to a
 * prompt or a network dialog. Buying coins starts a poll instead: each tick looks at the pending
 * platform event, may ask the server for the balance, and compares what the store holds. A reply
 * is therefore noticed one tick after its request, which explains most tick counts below.
 */
#include "tests/Shop/ShopKit.h"

#include "Shop/PaySelectLayer.h"

#include "Common/CListLayer.h"
#include "Common/CommDlg.h"
#include "Common/Dialog2.h"
#include "Common/TitleBar.h"

#include "engine/Audio.h"
#include "engine/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Gives the tags in child order, which is the order of the rows.
std::vector<int> rowTags(const CListLayer& list) {
    std::vector<int> tags;
    for (const auto& row : list.children())
        tags.push_back(row->tag());
    return tags;
}

// Null while no prompt is open, so the tests use it both as a check and as access.
engine::Node* prompt(const ShopMain& shop) {
    return shop.childByTag(ShopMain::kPromptTag);
}

} // namespace

TEST(Shop, TheMenuOffersTheActivityRowsThatTheServerNames) {
    ShopKit kit;
    // Rows 1000 and 900 depend on paid1 and paid2 in the activity reply; with both 0 they are gone
    // after the shop is entered again.
    EXPECT_THAT(rowTags(kit.shop->menuList()), ElementsAre(1, 1000, 900, 2, 3, 4));
    kit.on("User.activity", R"({"rc":0,"paid1":0,"paid2":0})");
    kit.shop->innerExit();
    kit.shop->enterShop();
    EXPECT_THAT(rowTags(kit.shop->menuList()), ElementsAre(1, 2, 3, 4));
    // A row tapped in this fill leads to its own entry, whatever the earlier fill held there.
    kit.shop->cbListMyMenu({.row = 1, .tag = 2});
    EXPECT_TRUE(kit.shop->confirmDialog());
}

TEST(Shop, TheMenuTitleStandsAtTheLeftEdgeAndTheCoinListsRightOfItsBackButton) {
    ShopKit kit;
    kit.frames(1);
    EXPECT_EQ(kit.shop->titleBar().position(), (engine::Vec2{210, 766}));
    kit.shop->beginCoinShop();
    kit.frames(1);
    EXPECT_EQ(kit.shop->titleBar().position(), (engine::Vec2{320, 766}));
}

// One kind of purchase as data: the calls that open and answer its question, the server method it
// sends and the text key its success prompt shows. The name becomes the last part of the test's
// name.
struct Purchase {
    const char* name;
    void (ShopMain::*begin)(engine::Node*);
    void (ShopMain::*answer)(const Dialog2Ret&);
    const char* method;
    const char* doneKey;
};

class ShopPurchase : public testing::TestWithParam<Purchase> {};

TEST_P(ShopPurchase, IsConfirmedSentAndReported) {
    ShopKit kit;
    const Purchase& purchase = GetParam();
    ShopMain& shop = *kit.shop;
    (shop.*purchase.begin)(nullptr);
    Dialog2* first = shop.confirmDialog();
    ASSERT_TRUE(first);
    // Taken after the first start, so the second must neither replace the box nor add another
    // child.
    const std::size_t children = shop.children().size();
    (shop.*purchase.begin)(nullptr);
    EXPECT_EQ(shop.confirmDialog(), first);
    EXPECT_EQ(shop.children().size(), children) << "a second start opens no second box";
    (shop.*purchase.answer)({.ok = true});
    // The question closes with the answer itself, before the server has replied; the frames that
    // follow carry the request and its reply.
    EXPECT_FALSE(shop.confirmDialog());
    kit.frames(0.1);
    EXPECT_EQ(kit.asked(purchase.method), 1);
    ASSERT_TRUE(prompt(shop));
    EXPECT_TRUE(holdsText(*prompt(shop), purchase.doneKey));
    shop.dialog1Callback({});
    EXPECT_FALSE(prompt(shop));
    // 640 is one screen width to the right, where the menu's slide begins.
    EXPECT_EQ(shop.menuList().position(), engine::Vec2(640, 0)) << "the menu slides in again";
}

TEST_P(ShopPurchase, AFailureCanBeSentAgainOrLeadsBackToTheMenu) {
    ShopKit kit;
    const Purchase& purchase = GetParam();
    ShopMain& shop = *kit.shop;
    kit.on(purchase.method, R"({"rc":100,"msg":"busy"})");
    (shop.*purchase.begin)(nullptr);
    (shop.*purchase.answer)({.ok = true});
    kit.frames(0.5);
    ASSERT_TRUE(shop.networkDialog());
    EXPECT_FALSE(prompt(shop));
    EXPECT_FALSE(kit.host.getBottomPanelIsEnableOrNot());

    // Retry sends the same purchase again.
    kit.on(purchase.method, R"({"rc":0})");
    // From here the count covers the retry alone, without the request that failed.
    kit.forgetRequests();
    CommDlg* dialog = shop.networkDialog();
    ASSERT_TRUE(dialog->offersRetry());
    // The sound file is registered like a picture, and the effects played so far are taken away,
    // so that the check after the tap sees the button's own sound and no other.
    kit.addPicture("btnok.wav", 1, 1);
    CGameData::Inst()->setSoundValue(true);
    engine::audio().takePlayedEffects();
    // A tap at the button's place on the surface goes through the touch handling, which a direct
    // call of the callback would skip.
    kit.tap(dialog->toSurfaceSpace(dialog->childByTag(CommDlg::kRetryTag)->position()));
    kit.frames(0.5);
    EXPECT_EQ(engine::audio().takePlayedEffects(), std::vector<std::string>{"btnok.wav"});
    EXPECT_EQ(kit.asked(purchase.method), 1);
    EXPECT_TRUE(prompt(shop));
    shop.dialog1Callback({});

    // Cancel clears the failure and shows the menu.
    kit.on(purchase.method, R"({"rc":100,"msg":"busy"})");
    (shop.*purchase.begin)(nullptr);
    (shop.*purchase.answer)({.ok = true});
    kit.frames(0.5);
    dialog = shop.networkDialog();
    ASSERT_TRUE(dialog && dialog->offersCancel());
    kit.tap(dialog->toSurfaceSpace(dialog->childByTag(CommDlg::kCancelTag)->position()));
    kit.frames(0.1);
    EXPECT_FALSE(shop.networkDialog());
    // The failed status has to be cleared along with the dialog.
    EXPECT_EQ(CGameData::Inst()->getReqStat(), kReqStatOk);
    // All six rows: 1, 1000, 900, 2, 3 and 4.
    EXPECT_EQ(rowTags(shop.menuList()).size(), 6U);
    EXPECT_TRUE(kit.host.bottomShown);
}

TEST_P(ShopPurchase, WithoutCoinsEvenAFreePurchaseIsNotSentAndTheMenuComesBack) {
    ShopKit kit;
    const Purchase& purchase = GetParam();
    ShopMain& shop = *kit.shop;
    // With a price of 0 the player's 0 coins are not too few, so the question opens. The answer
    // must still send nothing, and yes and no have to end the same way.
    kit.setPrices(0, 0);
    kit.setPlayer(0, 20, 30);
    for (const bool ok : {true, false}) {
        (shop.*purchase.begin)(nullptr);
        ASSERT_TRUE(shop.confirmDialog());
        // Gives a slide still under way time to end, so that position 640 after the answer shows a
        // new one.
        kit.frames(1);
        (shop.*purchase.answer)({.ok = ok});
        EXPECT_FALSE(shop.confirmDialog());
        EXPECT_EQ(shop.menuList().position(), engine::Vec2(640, 0)) << "the menu slides in again";
        EXPECT_EQ(rowTags(shop.menuList()).size(), 6U) << ok;
        kit.frames(0.1);
        EXPECT_EQ(kit.asked(purchase.method), 0) << ok;
        EXPECT_FALSE(prompt(shop));
    }
}

INSTANTIATE_TEST_SUITE_P(EachOne, ShopPurchase,
                         testing::Values(Purchase{"Stamina", &ShopMain::beginStaminaRecover,
                                                  &ShopMain::cbStaminaRecoverDlg, "Shop.recoverStamina", "shopTip12"},
                                         Purchase{"Box", &ShopMain::beginBoxEnlarge, &ShopMain::cbBoxEnlargeDlg,
                                                  "Shop.expandCamp", "shopTip13"},
                                         Purchase{"Friends", &ShopMain::beginFriendEnlarge, &ShopMain::cbFrEnlargeDlg,
                                                  "Shop.expandFriend", "shoptip25"}),
                         [](const testing::TestParamInfo<Purchase>& each) { return std::string(each.param.name); });

TEST(Shop, TooFewCoinsLeadToTheCoinPacksAndFullStaminaBackToTheMenu) {
    ShopKit kit;
    ShopMain& shop = *kit.shop;
    // 9 coins are below the price of 10 and the stamina is full, so both refusals apply and the
    // prompt shows which is tested first.
    kit.setPlayer(9, 30, 30);
    shop.beginStaminaRecover();
    ASSERT_TRUE(prompt(shop));
    EXPECT_TRUE(holdsText(*prompt(shop), "shopTip7")) << "the coins are tested before the stamina";
    shop.dialog1CallbackGoToShop({});
    EXPECT_EQ(shop.coinList().rowCount(), 7);

    kit.setPlayer(19, 20, 30);
    shop.beginFriendEnlarge();
    ASSERT_TRUE(prompt(shop));
    EXPECT_TRUE(holdsText(*prompt(shop), "shopTip11")) << "the friend list costs what the box costs";
    shop.dialog1CallbackGoToShop({});

    // The 10 coins now cover the price, which leaves full stamina as the reason for the refusal.
    kit.setPlayer(10, 30, 30);
    shop.beginStaminaRecover();
    ASSERT_TRUE(prompt(shop));
    EXPECT_TRUE(holdsText(*prompt(shop), "shopTip4"));
    shop.dialog1Callback({});
    EXPECT_THAT(rowTags(shop.menuList()), ElementsAre(1, 1000, 900, 2, 3, 4));

    kit.setPlayer(20, 30, 30);
    shop.beginBoxEnlarge();
    EXPECT_TRUE(shop.confirmDialog()) << "coins equal to the price are enough";
}

// Three kinds of box can be open when the tab is left: a question, a prompt and the network dialog
// of a refused purchase. Each is opened in turn and must be gone after exit().
TEST(Shop, LeavingTheTabClosesItsQuestions) {
    ShopKit kit;
    ShopMain& shop = *kit.shop;
    shop.beginBoxEnlarge();
    ASSERT_TRUE(shop.confirmDialog());
    shop.exit();
    EXPECT_FALSE(shop.confirmDialog());
    kit.setPlayer(10, 30, 30);
    shop.beginStaminaRecover();
    ASSERT_TRUE(prompt(shop));
    shop.exit();
    EXPECT_FALSE(prompt(shop));
    kit.on("Shop.expandCamp", R"({"rc":100,"msg":"busy"})");
    shop.beginBoxEnlarge();
    shop.cbBoxEnlargeDlg({.ok = true});
    kit.frames(0.5);
    ASSERT_TRUE(shop.networkDialog());
    shop.exit();
    EXPECT_FALSE(shop.networkDialog()) << "a refusal's dialog goes with the tab";
}

TEST(ShopCoins, ABuySendsTheGoodsIndexAndAChangedBalanceEndsThePoll) {
    ShopKit kit;
    ShopMain& shop = *kit.shop;
    shop.beginCoinShop();
    kit.buy(3);
    // The text is order, uid and goods index, separated by commas; the index is the button's tag
    // plus one, so tag 3 sends 4.
    EXPECT_THAT(kit.bridge.texts(jCmdStorePay), ElementsAre(",u1,4")) << "no order: the text starts with a comma";
    EXPECT_TRUE(shop.paySelectLayer().isVisible());
    EXPECT_EQ(shop.paySelectLayer().position(), engine::Vec2(-1000, -1000));
    EXPECT_EQ(shop.coinBefore(), 50);

    ShopKit::report(jEventPaySuccess);
    kit.on("Payment.getCoin", R"({"rc":0,"coin":150})");
    // The first tick finds the success event and asks for the balance. The reply raises the store
    // from 50 to 150 coins, which the second tick notices: it reports success, clears the event
    // and takes 150 as the new starting balance.
    kit.untilTick(1);
    EXPECT_EQ(kit.asked("Payment.getCoin"), 1);
    kit.untilTick(2);
    EXPECT_THAT(kit.bridge.texts(jCmdPaySuccessText), ElementsAre("businessuce"));
    EXPECT_FALSE(shop.isPayPolling());
    EXPECT_EQ(JNIProxy::pendingEvent().code, jTypeNOne);
    EXPECT_EQ(shop.coinBefore(), 150);
}

TEST(ShopCoins, ThePollTracesUnderTheGamesTag) {
    std::vector<std::string> lines;
    // Set before the kit exists, so nothing it logs is missed; the filter keeps the poll's lines
    // and cuts each off after its prefix, which ends in "]: ".
    engine::setLog(engine::LogPriority::Debug, [&](engine::LogPriority, std::string_view tag, std::string_view line) {
        if (line.find("cbCheckPayResult") != std::string_view::npos || line.find("收到元宝") != std::string_view::npos)
            lines.push_back(std::string(tag) + " " + std::string(line.substr(line.find("]: ") + 3)));
    });
    ShopKit kit;
    kit.buy(3);
    ShopKit::report(jEventPaySuccess);
    kit.on("Payment.getCoin", R"({"rc":0,"coin":150})");
    kit.untilTick(2);
    // The sink refers to the local vector, so it must be replaced before the test returns.
    engine::setLog(engine::LogPriority::Silent);
    // One trace line for each of the two ticks, then the notice that the coins have come.
    EXPECT_THAT(lines, ElementsAre("GameData cbCheckPayResult::platformCallbackResult = 14",
                                   "GameData cbCheckPayResult::platformCallbackResult = 14", "GameData 收到元宝"));
}

TEST(ShopCoins, CoinsThatArriveWhileTheListIsOpenedAgainStillConfirmThePurchase) {
    ShopKit kit;
    ShopMain& shop = *kit.shop;
    shop.beginCoinShop();
    kit.buy(3);
    ShopKit::report(jEventPaySuccess);
    // Back to the menu and into the coin packs again before the first tick: the menu's reply already holds the
    // new coins.
    kit.on("User.activity", R"({"rc":0,"paid1":1,"paid2":1,"user_info":{"uid":"u1","coin":150}})");
    shop.btnCallback();
    shop.beginCoinShop();
    kit.on("Payment.getCoin", R"({"rc":0,"coin":150})");
    // One tick is enough, because the menu's reply has already brought the 150 coins. Opening the
    // coin packs again must not take them as the balance before the buy, or the rise from 50 would
    // go unnoticed.
    kit.untilTick(1);
    EXPECT_THAT(kit.bridge.texts(jCmdPaySuccessText), ElementsAre("businessuce"));
    EXPECT_FALSE(shop.isPayPolling());
    EXPECT_EQ(shop.coinBefore(), 150);
}

TEST(ShopCoins, CoinsSpentWhileThePollRunsConfirmNothing) {
    ShopKit kit;
    ShopMain& shop = *kit.shop;
    kit.buy(3);
    ShopKit::report(jEventPaySuccess);
    // The balance falls from 50 to 30 while the poll runs. A mere difference from the balance at
    // the buy would count as a purchase here, so three ticks have to pass with three requests and
    // no success.
    kit.setPlayer(30, 20, 30);
    kit.on("Payment.getCoin", R"({"rc":0,"coin":30})");
    kit.untilTick(3);
    EXPECT_THAT(kit.bridge.texts(jCmdPaySuccessText), IsEmpty());
    EXPECT_TRUE(shop.isPayPolling());
    EXPECT_EQ(kit.asked("Payment.getCoin"), 3);
    kit.on("Payment.getCoin", R"({"rc":0,"coin":130})");
    // The rise from 30 to 130 does confirm it.
    kit.untilTick(5);
    EXPECT_THAT(kit.bridge.texts(jCmdPaySuccessText), ElementsAre("businessuce"));
    EXPECT_FALSE(shop.isPayPolling());

    // The same holds when the payment screen was left, and for an order the platform paid.
    for (const int event : {jEventPayScreenLeft, jEventWeidaiPaid}) {
        // Starts each round from 50 coins again, whatever the round before left.
        kit.setPlayer(50, 20, 30);
        kit.buy(3);
        JNIProxy::platformCallBack(std::string("order9"), event);
        kit.setPlayer(30, 20, 30);
        kit.on("Payment.getCoin", R"({"rc":0,"coin":30})");
        kit.on("Payment.createWeiPaiOrder", R"({"rc":0,"status":0,"coin":30})");
        kit.untilTick(3);
        EXPECT_TRUE(shop.isPayPolling()) << event;
        EXPECT_EQ(JNIProxy::pendingEvent().code, event);
        // Without an event the next tick ends the poll, so the following round starts with none
        // running.
        JNIProxy::resetEvent(JNIProxy::pendingEvent());
        kit.untilTick(4);
    }
}

TEST(ShopCoins, APackSmallerThanTheCoinsSpentMeanwhileStillConfirmsThePurchase) {
    ShopKit kit;
    ShopMain& shop = *kit.shop;
    // From 50 coins the player spends 40 while the pack is on its way; the pack's 20 leave the balance at 30, below
    // the one at the buy.
    for (const int event : {jEventPaySuccess, jEventPayScreenLeft, jEventWeidaiPaid}) {
        SCOPED_TRACE(event);
        kit.setPlayer(50, 20, 30);
        kit.buy(3);
        JNIProxy::platformCallBack(std::string("order9"), event);
        // The spend lowers the balance to 10, and the rise has to be measured from there: 30 is
        // more than 10, though less than the 50 at the buy.
        kit.setPlayer(10, 20, 30);
        kit.on("Payment.getCoin", R"({"rc":0,"coin":10})");
        kit.on("Payment.createWeiPaiOrder", R"({"rc":0,"status":0})");
        kit.untilTick(3);
        EXPECT_TRUE(shop.isPayPolling()) << "the spend alone confirms nothing";
        kit.on("Payment.getCoin", R"({"rc":0,"coin":30})");
        kit.on("Payment.createWeiPaiOrder", R"({"rc":0,"status":1,"coin":30})");
        kit.untilTick(5);
        EXPECT_FALSE(shop.isPayPolling());
        EXPECT_EQ(JNIProxy::pendingEvent().code, jTypeNOne);
        EXPECT_EQ(shop.coinBefore(), 30);
    }
    EXPECT_THAT(kit.bridge.texts(jCmdPayFailText), IsEmpty());
    // Three rounds but one text: the success event shows it, while the other two events end the
    // poll silently.
    EXPECT_THAT(kit.bridge.texts(jCmdPaySuccessText), ElementsAre("businessuce"));
}

// Ticks 1 to 12 each ask for the balance and tick 13 shows the late notice instead. Ticks 14 to 31
// ask 18 times more, which makes 30, and tick 32 gives up without asking.
TEST(ShopCoins, AnUnconfirmedPaymentIsLateAtTick13AndGivenUpAtTick32) {
    ShopKit kit;
    ShopMain& shop = *kit.shop;
    kit.buy(0);
    ShopKit::report(jEventPaySuccess);
    kit.untilTick(12);
    EXPECT_EQ(kit.asked("Payment.getCoin"), 12);
    EXPECT_THAT(kit.bridge.texts(jCmdPayFailText), IsEmpty());
    kit.untilTick(13);
    EXPECT_EQ(kit.asked("Payment.getCoin"), 12) << "the late notice replaces the tick's request";
    EXPECT_THAT(kit.bridge.texts(jCmdPayFailText), ElementsAre("paiddelay"));
    kit.untilTick(31);
    EXPECT_TRUE(shop.isPayPolling());
    kit.untilTick(32);
    EXPECT_EQ(kit.asked("Payment.getCoin"), 30);
    EXPECT_THAT(kit.bridge.texts(jCmdPayFailText), ElementsAre("paiddelay", "shopTip15"));
    EXPECT_FALSE(shop.isPayPolling());
    kit.untilTick(40);
    EXPECT_EQ(kit.asked("Payment.getCoin"), 30);
}

// Five ticks have been counted when the payment is reported as under way again, and tick 6 sets
// the count to 0. Ticks 7 to 18 are then twelve new ones, so the notice due at the thirteenth
// comes at tick 19 instead of 13.
TEST(ShopCoins, APaymentUnderWayPutsTheCountBack) {
    ShopKit kit;
    kit.buy(0);
    ShopKit::report(jEventPaySuccess);
    kit.untilTick(5);
    ShopKit::report(jEventpayRequest);
    kit.untilTick(6);
    EXPECT_EQ(ShopMain::queryCounter(), 0);
    ShopKit::report(jEventPaySuccess);
    kit.untilTick(18);
    EXPECT_THAT(kit.bridge.texts(jCmdPayFailText), IsEmpty());
    kit.untilTick(19);
    EXPECT_THAT(kit.bridge.texts(jCmdPayFailText), ElementsAre("paiddelay")) << "13 ticks after the count went back";
}

TEST(ShopCoins, AFailedPaymentAsksForTheBalanceOnceAndThenEnds) {
    ShopKit kit;
    ShopMain& shop = *kit.shop;
    kit.buy(6);
    // Half an interval on, before the first tick, the poll is still running although no event has
    // come.
    kit.untilTick(0);
    EXPECT_TRUE(shop.isPayPolling());
    ShopKit::report(jEventPayFail);
    // The tick that finds the failure asks once and clears the event. The next one finds none and
    // ends the poll, without a failure text.
    kit.untilTick(1);
    EXPECT_EQ(kit.asked("Payment.getCoin"), 1);
    EXPECT_EQ(JNIProxy::pendingEvent().code, jTypeNOne);
    EXPECT_TRUE(shop.isPayPolling());
    kit.untilTick(2);
    EXPECT_FALSE(shop.isPayPolling());
    EXPECT_EQ(kit.asked("Payment.getCoin"), 1);
    EXPECT_THAT(kit.bridge.texts(jCmdPayFailText), IsEmpty());
}

// With nothing pending, the first tick ends the poll without asking the server.
TEST(ShopCoins, WithoutAnEventThePollEndsAtItsFirstTick) {
    ShopKit kit;
    kit.buy(1);
    kit.untilTick(1);
    EXPECT_FALSE(kit.shop->isPayPolling());
    EXPECT_EQ(kit.asked("Payment.getCoin"), 0);
}

TEST(ShopCoins, AnEventThatArrivesWhileThePollTakesOneStaysPending) {
    ShopKit kit;
    kit.buy(1);
    ShopKit::report(jEventPaySuccess);
    kit.on("Payment.getCoin", R"({"rc":0,"coin":60})");
    // The platform reports its next payment as soon as it has shown the success text.
    kit.bridge.onCommand = [](int code) {
        if (code == jCmdPaySuccessText)
            ShopKit::report(jEventpayRequest);
    };
    kit.untilTick(2);
    EXPECT_THAT(kit.bridge.texts(jCmdPaySuccessText), ElementsAre("businessuce"));
    EXPECT_EQ(JNIProxy::pendingEvent().code, jEventpayRequest);
}

TEST(ShopActivities, AClaimShowsItsPrizeAndClosingTheWindowRefreshesTheCards) {
    ShopKit kit;
    ShopMain& shop = *kit.shop;
    // The reply is scripted for the request's type=1. Of the three goals, 100 lies below the 150
    // coins paid, 500 is still ahead and the last already has its reward.
    kit.on("type=1", R"({"rc":0,"activity_consume":[
        {"id":7,"desc":"d","paidCoin":100,"prizeCard":"3_card","prizeCardNum":1,"prizeDesc":"a horse","currCoin":150,"reward":0},
        {"id":8,"desc":"d","paidCoin":500,"prizeCard":"3_card","prizeCardNum":1,"prizeDesc":"b","currCoin":150,"reward":0},
        {"id":9,"desc":"d","paidCoin":50,"prizeCard":"3_card","prizeCardNum":1,"prizeDesc":"c","currCoin":150,"reward":1}]})");
    shop.cbConsumerGift();
    EXPECT_EQ(shop.activityList().rowCount(), 3);
    // The argument is a row of the list, and the request must carry that row's id, 7.
    shop.cbGetConsumelist(0);
    EXPECT_THAT(kit.lastPairsOf("Activity.consumeReward"), testing::HasSubstr("actId=7"));
    ASSERT_TRUE(shop.rewardDialog());
    EXPECT_TRUE(holdsText(*shop.rewardDialog(), "shoptip28a horse"));
    kit.forgetRequests();
    // Closing the window fetches the cards again, since the prize is one, and returns to the menu,
    // which reads the activity anew.
    shop.btnCallback();
    EXPECT_FALSE(shop.rewardDialog());
    EXPECT_EQ(kit.asked("Card.getAll"), 1);
    EXPECT_EQ(kit.asked("User.activity"), 1);

    shop.cbConsumerGift();
    shop.cbGetConsumelist(1);
    EXPECT_TRUE(shop.networkDialog()) << "a goal still ahead is refused";
    shop.btnCallback();

    // A claim whose row is not in the list claims nothing and leaves the list as it is.
    shop.cbConsumerGift();
    kit.forgetRequests();
    // 3 is one past the last row, 42 is far beyond it and -1 lies before the first.
    for (const int index : {3, 42, -1})
        shop.cbGetConsumelist(index);
    EXPECT_EQ(kit.asked("Activity.consumeReward"), 0);
    EXPECT_FALSE(shop.rewardDialog());
    EXPECT_FALSE(shop.networkDialog());
    EXPECT_EQ(shop.activityList().rowCount(), 3);
    EXPECT_EQ(shop.activityList().position(), engine::Vec2(640, 0)) << "the list is not parked";
}

TEST(ShopActivities, AFailedClaimShowsTheNetworkDialogInPlaceOfAPrize) {
    ShopKit kit;
    ShopMain& shop = *kit.shop;
    kit.on("type=2", R"({"rc":0,"activity_consume":[
        {"id":11,"desc":"d","paidCoin":10,"prizeCard":"3_card","prizeCardNum":2,"prizeDesc":"x","currCoin":10,"reward":0},
        {"id":12,"desc":"d","paidCoin":310,"prizeCard":"3_card","prizeCardNum":1,"prizeDesc":"y","currCoin":10,"reward":2}]})");
    kit.on("Activity.getFirstChargeReward", R"({"rc":219,"msg":"claimed"})");
    shop.cbConsumerliBao();
    shop.cbGetConsumelistLiBao(0);
    EXPECT_FALSE(shop.rewardDialog());
    ASSERT_TRUE(shop.networkDialog());
    // The server's own code reaches the dialog.
    EXPECT_EQ(shop.networkDialog()->status(), 219);
    shop.btnCallbackLiBao();
    EXPECT_FALSE(shop.networkDialog());

    kit.on("Activity.getFirstChargeReward", R"({"rc":0})");
    shop.cbConsumerliBao();
    shop.cbGetConsumelistLiBao(0);
    ASSERT_TRUE(shop.rewardDialog());
    // A prize of more than one card adds its number and a unit text to the description, here x, 2
    // and arenaTip5. With a single card, as in the test before, the description stands alone.
    EXPECT_TRUE(holdsText(*shop.rewardDialog(), "shoptip28x2arenaTip5"));
    shop.btnCallbackLiBao();
    shop.cbConsumerliBao();
    // The claim succeeds as before, but this row's reward value is 2 instead of 0, and the window
    // shows another text.
    shop.cbGetConsumelistLiBao(1);
    ASSERT_TRUE(shop.rewardDialog());
    EXPECT_TRUE(holdsText(*shop.rewardDialog(), "shoptip29"));
    shop.btnCallbackLiBao();

    shop.cbConsumerliBao();
    kit.forgetRequests();
    // The list has rows 0 and 1, so 2 is the first index past its end.
    shop.cbGetConsumelistLiBao(2);
    EXPECT_EQ(kit.asked("Activity.getFirstChargeReward"), 0) << "no row 2, no claim";
    EXPECT_FALSE(shop.rewardDialog());
    EXPECT_FALSE(shop.networkDialog());
}

TEST(ShopActivities, LeavingTheTabTakesTheRewardWindowAndTheRefusalWithIt) {
    ShopKit kit;
    ShopMain& shop = *kit.shop;
    kit.on("type=1", R"({"rc":0,"activity_consume":[
        {"id":7,"desc":"d","paidCoin":100,"prizeCard":"3_card","prizeCardNum":1,"prizeDesc":"a","currCoin":150,"reward":0},
        {"id":8,"desc":"d","paidCoin":500,"prizeCard":"3_card","prizeCardNum":1,"prizeDesc":"b","currCoin":150,"reward":0}]})");
    shop.cbConsumerGift();
    shop.cbGetConsumelist(0);
    ASSERT_TRUE(shop.rewardDialog());
    shop.exit();
    EXPECT_FALSE(shop.rewardDialog()) << "its OK would open the shop's menu over the next tab";

    // The tab was left, so it has to be entered again before the second claim. That one is
    // refused, since 500 is above 150, and opens the network dialog instead of the reward window.
    shop.enter();
    shop.cbConsumerGift();
    shop.cbGetConsumelist(1);
    ASSERT_TRUE(shop.networkDialog());
    shop.exit();
    EXPECT_FALSE(shop.networkDialog());
}

TEST(ShopCoins, APlatformPaidOrderIsReportedOnEachTickUntilTheCoinsArrive) {
    ShopKit kit;
    ShopMain& shop = *kit.shop;
    kit.buy(2);
    JNIProxy::platformCallBack(std::string("order9"), jEventWeidaiPaid);
    kit.on("Payment.createWeiPaiOrder", R"({"rc":0,"status":0,"coin":50})");
    // Each tick reports the order with its id again, because status 0 leaves the balance at 50.
    kit.untilTick(2);
    EXPECT_EQ(kit.asked("Payment.createWeiPaiOrder"), 2);
    EXPECT_THAT(kit.lastPairsOf("Payment.createWeiPaiOrder"), testing::HasSubstr("order9"));
    kit.on("Payment.createWeiPaiOrder", R"({"rc":0,"status":1,"coin":80})");
    // Tick 3 sends the third report, whose reply brings 80 coins. Tick 4 sees the change and ends
    // the poll before sending another.
    kit.untilTick(4);
    EXPECT_EQ(kit.asked("Payment.createWeiPaiOrder"), 3) << "the tick after the coins changed sends nothing";
    EXPECT_FALSE(shop.isPayPolling());
    EXPECT_EQ(shop.coinBefore(), 80);
    EXPECT_TRUE(kit.bridge.texts(jCmdPaySuccessText).empty());
}

// After this event each tick asks, with no late notice in between, and the thirty-second still
// sends its request before it ends the poll. That makes 32 requests, against 30 after a success
// event.
TEST(ShopCoins, LeavingThePaymentScreenAsksForTheBalanceAtMost32Times) {
    ShopKit kit;
    ShopMain& shop = *kit.shop;
    kit.buy(2);
    ShopKit::report(jEventPayScreenLeft);
    kit.untilTick(31);
    EXPECT_TRUE(shop.isPayPolling());
    kit.untilTick(32);
    EXPECT_FALSE(shop.isPayPolling());
    EXPECT_EQ(kit.asked("Payment.getCoin"), 32);
    EXPECT_EQ(JNIProxy::pendingEvent().code, jTypeNOne);
}
