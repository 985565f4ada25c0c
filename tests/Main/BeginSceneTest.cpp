/*
 * Follows the start scene from loading the realms and the language bag to the main scene, with a
 * fake server that answers, fails or recovers on cue. The scene loads in steps; if the last one
 * finds something missing, a CommDlg appears, which searches for the servers itself as it is made.
 * The test then presses its button and checks whether the game goes on, on which realm and after
 * which requests. CGameData and its realm list outlast a test, so tests that need an empty list
 * call forgetRealms first. Other tests cover the screen fit and the account kept for each realm.
 */
#include "tests/Main/SceneFixture.h"

#include "Main/BeginScene.h"
#include "Main/MainScene.h"
#include "Main/RealmSelect.h"
#include "Main/ScreenFit.h"

#include "Data/CGameData.h"
#include "Data/ServerSettings.h"

#include "Common/CommDlg.h"
#include "Common/ZVUtil.h"

#include "engine/Layer.h"
#include "engine/Settings.h"
#include "engine/Stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

using testing::Contains;
using testing::Not;

namespace {

struct BeginSceneTest : SceneFixture, testing::Test {
    /// The start scene, built and entered.
    BeginScene& start() {
        engine::stage().replaceScene(BeginScene::scene());
        runFor(0.1);
        // The unchecked cast relies on the start scene being the first child of the scene that
        // BeginScene::scene() builds.
        return *static_cast<BeginScene*>(engine::stage().runningScene()->children().front().get());
    }

    // False for a scene without children too, so it can be asked at any moment while a scene is
    // running.
    bool mainSceneRuns() {
        const auto& shown = engine::stage().runningScene()->children();
        return !shown.empty() && dynamic_cast<MainScene*>(shown.front().get());
    }

    // Looks at direct children only and gives null when no dialog is up. The pointer is borrowed
    // from the scene, so the tests ask again after each press instead of keeping it.
    CommDlg* dialogOf(engine::Node& scene) {
        for (const auto& child : scene.children())
            if (auto* dialog = dynamic_cast<CommDlg*>(child.get()))
                return dialog;
        return nullptr;
    }
};

struct Band {
    engine::Color color;
    engine::Vec2 at;
    engine::Size size;
};

// Collects the bands in child order, with positions and sizes in the layer's own units, before its
// scale is applied.
std::vector<Band> bandsOf(const engine::Node& layer) {
    std::vector<Band> bands;
    for (const auto& child : layer.children())
        if (const auto* band = dynamic_cast<const engine::ColorLayer*>(child.get()))
            bands.push_back({band->color(), band->position(), band->contentSize()});
    return bands;
}

/// A reply whose connection closes halfway: a transport failure.
FakeServer::Reply brokenOff() {
    return {R"({"rc":0,"servers":[]})", 200, FakeServer::Delivery::BrokenOff};
}

/// The store keeps the realm list of an earlier start: an empty list takes its place.
void forgetRealms(FakeServer& server) {
    // Old replies go first so that only the empty list can answer; the second forget below leaves
    // the server bare for the replies of the calling test.
    server.forget();
    server.on("ServerUrl1.php", R"({"servers":[]})");
    CGameData::Inst()->reqRealmInfo();
    server.forget();
}

} // namespace

