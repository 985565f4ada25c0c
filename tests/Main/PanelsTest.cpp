/*
 * Drives the player panel and the bottom bar with scripted server replies. `serve` scripts a
 * configuration and a player and then requests both, so the data is in the CGameData store before
 * a panel is asked to show it. Time moves in two ways: `runFor` plays frames, and `addServerNow`
 * shifts the store's clock at once, after which a second of frames lets the panel catch up. The
 * tests compare what the panels then show with values worked out from the reply.
 */
#include "tests/Main/SceneFixture.h"

#include "Main/CBottomPanel.h"
#include "Main/CUsrInfoPanel.h"

#include "Common/ActNumTTF.h"
#include "Common/TextNode.h"

#include "Data/CGameData.h"

#include "engine/Sprite.h"
#include "engine/Stage.h"

#include <gtest/gtest.h>

namespace {

constexpr int kNow = 1'800'000'000;

struct PanelsTest : SceneFixture, testing::Test {
    PanelsTest() {
        CGameData::Inst()->Setnet(server.url());
        scene = engine::make<engine::Scene>();
        engine::stage().replaceScene(scene);
        runFor(0.02);
    }

    /// A reply that carries the player, with a stamina point every five minutes.
    void serve(const std::string& player, int pointsPerDraw = 200) {
        server.on("Config.get", R"({"rc":0,"common":{"stamina_recover_time":5,"gacha_cost_pt":)" +
                                    std::to_string(pointsPerDraw) + "}}");
        // `player` is spliced in after a comma as bare JSON members, so it needs at least one pair
        // and no comma at its end.
        server.on("Friend.getRequest", R"({"rc":0,"server_now":)" + std::to_string(kNow) +
                                           R"(,"user_info":{"username":"Ann",)" + player + "}}");
        CGameData::Inst()->cfgRequest();
        CGameData::Inst()->reqlistRequest();
    }

    engine::Ref<engine::Scene> scene;
};

} // namespace

TEST_F(PanelsTest, StaminaCountsOnTheDeviceBetweenReplies) {
    // The update time lies 70 seconds behind the server's clock, so 300 - 70 = 230 seconds are
    // left to the next point.
    serve(R"("stamina":10,"max_stamina":20,"stamina_upd_time":)" + std::to_string(kNow - 70));
    auto panel = scene->addChild(engine::make<CUsrInfoPanel>());
    panel->showData();
    runFor(1.01);
    EXPECT_EQ(panel->localStamina(), 10);
    EXPECT_FLOAT_EQ(panel->countdown(), 230);
    EXPECT_TRUE(panel->countdownLabel()->isVisible());

    runFor(230);
    EXPECT_EQ(panel->localStamina(), 11);
    EXPECT_NEAR(panel->countdown(), 300, 1);
    EXPECT_EQ(CGameData::Inst()->getLocalStamina(), 11);

    // The clock jumped by a reply: every point due is counted, up to the maximum.
    CGameData::Inst()->addServerNow(900);
    runFor(1);
    EXPECT_EQ(panel->localStamina(), 11 + 4);
    // An hour is worth 3600 / 300 = 12 points, and 15 + 12 = 27 is cut to the maximum of 20; with
    // nothing left to wait for, the countdown goes.
    CGameData::Inst()->addServerNow(3600);
    runFor(1);
    EXPECT_EQ(panel->localStamina(), 20);
    EXPECT_FALSE(panel->countdownLabel()->isVisible());
}

TEST_F(PanelsTest, StaminaTimesAtTheEndsOfTheRangeKeepTheCountdownInRange) {
    struct Case {
        const char* updated;
        int clockJump;
    };
    // In the first row the time since the update leaves the range of a 32-bit int: 1'800'000'000 +
    // 2'147'483'648 is about 3.9 billion even before the clock jumps. In the second the update
    // lies over 1.3 billion seconds ahead.
    for (const Case& row : {Case{"-2147483648", 1'000'000'000}, Case{"2147483647", -1'000'000'000}}) {
        serve(R"("stamina":10,"max_stamina":20,"stamina_upd_time":)" + std::string(row.updated));
        auto panel = scene->addChild(engine::make<CUsrInfoPanel>());
        panel->showData();
        CGameData::Inst()->addServerNow(row.clockJump);
        runFor(1.01);
        // Up to a point's time past the next point, as for any update time ahead of the clock.
        EXPECT_GT(panel->countdown(), 0) << row.updated;
        EXPECT_LE(panel->countdown(), 2 * 300) << row.updated;
        EXPECT_LE(panel->localStamina(), 20) << row.updated;
        // Without this the first row's panel would go on counting in the second row's frames.
        panel->removeFromParent();
    }
}

