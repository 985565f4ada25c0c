/*
 * Runs the main scene through its login chain, tutorial prompts, warnings, music, card title and
 * reset, judging it by the requests sent and the nodes on show. A login scripts the session, loads
 * the index, empties the request log and reports the login finished, which sets off a chain of
 * requests. A failing reply halts that chain under a network dialog, and the dialog's answer
 * resumes it. Replies have to be scripted before the step that sends the request, and the log has
 * to be emptied before a test compares what follows.
 */
#include "tests/Main/SceneFixture.h"

#include "Main/CBottomPanel.h"
#include "Main/CUsrInfoPanel.h"
#include "Main/MainScene.h"

#include "Login/CLoginLayer.h"
#include "Login/NewbieLayer.h"

#include "Cards/CGeneralLayer.h"
#include "Other/OtherMain.h"

#include "Common/CListLayer.h"
#include "Common/CommDlg.h"
#include "Common/Dialog1.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/Results.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"

#include "engine/Audio.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

struct MainSceneTest : SceneFixture, testing::Test {
    MainSceneTest() {
        CGameData::Inst()->Setnet(server.url());
        auto scene = engine::make<engine::Scene>();
        main = scene->addChild(engine::Ref<MainScene>(MainScene::Inst()));
        engine::stage().replaceScene(scene);
        runFor(0.1);
    }

    /// The session is granted, and the main scene runs its login chain.
    void logIn(const std::string& session = R"({"rc":0,"session":"S1","newbie":false})") {
        server.on("User.getSession", session);
        CGameData::Inst()->requestIndex();
        // Called for its side effect: reading the log empties it, so a test's next `methods()`
        // begins with what `loginFinished()` sent.
        methods();
        main->loginFinished();
        runFor(0.3);
    }

    engine::Ref<MainScene> main;
};

} // namespace

TEST_F(MainSceneTest, AFailedGameLoginStopsTheChainAndAnyAnswerSendsItAgain) {
    server.on("Scene.init", R"({"rc":500,"msg":"busy"})");
    logIn();
    EXPECT_THAT(methods(), ElementsAre("Scene.init"));
    ASSERT_TRUE(main->networkDialog());
    EXPECT_EQ(main->networkDialog()->status(), 500);

    server.on("Scene.init", R"({"rc":0})");
    // Even an answer that declines the retry sends the failed request again.
    main->cbCommDlg(CommDlgRet{.retry = false});
    runFor(0.2);
    // The exact order matters here: the list starts again at Scene.init, and two methods are each
    // sent twice in a row.
    EXPECT_THAT(methods(),
                ElementsAre("Scene.init", "Activity.getActivity", "Activity.getLoginReward", "Activity.getLoginReward",
                            "Config.get", "Friend.getRequest", "Friend.getRequest", "Activity.getLoginNotice"));
    EXPECT_TRUE(main->noticeBoard());
    EXPECT_EQ(phone.webViewType, 1);
}

TEST_F(MainSceneTest, AFailedConfigurationIsShownRatherThanHiddenByTheFriendRequests) {
    server.on("Config.get", R"({"rc":500,"msg":"busy"})");
    logIn();
    const std::vector<std::string> sent = methods();
    EXPECT_THAT(sent, Contains("Config.get"));
    // The chain must stop at the failed request; a later request could otherwise take the error
    // off the screen.
    EXPECT_THAT(sent, Not(Contains("Friend.getRequest")));
    ASSERT_TRUE(main->networkDialog());
    EXPECT_EQ(main->networkDialog()->status(), 500);

    server.on("Config.get", R"({"rc":0})");
    main->cbCommDlg(CommDlgRet{.retry = false});
    runFor(0.2);
    EXPECT_THAT(methods(), Contains("Friend.getRequest"));
    EXPECT_TRUE(main->noticeBoard());
}

