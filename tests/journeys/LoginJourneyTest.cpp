/*
 * Plays the login of a stocked and of a new account through touches on a running game, then checks
 * both what the screen shows and what the game's data holds. Each test builds its own Journey and
 * reads the scene and the player through MainScene::Inst() and CGameData::Inst(). The login goes
 * in a fixed order, from enterGame to logIn to the notices, and the tests that begin after it take
 * reachMainScreen instead. Waits stand between a touch and its check because the game moves on
 * only while the journey runs it.
 */
#include "tests/journeys/Journey.h"

#include "Main/CBottomPanel.h"
#include "Main/CTimerLayer.h"
#include "Main/CUsrInfoPanel.h"
#include "Main/MainScene.h"

#include "Login/NewbieLayer.h"
#include "Login/NickNameDlg.h"

#include "Common/TextNode.h"

#include "Data/CGameData.h"

#include "engine/Log.h"
#include "engine/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

using testing::HasSubstr;
using testing::Not;

TEST(LoginJourney, VeteranComesThroughTheNoticesToTheMainSceneWithALivePanel) {
    Journey journey("veteran");
    journey.enterGame();
    EXPECT_TRUE(journey.shows("noaccountlogin.png"));
    journey.logIn();

    MainScene& scene = *MainScene::Inst();
    ASSERT_TRUE(scene.noticeBoard());
    EXPECT_FALSE(scene.getBottomPanelIsEnableOrNot()) << "the bar waits for the notices";
    // The optional is asserted before it is read, since the comparison below dereferences it.
    const std::optional<std::string> realmNotice = journey.webView();
    ASSERT_TRUE(realmNotice);
    EXPECT_EQ(*realmNotice, CGameData::Inst()->getNoticeString());

    const int notices = journey.readNotices();
    // The realm's notice comes first and each entry of getWebInfoArr(false) adds one more, so two
    // entries make three notices to read.
    EXPECT_EQ(notices, 1 + static_cast<int>(CGameData::Inst()->getWebInfoArr(false).size()));
    EXPECT_FALSE(journey.webView());
    EXPECT_FALSE(scene.noticeBoard());
    EXPECT_TRUE(scene.getBottomPanelIsEnableOrNot());
    EXPECT_EQ(scene.currentScreen(), scene.screen(enBottomTab_Arena));
    EXPECT_TRUE(journey.shows(CGameData::Inst()->getUsrInfo()->username));
    EXPECT_FALSE(scene.loginLayer()) << "the login screen goes once logged in";

    // The panel keeps the server's clock going, a second a tick.
    const int before = CGameData::Inst()->getCurrentTime();
    journey.wait(5);
    // The clock counts whole seconds, and a tick may fall just inside or outside the wait, so a
    // gain of 4, 5 or 6 passes.
    EXPECT_NEAR(CGameData::Inst()->getCurrentTime() - before, 5, 1);

    // The bar switches tabs.
    ASSERT_TRUE(journey.tap("Shop"));
    EXPECT_EQ(scene.currentScreen(), scene.screen(enBottomTab_Shop));
}

// The parameter is the size of the surface. The test touches points in design coordinates, so each
// size also checks that these still land on the right items.
class NewAccountJourney : public testing::TestWithParam<engine::Size> {};

INSTANTIATE_TEST_SUITE_P(Screens, NewAccountJourney,
                         testing::Values(engine::Size{640, 960}, engine::Size{720, 1280}, engine::Size{1280, 720}));

TEST_P(NewAccountJourney, ChoosesKingdomAndNicknameAndIsWelcomed) {
    Journey journey("newcomer", GetParam());
    journey.enterGame();
    journey.logIn();
    EXPECT_TRUE(CGameData::Inst()->isNewbie());
    ASSERT_TRUE(journey.shows("Choose your kingdom"));

    ASSERT_TRUE(journey.tap("Shu"));
    journey.wait(1);
    ASSERT_TRUE(journey.shows("Will you march under this banner?"));
    // Refusing the first kingdom must leave the choice open. Shu is turned down and Wu taken, and
    // the country checked at the end shows that the second choice is the one that counted.
    ASSERT_TRUE(journey.tap("No"));
    journey.wait(1);
    EXPECT_FALSE(journey.shows("Will you march under this banner?"));
    ASSERT_TRUE(journey.tap("Wu"));
    journey.wait(1);
    journey.tapDesign({200, 163});
    journey.wait(1);
    ASSERT_TRUE(journey.shows("Who are you?"));

    // Too short a name is refused under the field.
    MainScene& scene = *MainScene::Inst();
    // The touch puts the cursor in the field, and twelve backspaces clear up to twelve letters of
    // a name already there. A letter left over would show in the final name.
    journey.tapDesign({300, 540});
    for (int letter = 0; letter < 12; ++letter)
        journey.drive().run("backspace");
    journey.drive().run("type Al");
    journey.tapDesign({320, 380});
    // The refusal must come from the game itself: no further dialog opens, the nickname dialog
    // stays and its tip is no longer blank.
    EXPECT_FALSE(scene.newbieLayer()->dialog());
    EXPECT_TRUE(scene.newbieLayer()->nicknameDialog());
    EXPECT_NE(scene.newbieLayer()->nicknameDialog()->tips()->string(), "");

    // The refused "Al" is still in the field, so typing "ice9" completes it to "Alice9", the name
    // expected below.
    journey.drive().run("type ice9");
    journey.tapDesign({320, 380});
    journey.wait(1);
    EXPECT_FALSE(scene.newbieLayer()) << "the tutorial start goes once the server has the kingdom";
    ASSERT_TRUE(journey.shows("firstlogindlg.png"));
    EXPECT_EQ(CGameData::Inst()->getUsrInfo()->username, "Alice9");
    // The game keeps Wu as country 2.
    EXPECT_EQ(CGameData::Inst()->getUsrInfo()->country, 2);

    ASSERT_TRUE(journey.tap("firstlogindlg.png"));
    journey.wait(1);
    EXPECT_FALSE(journey.shows("firstlogindlg.png"));
    EXPECT_EQ(scene.currentScreen(), scene.screen(enBottomTab_Arena));
}