TEST_F(BeginSceneTest, TheDesignFitsTheScreenWithBandsOnTheSpareSides) {
    // The bands are checked where they fall on the screen, in pixels: each must cover its whole spare side.
    struct Case {
        engine::Size screen;
        float scale;
        engine::Vec2 at;
        engine::Color band;
        std::vector<engine::Rect> covered;
    };
    // The design is 640 by 960 and takes the smaller of the two ratios. For 720 by 1280 these are
    // 1.125 and 1.333: at 1.125 the design is 1080 high, which leaves 200 pixels, 100 at each end.
    // Bands are white above and below, black at the sides. An exact fit still has two bands, whose
    // sides to cover have no width.
    const std::vector<Case> cases{
        {{720, 1280}, 1.125F, {0, 100}, engine::kWhite, {{{0, 0}, {720, 100}}, {{0, 1180}, {720, 100}}}},
        {{1280, 720}, 0.75F, {400, 0}, engine::kBlack, {{{0, 0}, {400, 720}}, {{880, 0}, {400, 720}}}},
        {{1024, 768}, 0.8F, {256, 0}, engine::kBlack, {{{0, 0}, {256, 768}}, {{768, 0}, {256, 768}}}},
        {{480, 800}, 0.75F, {0, 40}, engine::kWhite, {{{0, 0}, {480, 40}}, {{0, 760}, {480, 40}}}},
        {{640, 960}, 1, {0, 0}, engine::kBlack, {{{0, 0}, {0, 960}}, {{640, 0}, {0, 960}}}},
    };
    for (const Case& expected : cases) {
        phone.screen = expected.screen;
        auto layer = engine::make<engine::Layer>();
        fitToScreen(*layer);
        EXPECT_FLOAT_EQ(layer->scaleX(), expected.scale) << expected.screen.width;
        EXPECT_EQ(layer->position(), expected.at) << expected.screen.width;
        const std::vector<Band> bands = bandsOf(*layer);
        ASSERT_EQ(bands.size(), 2U);
        for (std::size_t index = 0; index < bands.size(); ++index) {
            EXPECT_EQ(bands[index].color, expected.band);
            // Turns a band's place into pixels: with scale 1.125 and the layer at 100, a band
            // starting at about -88.9 begins at pixel 0.
            const engine::Vec2 corner = layer->position() + bands[index].at * expected.scale;
            const engine::Rect drawn{
                corner, {bands[index].size.width * expected.scale, bands[index].size.height * expected.scale}};
            const engine::Rect& side = expected.covered[index];
            constexpr float kPixel = 0.01F;
            // The four checks are one-sided: a band may reach past its side of the screen but may
            // not fall short by more than a hundredth of a pixel.
            EXPECT_LE(drawn.origin.x, side.origin.x + kPixel) << expected.screen.width << " band " << index;
            EXPECT_LE(drawn.origin.y, side.origin.y + kPixel) << expected.screen.width << " band " << index;
            EXPECT_GE(drawn.right(), side.right() - kPixel) << expected.screen.width << " band " << index;
            EXPECT_GE(drawn.top(), side.top() - kPixel) << expected.screen.width << " band " << index;
        }
    }
}

TEST_F(BeginSceneTest, ANewerBagIsFetchedAndItsVersionKept) {
    serveStartUp("2.1");
    // Older than the 2.1 the server announces, which is what makes the scene fetch the bag.
    engine::settings().setString("language_version", "2.0");
    start();
    EXPECT_THAT(methods(), Contains("Config.language"));
    EXPECT_EQ(engine::settings().getString("language_version"), "2.1");
}

// The version may be stored only once its bag has arrived. Stored too early, it would make the
// next start take the old bag for the new one and skip the download.
TEST_F(BeginSceneTest, AFailedBagDownloadKeepsTheOldVersionUntilADownloadSucceeds) {
    serveStartUp("2.1");
    // The realms are known, so that the downloads reach the server and fail there.
    CGameData::Inst()->reqRealmInfo();
    engine::settings().setString("language_version", "2.0");
    server.on("Config.language", FakeServer::Reply{"<html>busy</html>", 503});
    BeginScene& scene = start();
    EXPECT_THAT(methods(), Contains("Config.language"));
    EXPECT_EQ(engine::settings().getString("language_version"), "2.0");

    scene.cbEnterGame();
    // Long enough for the loading to run through its last step, where the failed download brings
    // up the dialog.
    runFor(1.5);
    ASSERT_TRUE(dialogOf(scene));
    EXPECT_EQ(engine::settings().getString("language_version"), "2.0");

    // The dialog has already failed by now, so it is the press that fetches the bag, stores 2.1
    // and enters the game.
    server.on("Config.language", R"({"rc":0,"sureTip":"OK"})");
    scene.cb1CommDlg({});
    runFor(0.1);
    EXPECT_EQ(engine::settings().getString("language_version"), "2.1");
    EXPECT_TRUE(mainSceneRuns());
}

TEST_F(BeginSceneTest, ACachedBagOfTheSameVersionIsNotFetchedAgain) {
    serveStartUp("2.1");
    engine::settings().setString("language_version", "2.1");
    start();
    // Reading the list also empties it, so the check below sees only the requests of the second
    // start.
    methods();
    engine::stage().replaceScene(BeginScene::scene());
    runFor(0.2);
    EXPECT_THAT(methods(), Not(Contains("Config.language")));
}

TEST_F(BeginSceneTest, TheRealmBoxOffersTheRealmsAndASwitchKeepsEachRealmsAccount) {
    serveStartUp();
    BeginScene& scene = start();
    runFor(0.2);
    engine::settings().setString("loginName", "first account");
    engine::settings().setString("platform", "UC");

    scene.cbBtRealm();
    // Leaving realm 0 files its account under loginName0 and platform0. Realm 1 has nothing filed
    // yet, so it begins with an empty name and the platform "qz".
    scene.cbRealmSelect({.index = 1});
    EXPECT_EQ(engine::settings().getInt("realmIndex"), 1);
    EXPECT_EQ(engine::settings().getString("loginName0"), "first account");
    EXPECT_EQ(engine::settings().getString("platform0"), "UC");
    EXPECT_EQ(engine::settings().getString("loginName"), "");
    EXPECT_EQ(engine::settings().getString("platform"), "qz");

    scene.cbBtRealm();
    // Going back must restore the account filed under realm 0.
    scene.cbRealmSelect({.index = 0});
    EXPECT_EQ(engine::settings().getString("loginName"), "first account");
    EXPECT_EQ(engine::settings().getString("platform"), "UC");
}