TEST_F(MainSceneTest, ARetrySendsTheFailedRequestThenOnlyWhatWaitedForIt) {
    // One row: the session to log in with, the request that fails, and everything the retry may
    // send. `reLogin` makes the failure strike a second game login instead of the first.
    struct Case {
        const char* name;
        std::string session;
        bool reLogin;
        const char* failing;
        std::vector<std::string> afterRetry;
    };
    const std::string returning = R"({"rc":0,"session":"S1","newbie":false})";
    // Each list begins with the failed request, not with the start of the chain. When the login
    // reward fails, for example, Scene.init and Activity.getActivity are not sent again. After a
    // new day's game login the list goes from Activity.getActivity straight to Config.get, with no
    // login reward between them.
    const std::vector<Case> cases{
        {"a tutorial player's configuration",
         R"({"rc":0,"session":"S1","newbie":true,"newbie_step":7})",
         false,
         "Config.get",
         {"Config.get", "User.setNewbie"}},
        {"a returning player's login reward",
         returning,
         false,
         "Activity.getLoginReward",
         {"Activity.getLoginReward", "Activity.getLoginReward", "Config.get", "Friend.getRequest", "Friend.getRequest",
          "Activity.getLoginNotice"}},
        {"a new day's game login",
         returning,
         true,
         "Scene.init",
         {"Scene.init", "Activity.getActivity", "Config.get", "Friend.getRequest", "Friend.getRequest",
          "Activity.getLoginNotice"}},
    };
    for (const Case& expected : cases) {
        server.forget();
        // A row about a second game login needs a first one that succeeds, so it logs in before
        // the failure is scripted. The other rows script the failure first and meet it during
        // `logIn()`.
        if (expected.reLogin)
            logIn(expected.session);
        server.on(expected.failing, R"({"rc":500,"msg":"busy"})");
        if (expected.reLogin) {
            main->reLogin();
            runFor(0.1);
        } else {
            logIn(expected.session);
        }
        ASSERT_TRUE(main->networkDialog()) << expected.name;
        ASSERT_EQ(main->networkDialog()->status(), 500) << expected.name;
        // Drops the requests made up to the failure, leaving the next `methods()` with the retry's
        // own.
        methods();

        server.on(expected.failing, R"({"rc":0})");
        main->cbCommDlg(CommDlgRet{.retry = true});
        runFor(0.2);
        EXPECT_EQ(methods(), expected.afterRetry) << expected.name;
        // The rows share one scene, so a welcome prompt left standing would carry over into the
        // next row.
        main->removeChildByTag(MainScene::kWelcomeTag);
    }
}

TEST_F(MainSceneTest, TheTutorialStepDecidesWhatATutorialPlayerSeesFirst) {
    struct Case {
        int step;
        int promptTag;
    };
    for (const Case& expected : {Case{1, MainScene::kWelcomeTag}, Case{4, MainScene::kGachaPromptTag},
                                 Case{5, MainScene::kGeneralsPromptTag}}) {
        // The step completes the JSON text: for step 4 the reply ends in "newbie_step":4}.
        logIn(R"({"rc":0,"session":"S1","newbie":true,"newbie_step":)" + std::to_string(expected.step) + "}");
        EXPECT_THAT(methods(), ElementsAre("Config.get", "User.setNewbie")) << expected.step;
        EXPECT_TRUE(main->childByTag(expected.promptTag)) << expected.step;
        EXPECT_FALSE(main->loginLayer());
        // Several children can carry one tag, so removal repeats until none is found.
        while (main->childByTag(expected.promptTag))
            main->removeChildByTag(expected.promptTag);
    }
}