TEST(LoginJourney, ANewHourFetchesTheConfigurationAndANewDayLogsInAgain) {
    Journey journey("veteran");
    journey.reachMainScreen();
    MainScene& scene = *MainScene::Inst();
    CTimerLayer& watcher = *scene.touchWatcher();

    // The first touch only notes the hour; the touch goes through to the bar.
    journey.tap("Army");
    EXPECT_EQ(scene.currentScreen(), scene.screen(enBottomTab_General));
    EXPECT_TRUE(watcher.isTouchEnabled());

    // Ten past ten: the touch is taken, the configuration fetched, and the watcher rests for 30 s.
    journey.drive().run("clock 2400");
    journey.tap("Shop");
    EXPECT_EQ(scene.currentScreen(), scene.screen(enBottomTab_General)) << "the touch that fetched is swallowed";
    EXPECT_FALSE(watcher.isTouchEnabled());
    journey.wait(1);
    EXPECT_TRUE(scene.getBottomPanelIsEnableOrNot());
    // The clock moves on by an hour while the watcher rests. A touch that it still compared would
    // be swallowed like the last one, so the Shop opening shows that the rest holds.
    journey.drive().run("clock 3600");
    journey.tap("Shop");
    EXPECT_EQ(scene.currentScreen(), scene.screen(enBottomTab_Shop)) << "no touch is compared while it rests";
    // A second of the rest has already gone by, so waiting its whole length again passes its end.
    journey.wait(CTimerLayer::kLockSeconds);
    EXPECT_TRUE(watcher.isTouchEnabled());

    // The next day: the login chain runs again and shows the realm's notice, which the first OK closes.
    journey.drive().run("clock 86400");
    journey.tap("Fight");
    EXPECT_FALSE(watcher.isTouchEnabled());
    journey.wait(1);
    ASSERT_TRUE(scene.noticeBoard());
    EXPECT_EQ(journey.webView(), CGameData::Inst()->getNoticeString());
    // The launch shows the realm's notice and the web entries after it; this renewed login shows
    // the realm's notice alone.
    EXPECT_EQ(journey.readNotices(), 1);
    EXPECT_TRUE(scene.getBottomPanelIsEnableOrNot());
    EXPECT_EQ(scene.currentScreen(), scene.screen(enBottomTab_Arena));
}

TEST(LoginJourney, NoLogLineHoldsTheAccountOrThePlatformSession) {
    if (aLoggedFolderHolds("veteran"))
        GTEST_SKIP() << "a folder that the log shows holds the name of the stocked account, which the server fixes";
    std::mutex mutex;
    std::vector<std::string> lines;
    Journey journey("veteran");
    engine::setLog(engine::LogPriority::Debug, [&](engine::LogPriority, std::string_view, std::string_view line) {
        const std::lock_guard lock(mutex);
        lines.emplace_back(line);
    });
    journey.reachMainScreen();
    const std::string account = engine::settings().getString("loginName");
    // An empty name is part of every line, so the search below would fail without telling
    // anything.
    ASSERT_FALSE(account.empty());
    // The sink takes the same mutex, which is not recursive, and the lock lasts to the end of the
    // test. Nothing below may therefore make this thread write to the log.
    const std::lock_guard lock(mutex);
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_THAT(line, Not(HasSubstr("veteran"))) << "the platform's session id";
        // The login name can be the same text as the player's id, which the game shows openly, so
        // it is looked for only in lines that speak of the login.
        if (line.find("uc id") != std::string::npos || line.find("loginName") != std::string::npos) {
            EXPECT_THAT(line, Not(HasSubstr(account)));
        }
    }
}

TEST(LoginJourney, AFullPackWarningShowsOnlyWhenTheBoxIsFull) {
    Journey journey("veteran");
    journey.reachMainScreen();
    MainScene& scene = *MainScene::Inst();
    // The check of the missing dialog means something only while the box has room, so that is made
    // sure of first.
    ASSERT_LT(CGameData::Inst()->getUserCards(true).size(), CGameData::Inst()->getUsrInfo()->max_card_num);
    scene.showFullPackDlg();
    EXPECT_FALSE(scene.warningDialog(0));
    EXPECT_TRUE(scene.getBottomPanelIsEnableOrNot()) << "no dialog, no locked bar";

    // The counterpart: this warning does open, at index 1, and locks the bar, which shows that the
    // free bar above was not just a bar that never locks.
    scene.showFullCostDlg();
    journey.wait(0.5);
    EXPECT_TRUE(scene.warningDialog(1));
    EXPECT_FALSE(scene.getBottomPanelIsEnableOrNot());
}
