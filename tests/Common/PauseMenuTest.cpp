/*
 * Drives the battle's pause menu with simulated taps and checks the answers its callback gives,
 * the dialog or panel it has open, and the touches that get through to a catcher lying beneath it.
 * The tests build their own MenuKit, so no answers carry over between them. Slides and dialogs
 * take simulated time, so frames are run after opening one and before its end state is read or it
 * is tapped. Draw order is read from the list of drawn texts and pictures.
 */
#include "Common/Dialog2.h"
#include "Common/FightPauseMenu.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"
#include "Data/CGameData.h"
#include "engine/Sprite.h"
#include "tests/Common/Kit.h"
#include "tests/support/FakeServer.h"

#include <gtest/gtest.h>

#include <filesystem>

using engine::make;
using engine::Vec2;

namespace {

struct MenuKit : Kit {
    MenuKit() {
        // The size ties in with press(), which taps half of 200 by 74 away from an item's corner:
        // {100, 37}.
        addPicture("fr_long button.png", 200, 74);
        addPicture("fr_button.png", 120, 50);
        addPicture("fr_window2.png", 300, 220);
        addPicture("settings.png", 500, 460);
        // The title is drawn, so that what covers it can be seen.
        std::filesystem::create_symlink(SG_FONT, folder.path("huakangfont.ttf"));
        FightPauseMenu::setSettingsPanelMaker([this](std::function<void()> closed) {
            // Keeping the panel's callback lets a test close the panel by calling closeSettings(),
            // with no button to hit.
            closeSettings = std::move(closed);
            auto panel = make<engine::Node>();
            panel->addChild(engine::Sprite::fromFile("settings.png"))->setPosition({320, 560});
            return panel;
        });
        // The catcher is added before the menu and so lies under it: a touch counted here is one
        // the menu let through.
        battle = catchTouches(scene());
        menu = scene().addChild(
            make<FightPauseMenu>([this](const FightPauseMenuRet& ret) { actions.push_back(ret.action); }));
    }
    // The maker belongs to the class and its lambda captures this kit, so it is cleared before the
    // kit is gone.
    ~MenuKit() { FightPauseMenu::setSettingsPanelMaker(nullptr); }
    /// A tap on the middle of an item, whose lower-left corner is at `corner` on the screen.
    void press(Vec2 corner) { tap(corner + Vec2{100, 37}); }