TEST_F(MainSceneTest, AtTheDrawStepOnlyTheDrawButtonSwitches) {
    logIn(R"({"rc":0,"session":"S1","newbie":true,"newbie_step":4})");
    ASSERT_TRUE(main->childByTag(MainScene::kGachaPromptTag));
    EXPECT_FALSE(main->getBottomPanelIsEnableOrNot());

    // Taking the prompt away first proves that `newbieFightEnd()` puts up a new one.
    main->removeChildByTag(MainScene::kGachaPromptTag);
    main->newbieFightEnd();
    auto* prompt = main->childByTag(MainScene::kGachaPromptTag);
    ASSERT_TRUE(prompt);
    main->cbBottomPanel({.tab = enBottomTab_Shop});
    // The refused tab is still recorded as the last one pressed; only the screen stays as it was.
    EXPECT_EQ(main->lastTab(), enBottomTab_Shop);
    EXPECT_NE(main->currentScreen(), main->screen(enBottomTab_Shop));

    main->cbBottomPanel({.tab = enBottomTab_Gacha});
    EXPECT_EQ(main->currentScreen(), main->screen(enBottomTab_Gacha));
    EXPECT_FALSE(main->childByTag(MainScene::kArrowTag));
}

TEST_F(MainSceneTest, TheMusicSwitchesOnlyToANewTrackAndRemembersItWhileOff) {
    CGameData::Inst()->setMusicValue(true);
    main->switchBgMusic(1);
    EXPECT_EQ(engine::audio().playingMusic(), "battle.mp3");
    // Stopping the music behind the scene's back makes a restart audible: if the second call
    // started the track again, `playingMusic()` would no longer be empty.
    engine::audio().stopMusic();
    main->switchBgMusic(1);
    EXPECT_FALSE(engine::audio().playingMusic()) << "the same track is not started again";

    CGameData::Inst()->setMusicValue(false);
    main->switchBgMusic(2);
    EXPECT_FALSE(engine::audio().playingMusic());
    CGameData::Inst()->setMusicValue(true);
    // Track 2 was remembered while music was off, so asking for it again counts as no change and
    // starts nothing, even with music back on.
    main->switchBgMusic(2);
    EXPECT_FALSE(engine::audio().playingMusic());
    EXPECT_EQ(main->getBackMusic(), 2);
}

TEST_F(MainSceneTest, TheCardTitleCentresItsStarsAndGoesWithNumberZero) {
    main->setTitle(12, 3, "Guan Yu", 2);
    std::vector<float> stars;
    float width = 0;
    for (const auto& child : main->children())
        if (child->tag() == MainScene::kCardTitleTag && child->position().y == 715) {
            stars.push_back(child->position().x);
            width = child->contentSize().width;
        }
    ASSERT_EQ(stars.size(), 3U);
    // Three stars stand one star width apart around the middle at 320; with a width of 40 they
    // would be at 280, 320 and 360.
    EXPECT_THAT(stars, ElementsAre(320 - width, 320, 320 + width));
    main->setTitle(0, 0, "", 0);
    EXPECT_FALSE(main->childByTag(MainScene::kCardTitleTag));
}

TEST_F(MainSceneTest, ALongCardNameOnTheTitleStaysClearOfTheCardsNumber) {
    // Twelve letters of the widest kind and a number of three digits, drawn with the game's font.
    const std::string name = "Azure Dragon";
    main->setTitle(160, 5, name, 2);
    engine::DrawList list;
    engine::stage().collect(list);
    float numberRight = 0;
    float nameLeft = 0;
    // Measures what is really drawn: the rightmost edge of the number's two texts and the leftmost
    // edge of the name. Several quads can carry the same text, hence the maximum and minimum.
    for (const engine::Quad& quad : list.quads()) {
        if (quad.text == "No" || quad.text == "160")
            numberRight = std::max(numberRight, quad.bounds().right());
        if (quad.text == name)
            nameLeft = nameLeft == 0 ? quad.bounds().origin.x : std::min(nameLeft, quad.bounds().origin.x);
    }
    // Both edges still at zero would mean the texts were never drawn, and the comparison would say
    // nothing.
    ASSERT_GT(numberRight, 0);
    ASSERT_GT(nameLeft, 0);
    EXPECT_GT(nameLeft, numberRight);
    main->setTitle(0, 0, "", 0);
}