TEST_F(BeginSceneTest, AServerAnsweringWithAPageShowsTheNetworkDialogWhoseButtonGoesOnOnceItIsBack) {
    forgetRealms(server);
    // The page arrives with status 200, so the failure shows only when the text is read as a
    // reply.
    server.on("ServerUrl", FakeServer::Reply{"<html>maintenance</html>", 200});
    server.on("method=", FakeServer::Reply{"<html>maintenance</html>", 200});
    BeginScene& scene = start();
    scene.cbEnterGame();
    runFor(1.5);
    ASSERT_FALSE(mainSceneRuns());
    ASSERT_TRUE(dialogOf(scene));
    EXPECT_NE(dialogOf(scene)->status(), 0);

    // With no realm known the bag had no server to go to: the dialog after the press finds one as it is made.
    serveStartUp();
    scene.cb1CommDlg({});
    runFor(0.1);
    ASSERT_FALSE(mainSceneRuns());
    // The second press acts on what the new dialog found, so this one leads into the game.
    scene.cb1CommDlg({});
    runFor(0.1);
    EXPECT_TRUE(mainSceneRuns());
}

TEST_F(BeginSceneTest, WithTheServerDownTheDialogWaitsAndTheGameGoesOnOnceItIsUp) {
    for (const char* everything : {"ServerUrl", "method="})
        // A body to break off: an empty one would arrive whole.
        server.on(everything, FakeServer::Reply{R"({"rc":0,"servers":[]})", 200, FakeServer::Delivery::BrokenOff});
    BeginScene& scene = start();
    scene.cbEnterGame();
    runFor(1.5);
    ASSERT_TRUE(dialogOf(scene));
    // A connection that breaks off is a failure for which the dialog offers another try.
    EXPECT_TRUE(dialogOf(scene)->offersRetry());

    serveStartUp();
    scene.cb1CommDlg({.retry = true});
    runFor(0.1);
    // The first press only brings up a new dialog, even with the server back; the game waits for
    // the next press.
    ASSERT_FALSE(mainSceneRuns());
    ASSERT_TRUE(dialogOf(scene));
    EXPECT_EQ(CGameData::Inst()->getReqStat(), 0) << "the new dialog found the server as it was made";
    scene.cb1CommDlg({.retry = true});
    runFor(0.1);
    EXPECT_TRUE(mainSceneRuns());
}

TEST_F(BeginSceneTest, EachPressOfTheRetryButtonSearchesForTheServersOnce) {
    struct Case {
        bool realmsLoaded;
        /// With no realm there is no game server to fetch the bag from.
        long bagDownloads;
    };
    // With realms known only the bag fails, so a press tries it once more; with none known there
    // is nowhere to ask for it, and no download is expected.
    for (const Case expected : {Case{true, 1}, Case{false, 0}}) {
        forgetRealms(server);
        if (expected.realmsLoaded) {
            serveTwoRealms();
            server.on("Config.language", brokenOff());
        } else {
            for (const char* everything : {"ServerUrl", "method="})
                server.on(everything, brokenOff());
        }
        BeginScene& scene = start();
        runFor(0.2);
        scene.cbEnterGame();
        runFor(1.5);
        ASSERT_TRUE(dialogOf(scene)) << expected.realmsLoaded;
        ASSERT_TRUE(dialogOf(scene)->offersRetry()) << expected.realmsLoaded;

        // Throws away the requests of the start, so that the counts below belong to this one
        // press.
        methods();
        scene.cb1CommDlg({.retry = true});
        runFor(0.1);
        const std::vector<std::string> sent = methods();
        // The press and the dialog that follows it must share one search; if each made its own,
        // the count would be two.
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "ServerUrl.php"), 1) << expected.realmsLoaded;
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "Config.language"), expected.bagDownloads)
            << expected.realmsLoaded;
        // The server is still failing, so a dialog has to be up again for the next try.
        EXPECT_TRUE(dialogOf(scene)) << expected.realmsLoaded;
        EXPECT_FALSE(mainSceneRuns()) << expected.realmsLoaded;
    }
}