    std::function<void()> closeSettings;
    engine::Ref<TouchCatcher> battle;
    engine::Ref<FightPauseMenu> menu;
    std::vector<int> actions;
};

// Lower-left corners of the three items. With a width of 200, 220 + 100 centres them at x = 320;
// with a height of 74 and steps of 100, gaps of 26 stay between them.
constexpr Vec2 kSettings{220, 500};
constexpr Vec2 kExit{220, 400};
constexpr Vec2 kBack{220, 300};

TEST(FightPauseMenu, BackAnswersThirteenAndNoTouchReachesTheBattle) {
    MenuKit kit;
    // This point is outside all three items: it must neither give an answer nor fall through to
    // the battle.
    kit.tap({20, 20});
    kit.press(kBack);
    EXPECT_EQ(kit.actions, std::vector<int>{FightPauseMenuRet::kBackToBattle});
    EXPECT_EQ(caught(*kit.battle), 0);
}

TEST(FightPauseMenu, CancellingTheQuestionGivesTheItemsBackAndOkGivesUp) {
    MenuKit kit;
    kit.press(kExit);
    Dialog2* question = kit.menu->confirmation();
    ASSERT_NE(question, nullptr);
    kit.frames(0.6);
    // While the question is open the items must stay silent, so this tap on the back item may add
    // no action.
    kit.press(kBack);
    EXPECT_TRUE(kit.actions.empty());
    kit.tap(question->toSurfaceSpace({153, -177}));
    EXPECT_EQ(kit.menu->confirmation(), nullptr);
    EXPECT_TRUE(kit.menu->isTakingChoices());

    // The question can be raised again after a cancel. It is fetched anew, since the pointer taken
    // above belongs to the dialog that was closed.
    kit.press(kExit);
    ASSERT_NE(kit.menu->confirmation(), nullptr);
    kit.frames(0.6);
    kit.tap(kit.menu->confirmation()->toSurfaceSpace({-153, -177}));
    EXPECT_EQ(kit.actions, std::vector<int>{FightPauseMenuRet::kGiveUp});
    EXPECT_EQ(caught(*kit.battle), 0);
}

TEST(FightPauseMenu, TheMenuDrawsItsPartsAsAddedAndKeepsThemStillUnderTheEndDialogAfterGivingUp) {
    MenuKit kit;
    kit.menu->setTitleString("Step 2/3");
    kit.press(kSettings);
    kit.frames(0.6);
    // drawnAt() gives a place in this list, and a later place is drawn over an earlier one.
    std::vector<std::string> shown = drawn();
    ASSERT_GE(drawnAt(shown, "Step 2/3"), 0);
    // The items, then the settings panel, then the title; the question comes over all of them.
    EXPECT_LT(drawnAt(shown, "fr_long button.png"), drawnAt(shown, "settings.png"));
    EXPECT_GT(drawnAt(shown, "Step 2/3"), drawnAt(shown, "settings.png"));
    // The items do not answer while the panel is open, so it has to be closed and slid out before
    // the exit item is pressed.
    kit.closeSettings();
    kit.frames(0.6);

    kit.press(kExit);
    kit.frames(0.6);
    shown = drawn();
    EXPECT_GT(drawnAt(shown, "fr_window2.png"), drawnAt(shown, "Step 2/3"));
    kit.tap(kit.menu->confirmation()->toSurfaceSpace({-153, -177}));
    ASSERT_EQ(kit.actions, std::vector<int>{FightPauseMenuRet::kGiveUp});
    // The battle's end dialog comes over the menu, whose title and items stay in view but answer no more.
    shown = drawn();
    EXPECT_GE(drawnAt(shown, "Step 2/3"), 0);
    EXPECT_GE(drawnAt(shown, "fr_long button.png"), 0);
    kit.press(kBack);
    kit.press(kExit);
    EXPECT_EQ(kit.actions, std::vector<int>{FightPauseMenuRet::kGiveUp});
    EXPECT_EQ(kit.menu->confirmation(), nullptr);
    kit.tap({320, 480});
    EXPECT_EQ(caught(*kit.battle), 0);
}

TEST(FightPauseMenu, TheSettingsPanelSlidesInAndOutWhileTheItemsWait) {
    MenuKit kit;
    kit.press(kSettings);
    kit.frames(0.6);
    EXPECT_EQ(kit.menu->settingsPanel()->position(), (Vec2{0, 0}));
    kit.press(kBack);
    EXPECT_TRUE(kit.actions.empty());
    kit.closeSettings();
    kit.frames(0.6);
    // The panel is kept after closing: settingsPanel() still returns it, resting at x = 1040,
    // beyond the 640-wide surface.
    EXPECT_EQ(kit.menu->settingsPanel()->position(), (Vec2{1040, 0}));
    kit.press(kBack);
    EXPECT_EQ(kit.actions.size(), 1U);
}

TEST(FightPauseMenu, TheTitleIsSetByTheBattle) {
    MenuKit kit;
    kit.menu->setTitleString("Step 2/3");
    bool found = false;
    for (const auto& child : kit.menu->children())
        if (const auto* label = dynamic_cast<const TextNode*>(child.get()))
            found |= label->string() == "Step 2/3" && label->position() == Vec2{320, 750};
    EXPECT_TRUE(found);
}

} // namespace

namespace {

TEST(FightPauseMenu, GivingUpDoesNothingDuringTheTutorial) {
    MenuKit kit;
    FakeServer server;
    useServer(server.url());
    // The tutorial state comes with this answer, so it is registered before the request. The
    // assertion below matters: outside the tutorial the same press opens the question.
    server.on("Friend.getRequest", R"({"rc":0,"user_info":{"newbie":true,"newbie_step":3}})");
    CGameData::Inst()->reqlistRequest();
    ASSERT_TRUE(CGameData::Inst()->isNewbie());
    kit.press(kExit);
    EXPECT_EQ(kit.menu->confirmation(), nullptr);
    EXPECT_TRUE(kit.menu->isTakingChoices());
    EXPECT_TRUE(kit.actions.empty());
}

} // namespace