TEST_F(PanelsTest, ExpAtTheEndOfTheRangeFillsTheBarWithoutOverflowing) {
    // Experience far above the 5400 needed must stop at a full bar, a scale of 1, and not stretch
    // it by the ratio.
    serve(R"("stamina":20,"max_stamina":20,"this_lv_now_exp":2147483647,"next_lv_need_exp":5400)");
    auto panel = scene->addChild(engine::make<CUsrInfoPanel>());
    panel->showData();
    runFor(2);
    EXPECT_EQ(panel->localStamina(), 20);
    const engine::Sprite* bar = nullptr;
    for (const auto& child : panel->children())
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            sprite && sprite->picture().name == "user_exp bar.png")
            bar = sprite;
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->scaleX(), 1);
}

TEST_F(PanelsTest, AFullStaminaHidesTheCountdownWhileTheClockGoesOn) {
    serve(R"("stamina":20,"max_stamina":20,"stamina_upd_time":)" + std::to_string(kNow));
    auto panel = scene->addChild(engine::make<CUsrInfoPanel>());
    panel->showData();
    runFor(3.01);
    EXPECT_FALSE(panel->countdownLabel()->isVisible());
    EXPECT_EQ(panel->localStamina(), 20);
    EXPECT_EQ(CGameData::Inst()->getCurrentTime(), kNow + 3);
    EXPECT_EQ(panel->staminaNumber()->shownValue(), 20);
}

TEST_F(PanelsTest, AZeroMaximumOrRecoveryTimeCountsNothing) {
    server.on("Config.get", R"({"rc":0,"common":{"stamina_recover_time":0}})");
    CGameData::Inst()->cfgRequest();
    server.on("Friend.getRequest", R"({"rc":0,"server_now":1,"user_info":{"stamina":0,"max_stamina":0}})");
    CGameData::Inst()->reqlistRequest();
    auto panel = scene->addChild(engine::make<CUsrInfoPanel>());
    panel->showData();
    runFor(5);
    EXPECT_EQ(panel->localStamina(), 0);
}

TEST_F(PanelsTest, TheDrawBadgeCountsTheDrawsThatTheFriendPointsPayFor) {
    struct Case {
        int points;
        int price;
        const char* badge;
    };
    // Whole draws count: 250 / 200 gives 1, 2000 / 200 gives 10, which shows as N, and 150 / 200
    // gives none. A price of 0 must give no badge either, not a division by zero.
    for (const Case& expected :
         {Case{250, 200, "1"}, Case{2000, 200, "N"}, Case{150, 200, nullptr}, Case{250, 0, nullptr}}) {
        serve(R"("gacha_pt":)" + std::to_string(expected.points), expected.price);
        CBottomPanel bar([](const CBottomPanelRet&) {});
        bar.showTips();
        if (!expected.badge) {
            EXPECT_FALSE(bar.gachaBadge()) << expected.points << "/" << expected.price;
            // A row without a badge has a null text, which must not reach the string comparison
            // below.
            continue;
        }
        ASSERT_TRUE(bar.gachaBadge());
        auto* label = dynamic_cast<TextNode*>(bar.gachaBadge()->children().front().get());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->string(), expected.badge);
    }
}

TEST_F(PanelsTest, ADisabledBarSendsNoPress) {
    int presses = 0;
    auto bar = scene->addChild(engine::make<CBottomPanel>([&](const CBottomPanelRet&) { ++presses; }));
    bar->menuCallback(3);
    bar->setEnable(false);
    bar->menuCallback(3);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(bar->childByTag(CBottomPanel::kDimTag)->opacity(), 128);
}

TEST_F(PanelsTest, TheBarCanSlideItsButtonsAwayAndShowTheServersMessage) {
    server.on("Friend.getRequest", R"({"rc":500,"msg":"Realm closed tonight"})");
    CGameData::Inst()->reqlistRequest();
    auto bar = scene->addChild(engine::make<CBottomPanel>([](const CBottomPanelRet&) {}));
    bar->switchMenu();
    runFor(0.32);
    ASSERT_TRUE(bar->button(0));
    // The slide moves the node that holds the buttons, so the parent's position tells, not the
    // button's own.
    EXPECT_EQ(bar->button(0)->parent()->position(), engine::Vec2(0, -457));

    bar->showUid();
    // A second call must leave the line in place with the same text, neither removing it nor
    // adding to it.
    bar->showUid();
    ASSERT_TRUE(bar->errorLine());
    EXPECT_EQ(bar->errorLine()->string(), "Realm closed tonight");
    EXPECT_EQ(bar->errorLine()->position(), engine::Vec2(10, 124));
}