TEST_F(BeginSceneTest, WhenTheRetryDialogsOwnSearchSucceedsTheGameGoesOnOnTheChosenRealm) {
    for (const bool realmsLoaded : {true, false}) {
        forgetRealms(server);
        engine::settings().setInt("realmIndex", 1);
        // Older than the version served later, so a bag has to be fetched and the stored version
        // shows whether it was.
        engine::settings().setString("language_version", "0.9");
        if (realmsLoaded) {
            serveTwoRealms();
            server.on("Config.language", brokenOff());
        } else {
            for (const char* everything : {"ServerUrl", "method="})
                server.on(everything, brokenOff());
        }
        BeginScene& scene = start();
        runFor(0.2);
        scene.cbEnterGame();
        // Stops one step short of the end in small slices, so that the server can recover after
        // the loading has failed but before the dialog is made.
        while (scene.loadStep() < BeginScene::kLastLoadStep - 1)
            runFor(0.02);
        // Back just before the end test: the dialog it shows finds the servers and the bag.
        serveTwoRealms();
        runFor(0.02);
        ASSERT_TRUE(dialogOf(scene)) << realmsLoaded;
        // The dialog's own search has succeeded before any button is pressed.
        EXPECT_EQ(CGameData::Inst()->getReqStat(), 0) << realmsLoaded;

        scene.cb1CommDlg({.retry = true});
        runFor(0.1);
        EXPECT_TRUE(mainSceneRuns()) << realmsLoaded;
        // The realm index was set to 1, so the game must use the second realm's address even when
        // the list arrived only with the dialog.
        EXPECT_EQ(CGameData::Inst()->Getnet(), server.url() + "/second/Web/Api/api.php?") << realmsLoaded;
        if (realmsLoaded) {
            EXPECT_EQ(engine::settings().getString("language_version"), "1.0") << "the dialog's bag is the new one";
        }
    }
}

TEST_F(BeginSceneTest, WithTheRealmListStillMissingTheDialogsFoundServerAndBagLetTheGameGoOn) {
    forgetRealms(server);
    for (const char* everything : {"ServerUrl", "method="})
        server.on(everything, brokenOff());
    BeginScene& scene = start();
    runFor(0.2);
    scene.cbEnterGame();
    while (scene.loadStep() < BeginScene::kLastLoadStep - 1)
        runFor(0.02);
    // Discovery and the bag are back, the realm list is not.
    serveTwoRealms();
    // Comes after serveTwoRealms, which would otherwise put a working realm list back.
    server.on("ServerUrl1.php", brokenOff());
    runFor(0.02);
    ASSERT_TRUE(dialogOf(scene));
    ASSERT_EQ(CGameData::Inst()->getReqStat(), 0);

    scene.cb1CommDlg({.retry = true});
    runFor(0.1);
    EXPECT_TRUE(mainSceneRuns());
    // Without a list there is no chosen realm to use, so the address that discovery found is kept.
    EXPECT_EQ(CGameData::Inst()->Getnet(), server.url() + "/found/Web/Api/api.php?");
}

struct BeginSceneRetryTest : BeginSceneTest, testing::WithParamInterface<RetryableFailure> {};

// Runs the test once for each retryable failure, each under a name of its own.
INSTANTIATE_TEST_SUITE_P(Failures, BeginSceneRetryTest, testing::ValuesIn(kRetryableFailures), retryableFailureName);

TEST_P(BeginSceneRetryTest, TheDialogsButtonGetsTheGameGoingOnTheChosenRealm) {
    // A failure of the bag's download keeps the realm timer waiting: the list comes from an earlier start.
    onSecondRealm();
    server.on("Config.language", GetParam().reply);
    BeginScene& scene = start();
    runFor(0.2);
    scene.cbEnterGame();
    while (scene.loadStep() < BeginScene::kLastLoadStep - 1)
        runFor(0.02);
    // Back just before the end test: the dialog that it shows finds the servers and the bag.
    server.on("Config.language", R"({"rc":0,"sureTip":"OK"})");
    // Drops the requests made so far, so that the last check covers only those of the dialog and
    // its button.
    server.takeRequests();
    runFor(0.02);
    ASSERT_TRUE(dialogOf(scene));
    EXPECT_EQ(dialogOf(scene)->message(), localized(GetParam().shown));

    // Presses the real button instead of calling the callback, so the path from the button to the
    // scene is tested too.
    press(*dialogOf(scene), CommDlg::kRetryTag);
    EXPECT_TRUE(mainSceneRuns());
    EXPECT_EQ(CGameData::Inst()->Getnet(), server.url() + "/second/Web/Api/api.php?");
    // A request to another realm would mean that the retry had lost the player's choice, even if
    // the final address were right.
    EXPECT_THAT(gameRequests(), testing::Each(testing::StartsWith("/second ")));
}