TEST_F(MainSceneTest, WarningAnswersLeadToTheirScreens) {
    // One row: the warning to show, its number for `warningDialog()`, the choice to answer with,
    // and the state that answer must lead to.
    struct Case {
        void (MainScene::*show)();
        int warning;
        int choice;
        int screen;
        /// What the generals tab shows then, and the request it is waiting for.
        GeneralScreenType generals;
        GeneralRequestPhase phase;
    };
    // The rows run in order on one scene and build on each other. The row with choice 11 goes to
    // the shop and expects the generals tab to show Sell, which is where the row before it left
    // that tab.
    const std::vector<Case> cases{
        {&MainScene::showFullCostDlg, 1, 111, enBottomTab_General, GeneralScreenType_Team, GeneralRequestPhase_None},
        {&MainScene::showFoodInTeam, 2, 2012, enBottomTab_General, GeneralScreenType_Team, GeneralRequestPhase_None},
        {&MainScene::showFoodUpThreeStars, 3, 2014, enBottomTab_General, GeneralScreenType_Team,
         GeneralRequestPhase_None},
        {&MainScene::showFullPackDlg, 0, 12, enBottomTab_General, GeneralScreenType_PwUpBasePick,
         GeneralRequestPhase_None},
        {&MainScene::showFullPackDlg, 0, 13, enBottomTab_General, GeneralScreenType_Sell, GeneralRequestPhase_None},
        {&MainScene::showFullPackDlg, 0, 11, enBottomTab_Shop, GeneralScreenType_Sell, GeneralRequestPhase_None},
        {&MainScene::showFoodUpThreeStars, 3, Dialog2::kOkChoice, enBottomTab_General, GeneralScreenType_Sell,
         GeneralRequestPhase_PwUp},
    };
    // A box of no room is always full.
    server.on("Scene.init", R"({"rc":0,"user_info":{"max_card_num":0}})");
    logIn();
    // The generals tab is the same object for all rows, so it is looked up once, and the cast
    // confirms its type.
    const auto* general = dynamic_cast<CGeneralLayer*>(main->screen(enBottomTab_General));
    ASSERT_TRUE(general);
    for (const Case& expected : cases) {
        (main.get()->*expected.show)();
        EXPECT_FALSE(main->getBottomPanelIsEnableOrNot()) << expected.choice;
        ASSERT_TRUE(main->warningDialog(expected.warning)) << expected.choice;
        // Answers through the callback, without touching the dialog, which must then be gone.
        main->dl2CallBack({.ok = true, .choice = expected.choice});
        EXPECT_FALSE(main->warningDialog(expected.warning)) << expected.choice;
        EXPECT_EQ(main->currentScreen(), main->screen(expected.screen)) << expected.choice;
        EXPECT_EQ(general->screenType(), expected.generals) << expected.choice;
        EXPECT_EQ(general->requestPhase(), expected.phase) << expected.choice;
        // The bottom panel is checked only where no request is waiting; the last row ends in the
        // middle of one.
        if (expected.phase == GeneralRequestPhase_None) {
            EXPECT_TRUE(main->getBottomPanelIsEnableOrNot()) << expected.choice;
        }
    }
}

TEST_F(MainSceneTest, AWarningsAnswerPutsTheScreenBelowOutOfSightWithoutLeavingItAgain) {
    main->gotoOtherMain();
    // Gives the list time to reach its place before its position is taken as the reference.
    runFor(0.6);
    auto* other = dynamic_cast<OtherMain*>(main->screen(enBottomTab_Other));
    ASSERT_TRUE(other);
    const engine::Vec2 listAt = other->menuList().position();
    ASSERT_EQ(listAt, engine::Vec2(0, 0));

    main->showFullCostDlg();
    main->dl2CallBack({.ok = true, .choice = 111});
    EXPECT_EQ(main->currentScreen(), main->screen(enBottomTab_General));
    EXPECT_EQ(other->menuList().position(), listAt) << "the other tab got no exit()";
    // Being covered is not enough: the screen has to stand at the parking position, since it was
    // never told to leave.
    EXPECT_EQ(other->position(), kParkedPos) << "nor does it show under the generals tab";

    main->gotoOtherMain();
    EXPECT_EQ(other->position(), engine::Vec2(0, 0));
}

