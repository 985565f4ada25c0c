#include "Common/Dialog2.h"
#include "Common/FightPauseMenu.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"
#include "Data/CGameData.h"
#include "tests/Common/Kit.h"
#include "tests/support/FakeServer.h"

#include <gtest/gtest.h>

using engine::make;
using engine::Vec2;

namespace {

struct MenuKit : Kit {
    MenuKit() {
        addPicture("fr_long button.png", 200, 74);
        addPicture("fr_button.png", 120, 50);
        FightPauseMenu::setSettingsPanelMaker([this](std::function<void()> closed) {
            closeSettings = std::move(closed);
            return make<engine::Node>();
        });
        battle = catchTouches(scene());
        menu = scene().addChild(
            make<FightPauseMenu>([this](const FightPauseMenuRet& ret) { actions.push_back(ret.action); }));
    }
    ~MenuKit() { FightPauseMenu::setSettingsPanelMaker(nullptr); }
    /// A tap on the middle of an item, whose lower-left corner is at `corner` on the screen.
    void press(Vec2 corner) { tap(corner + Vec2{100, 37}); }

    std::function<void()> closeSettings;
    engine::Ref<TouchCatcher> battle;
    engine::Ref<FightPauseMenu> menu;
    std::vector<int> actions;
};

constexpr Vec2 kSettings{220, 500};
constexpr Vec2 kExit{220, 400};
constexpr Vec2 kBack{220, 300};

TEST(FightPauseMenu, BackAnswersThirteenAndNoTouchReachesTheBattle) {
    MenuKit kit;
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
    kit.press(kBack);
    EXPECT_TRUE(kit.actions.empty());
    kit.tap(question->toSurfaceSpace({153, -177}));
    EXPECT_EQ(kit.menu->confirmation(), nullptr);
    EXPECT_TRUE(kit.menu->isTakingChoices());

    kit.press(kExit);
    ASSERT_NE(kit.menu->confirmation(), nullptr);
    kit.frames(0.6);
    kit.tap(kit.menu->confirmation()->toSurfaceSpace({-153, -177}));
    EXPECT_EQ(kit.actions, std::vector<int>{FightPauseMenuRet::kGiveUp});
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

TEST(FightPauseMenu, TheStepTitleCountsFromOne) {
    MenuKit kit;
    EXPECT_EQ(FightPauseMenu::stepTitle(2, 3), localized("fightMngrTip1") + "2/3");
}

} // namespace

namespace {

TEST(FightPauseMenu, GivingUpDoesNothingDuringTheTutorial) {
    MenuKit kit;
    FakeServer server;
    useServer(server.url());
    server.on("Friend.getRequest", R"({"rc":0,"user_info":{"newbie":true,"newbie_step":3}})");
    CGameData::Inst()->reqlistRequest();
    ASSERT_TRUE(CGameData::Inst()->isNewbie());
    kit.press(kExit);
    EXPECT_EQ(kit.menu->confirmation(), nullptr);
    EXPECT_TRUE(kit.menu->isTakingChoices());
    EXPECT_TRUE(kit.actions.empty());
}

} // namespace
