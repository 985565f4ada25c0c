/*
 * Checks the application's launch, its way into the background and back, and the length of the
 * realm list, using a fake server and the shared store.
 */
#include "tests/Main/SceneFixture.h"

#include "Main/AppDelegate.h"
#include "Main/BeginScene.h"
#include "Main/RealmSelect.h"

#include "Data/CGameData.h"

#include "engine/Audio.h"
#include "engine/Menu.h"
#include "engine/Stage.h"

#include <gtest/gtest.h>

namespace {
struct AppDelegateTest : SceneFixture, testing::Test {};
} // namespace

TEST_F(AppDelegateTest, LaunchShowsTheStartSceneAndTheBackgroundHoldsGameAndMusic) {
    serveStartUp();
    AppDelegate application;
    ASSERT_TRUE(application.onLaunch());
    runFor(0.02);
    EXPECT_DOUBLE_EQ(engine::stage().frameInterval(), 0.02);
    ASSERT_TRUE(engine::stage().runningScene());
    EXPECT_TRUE(dynamic_cast<BeginScene*>(engine::stage().runningScene()->children().front().get()));

    // Music is started first so that the return can be checked to resume the same track, not
    // merely to unpause the stage.
    engine::audio().playMusic("normal.mp3");
    application.onEnterBackground();
    EXPECT_TRUE(engine::stage().isPaused());
    EXPECT_FALSE(engine::audio().playingMusic());
    application.onEnterForeground();
    EXPECT_FALSE(engine::stage().isPaused());
    EXPECT_EQ(engine::audio().playingMusic(), "normal.mp3");
}

TEST_F(AppDelegateTest, TheRealmListOffersTheFirstFiveRealms) {
    std::string servers;
    // Seven realms are more than the list may show; the comma goes before each entry but the
    // first, which keeps the array valid.
    for (int realm = 0; realm < 7; ++realm)
        servers += std::string(realm ? "," : "") + R"({"name":"Realm )" + std::to_string(realm) + R"(","url":")" +
                   server.url() + R"("})";
    // The store keeps the list for the whole run, so every realm leads to a server that answers.
    server.on("ServerUrl1.php", R"({"servers":[)" + servers + "]}");
    CGameData::Inst()->reqRealmInfo();
    auto list = engine::make<RealmSelect>([](const RealmSelectRet&) {});
    // The menu is taken as the last child, so this relies on the list adding it after its other
    // parts.
    const auto* menu = dynamic_cast<engine::Menu*>(list->children().back().get());
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->children().size(), static_cast<std::size_t>(RealmSelect::kMaxRealms));
    EXPECT_EQ(menu->children().back()->position(), engine::Vec2(0, 400));
}
