/*
 * Drives the settings panel, the pause menu's panel and the guide screen by calling their
 * callbacks directly, then compares what the shared services hold afterwards. `Panel` brings up an
 * engine, a scene host and both sound flags before the layer is made, and collects the tags that
 * the layer answers. The flags live in the `CGameData` singleton and the saved switches in the
 * engine's settings, so a test can set the two apart and see which one a callback writes. Whatever
 * is installed globally is taken out again at the end.
 */
#include "Other/SettingLayer.h"
#include "Other/RaidersLayer.h"

#include "Common/ClickSound.h"
#include "Common/FightPauseMenu.h"
#include "Common/SceneHost.h"
#include "Data/CGameData.h"
#include "JNIProxy/JNIProxy.h"

#include "engine/Audio.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

// Turning the music on again asks for this number, and 1 leads to `battle.mp3` in the first test.
struct BattleHost : NullSceneHost {
    int getBackMusic() const override { return 1; }
};

/// The panel on a running scene whose main scene last chose the battle track.
struct Panel {
    Panel() {
        // The host and both flags are set before the layer exists, so the switches start from a
        // known state whatever an earlier test left in the singleton.
        SceneHost::install(&host);
        engine::stage().replaceScene(scene);
        CGameData::Inst()->setMusicValue(true);
        CGameData::Inst()->setSoundValue(true);
        layer = scene->addChild(
            engine::make<SettingLayer>([this](const CSettingLayerRet& ret) { answers.push_back(ret.tag); }));
        engine::stage().runFrame();
        // Drops the effects heard during setup, so that `clicked` reports only what the test
        // itself causes.
        engine::audio().takePlayedEffects();
    }
    // Runs before the members are destroyed, so the global pointer is cleared while `host` still
    // exists.
    ~Panel() { SceneHost::install(nullptr); }

    bool enabled(int tag) const { return layer->item(tag).isEnabled(); }
    /// Whether the click was heard since the last look.
    static bool clicked() {
        const std::vector<std::string> played = engine::audio().takePlayedEffects();
        return std::find(played.begin(), played.end(), kClickSound) != played.end();
    }

    // Declared first: members are built in this order and destroyed in reverse, so the engine is
    // there before the scene is made and outlives it.
    TestEngine engine{SG_ASSET_DIR};
    BattleHost host;
    engine::Ref<engine::Scene> scene = engine::make<engine::Scene>();
    engine::Ref<SettingLayer> layer;
    std::vector<int> answers;
};

TEST(SettingLayer, TheSwitchesMirrorTheFlagsAndTurnThem) {
    Panel panel;
    // A switch is enabled only where it would change something: with the music on, "on" is
    // disabled and "off" can be pressed.
    EXPECT_FALSE(panel.enabled(SettingLayer::kMusicOnTag));
    EXPECT_TRUE(panel.enabled(SettingLayer::kMusicOffTag));

    panel.layer->musicSoundTurn(SettingLayer::kMusicOffTag);
    EXPECT_FALSE(CGameData::Inst()->getMusicValue());
    EXPECT_FALSE(engine::audio().playingMusic());
    EXPECT_TRUE(panel.enabled(SettingLayer::kMusicOnTag));
    EXPECT_FALSE(panel.enabled(SettingLayer::kMusicOffTag));

    // Music comes back with the track that the main scene chose last: here the battle's.
    panel.layer->musicSoundTurn(SettingLayer::kMusicOnTag);
    EXPECT_TRUE(CGameData::Inst()->getMusicValue());
    EXPECT_EQ(engine::audio().playingMusic(), "battle.mp3");
    // The fallback is false, so a true here proves that the switch was also stored.
    EXPECT_TRUE(engine::settings().getBool("Music", false));

    // The click is heard as the sound goes off, and not as it comes back.
    Panel::clicked();
    panel.layer->musicSoundTurn(SettingLayer::kSoundOffTag);
    EXPECT_TRUE(Panel::clicked());
    EXPECT_FALSE(CGameData::Inst()->getSoundValue());
    panel.layer->musicSoundTurn(SettingLayer::kSoundOnTag);
    EXPECT_FALSE(Panel::clicked());
    EXPECT_TRUE(panel.enabled(SettingLayer::kSoundOffTag));
}

TEST(SettingLayer, BackStoresBothSwitchesAndAnswersItsTag) {
    Panel panel;
    // The stored values now contradict the flags, which are still true. Reading true below
    // therefore shows that going back wrote both flags out.
    engine::settings().setBool("Music", false);
    engine::settings().setBool("Sound", false);
    panel.layer->menuCallback(SettingLayer::kBackTag);
    EXPECT_EQ(panel.answers, std::vector<int>{CSettingLayerRet::kBack});
    EXPECT_TRUE(engine::settings().getBool("Music", false));
    EXPECT_TRUE(engine::settings().getBool("Sound", false));
}

TEST(SettingLayer, ThePauseMenuGetsAPanelOfItsOwnThatClosesBackIntoIt) {
    Panel panel;
    // The maker is set for the whole program, hence the reset to null at the end of the test.
    SettingLayer::provideForPauseMenu();
    auto menu = panel.scene->addChild(engine::make<FightPauseMenu>([](const FightPauseMenuRet&) {}));
    // The cast gives null both for a missing panel and for one of another type, and the assertion
    // stops the test before `own` is used.
    auto* own = dynamic_cast<SettingLayer*>(menu->settingsPanel());
    ASSERT_TRUE(own);
    menu->callBackMenu(FightPauseMenu::kSettingsTag);
    // The open panel blocks the menu's own choices until its back button returns to the menu.
    EXPECT_FALSE(menu->isTakingChoices());
    own->menuCallback(SettingLayer::kBackTag);
    EXPECT_TRUE(menu->isTakingChoices());
    FightPauseMenu::setSettingsPanelMaker(nullptr);
}

// Stands in for the phone and notes each text with its type; the remaining overrides only return
// fixed values.
struct WebView : PlatformBridge {
    int getScreenWidth() override { return 640; }
    int getScreenHeight() override { return 960; }
    void showWebView(const std::string& text, int type) override { shown.emplace_back(text, type); }
    void closeWebView() override { ++closed; }
    int getUserId(int /*code*/, const std::string& /*text*/) override { return 0; }

    std::vector<std::pair<std::string, int>> shown;
    int closed = 0;
};

TEST(RaidersLayer, HandsTheGuideToTheWebViewAndClosesIt) {
    TestEngine engine;
    WebView phone;
    // The bridge is installed before the guide is made and removed after its exit, because `phone`
    // is a local that the global pointer must not outlast.
    JNIProxy::install(&phone);
    RaidersLayer guide;
    // Without a configuration the guide's text is empty, and the web view opens all the same.
    guide.enterWithType(enUrlType_Help);
    guide.exit();
    JNIProxy::install(nullptr);
    ASSERT_EQ(phone.shown.size(), 1U);
    EXPECT_EQ(phone.shown[0], std::make_pair(std::string(), RaidersLayer::kWebViewType));
    EXPECT_EQ(phone.closed, 1);
}

} // namespace
