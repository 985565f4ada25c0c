/*
 * Runs the arena's reward panel against scripted Arena.attack replies and checks when its four
 * figures appear, how it is layered and what an early back press leaves. A test scripts the reply,
 * sends the attack through CGameData, then shows the panel and advances time in frames. That order
 * matters because the panel takes its figures from the reply the store holds at that point.
 */
#include "tests/PVP/PvpKit.h"

#include "PVP/PVPMngr.h"

#include "Common/Layout.h"
#include "Common/TextNode.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

namespace {

struct Panel : PvpKit {
    Panel() {
        panel = scene().addChild(engine::make<PVPMngr>());
        frame();
    }
    std::vector<std::string> values() const {
        std::vector<std::string> shown;
        shown.reserve(PVPMngr::kValueCount);
        for (int i = 0; i < PVPMngr::kValueCount; ++i)
            shown.push_back(panel->value(i).string());
        return shown;
    }

    engine::Ref<PVPMngr> panel;
};

TEST(PvpReward, TheValuesAppearOneAFifthOfASecond) {
    Panel shown;
    // The first two figures come from reward (20, 10), the last two from arenaInfo (1270, 90).
    shown.on("Arena.attack", R"({"rc":0,"result":{"reward":{"noramlScore":20,"benefit":10},
                                                  "arenaInfo":{"normalScore":1270,"benefit":90}}})");
    CGameData::Inst()->ReqPvplayer("normal", 2);
    shown.panel->show();
    EXPECT_EQ(shown.panel->caption(0).position(), (engine::Vec2{-210, 600}));
    // Just past the first step at 0.2 s; the next 0.6 s lead to 0.81 s, just past the fourth at
    // 0.8 s.
    shown.frames(0.21);
    EXPECT_EQ(shown.values(), (std::vector<std::string>{"20", "", "", ""}));
    shown.frames(0.6);
    EXPECT_EQ(shown.values(), (std::vector<std::string>{"20", "10", "1270", "90"}));
    EXPECT_EQ(shown.panel->revealStep(), 0) << "the reveal has ended";
    shown.frames(0.6);
    EXPECT_EQ(shown.panel->value(3).position(), (engine::Vec2{300, 300}));

    shown.panel->btnCallback();
    EXPECT_EQ(shown.jumps.lobbyVisits, 1);
    EXPECT_TRUE(shown.jumps.bottomShown);
    EXPECT_EQ(shown.panel->value(0).position(), kParkedPos);
}

TEST(PvpReward, TheTitleBarLiesOverTheBackButtonsEdgeAsOnTheTabScreens) {
    // Where both rest, the bar's left end lies over the button's outer edge.
    PvpKit kit;
    // A bare PvpKit, since Panel would build the PVPMngr before these pictures are registered.
    kit.addPicture("user_scene_display.png", 400, 84);
    kit.addPicture("user_back.png", 110, 84);
    auto panel = kit.scene().addChild(engine::make<PVPMngr>());
    kit.on("Arena.attack", R"({"rc":0,"result":{}})");
    CGameData::Inst()->ReqPvplayer("normal", 2);
    panel->show();
    kit.frames(1);
    const std::vector<std::string> shown = drawn();
    // A picture that was not drawn has index -1, so a missing back button would pass the
    // comparison below without these asserts.
    ASSERT_NE(drawnAt(shown, "user_scene_display.png"), -1);
    ASSERT_NE(drawnAt(shown, "user_back.png"), -1);
    EXPECT_LT(drawnAt(shown, "user_back.png"), drawnAt(shown, "user_scene_display.png"));
}

TEST(PvpReward, BackBeforeTheEndStopsTheRevealAndAMissingReplyShowsNothingGained) {
    Panel shown;
    // The store keeps the last attack's reply for the process: this one holds none of the figures.
    shown.on("Arena.attack", R"({"rc":0,"result":{}})");
    CGameData::Inst()->ReqPvplayer("normal", 2);
    shown.panel->show();
    shown.frames(0.21);
    shown.panel->btnCallback();
    // Long enough for all four steps, had the reveal gone on.
    shown.frames(1);
    EXPECT_EQ(shown.values(), (std::vector<std::string>{"0", "", "", ""}));
    shown.panel->show();
    shown.frames(0.81);
    EXPECT_EQ(shown.values(), (std::vector<std::string>{"0", "0", "0", "0"}));
}

} // namespace