TEST_F(MainSceneTest, TheConnectingDialogIsShownOnce) {
    main->showConnectDialog(true);
    CommDlg* first = main->networkDialog();
    main->showConnectDialog(true);
    // A second request to show the dialog neither replaces it nor counts, so a single `false`
    // closes it.
    EXPECT_EQ(main->networkDialog(), first);
    main->showConnectDialog(false);
    EXPECT_FALSE(main->networkDialog());
}

TEST_F(MainSceneTest, ResetBringsBackAFreshLoginScreenWithThePanelsAway) {
    logIn();
    ASSERT_TRUE(main->noticeBoard());
    EXPECT_FALSE(main->loginLayer());

    main->reset();
    runFor(0.32);
    ASSERT_TRUE(main->loginLayer());
    // The cast brings both sides to the same base class pointer before they are compared.
    EXPECT_EQ(main->currentScreen(), static_cast<CUiLayerBase*>(main->loginLayer()));
    EXPECT_TRUE(main->newbieLayer());
    EXPECT_EQ(main->userPanel()->position(), engine::Vec2(0, 570));
    EXPECT_EQ(main->bottomPanel()->position(), engine::Vec2(0, -457));
    // The layer exists sooner than its button, which needs this further time to appear.
    runFor(1.1);
    EXPECT_TRUE(main->loginLayer()->loginButton()) << "the new login screen offers its button";
}

TEST_F(MainSceneTest, TheServersMessageShowsInADialogThatItsButtonCloses) {
    // The message comes with a successful reply, so it is not shown as a network failure.
    server.on("Config.get", R"({"rc":0,"msg":"Welcome back"})");
    CGameData::Inst()->cfgRequest();
    main->showMsg();
    const auto isDialog = [](const engine::Ref<engine::Node>& child) {
        return dynamic_cast<Dialog1*>(child.get()) != nullptr;
    };
    const auto& children = main->children();
    const auto dialog = std::find_if(children.begin(), children.end(), isDialog);
    ASSERT_NE(dialog, children.end());
    runFor(0.3);
    // The button stands below the dialog's middle, which is the design's.
    engine::input().touchDown({320, 418});
    // A frame has to run between touch and release for the button to see both.
    runFor(0.02);
    engine::input().touchUp({320, 418});
    runFor(0.02);
    // Searches from the beginning again, because closing the dialog changes the child list and the
    // earlier iterator may no longer be valid.
    EXPECT_EQ(std::find_if(main->children().begin(), main->children().end(), isDialog), main->children().end());
}

struct MainSceneRetryTest : MainSceneTest, testing::WithParamInterface<RetryableFailure> {};

INSTANTIATE_TEST_SUITE_P(Failures, MainSceneRetryTest, testing::ValuesIn(kRetryableFailures), retryableFailureName);

TEST_P(MainSceneRetryTest, TheDialogsButtonGoesOnWithTheLoginChainOnTheChosenRealm) {
    // The realm is chosen before the login, so the failing request already goes to it and the
    // retry has to stay there.
    onSecondRealm();
    server.on("Scene.init", GetParam().reply);
    logIn();
    ASSERT_TRUE(main->networkDialog());
    EXPECT_TRUE(main->networkDialog()->offersRetry());
    EXPECT_EQ(main->networkDialog()->message(), localized(GetParam().shown));
    server.takeRequests();

    server.on("Scene.init", R"({"rc":0})");
    press(*main->networkDialog(), CommDlg::kRetryTag);
    runFor(0.2);
    const std::vector<std::string> sent = gameRequests();
    EXPECT_THAT(sent, Contains("/second Scene.init"));
    EXPECT_THAT(sent, Contains("/second Activity.getLoginNotice"));
    // `Each` also accepts an empty list, so the two checks above are what prove that requests were
    // sent at all.
    EXPECT_THAT(sent, testing::Each(testing::StartsWith("/second ")));
}
