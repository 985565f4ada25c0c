/*
 * Drives the evolution screen and the show that follows it with simulated touches and time, while
 * a watching host takes the calls meant for the rest of the game. The kit gives the player cards,
 * puts the base card in slot 0 of the shared store's combine queue and then opens the screen, in
 * that order. Evolutions are counted by the screen's callback and team warnings by the host, so a
 * refusal shows as a counter that has not moved.
 */
#include "tests/Cards/CardsKit.h"

#include "Cards/EvoOverShow.h"
#include "Cards/Evolution.h"

#include "Common/Dialog2.h"

#include "Data/CGameData.h"

#include <gtest/gtest.h>

using engine::make;

namespace {

struct EvolutionKit : CardsKit {
    struct WatchingHost : Kit::Host {
        void showFoodInTeam() override { ++foodInTeam; }
        int foodInTeam = 0;
    };

    EvolutionKit() { SceneHost::install(&watching); }
    // `watching` is destroyed before the base kit is, so the installed pointer to it has to be
    // cleared first.
    ~EvolutionKit() { SceneHost::install(nullptr); }

    Evolution& open() {
        CGameData::Inst()->setCombineQueue(0, CardsKit::ucid(0));
        screen = scene().addChild(make<Evolution>([this] { ++evolved; }));
        frame();
        return *screen;
    }
    void tapButton() { tap(screen->button()->toSurfaceSpace({10, 10})); }

    WatchingHost watching;
    engine::Ref<Evolution> screen;
    int evolved = 0;
};

} // namespace

TEST(Evolution, ALockedMaterialAlertsOnceAndATeamMaterialWarnsAndNeitherEvolves) {
    EvolutionKit kit;
    // Card 0 needs two of kind 8 at 5000 gold; 1 is in the team, 2 is locked.
    kit.own({{1, 30}, {8, 1}, {8, 1}}, {1}, 40, 5000);
    CGameData& store = *CGameData::Inst();
    store.setIsLock(CardsKit::ucid(2), true);
    Evolution& screen = kit.open();
    EXPECT_TRUE(screen.canEvolve()) << "gold equal to the need is enough";
    EXPECT_TRUE(screen.foodLocked());
    EXPECT_TRUE(screen.foodInTeam());
    kit.tapButton();
    ASSERT_TRUE(screen.lockAlert());
    Dialog2* first = screen.lockAlert();
    kit.tapButton();
    EXPECT_EQ(screen.lockAlert(), first);
    EXPECT_EQ(kit.evolved, 0);
    // The old screen goes first, so that the next tap meets the new one alone.
    screen.removeFromParent();

    store.setIsLock(CardsKit::ucid(2), false);
    Evolution& unlocked = kit.open();
    EXPECT_FALSE(unlocked.foodLocked());
    kit.tapButton();
    EXPECT_EQ(kit.watching.foodInTeam, 1);
    EXPECT_EQ(kit.evolved, 0);
}

TEST(Evolution, TheBaseCardIsNeverItsOwnMaterialAndAMissingOneBlocks) {
    EvolutionKit kit;
    // Kind 6 needs one of its own kind and one of kind 8: the only card of kind 6 is the base itself.
    kit.own({{6, 20}, {8, 1}, {2, 10}}, {}, 40, 100000);
    CGameData& store = *CGameData::Inst();
    store.clearCombineQueue();
    Evolution& screen = kit.open();
    // Slot 1 stays empty for the lacking kind 6, while the kind 8 card at place 1 goes to slot 2:
    // a material keeps the slot of its own need.
    EXPECT_TRUE(store.getCombineCard(1).empty());
    EXPECT_EQ(store.getCombineCard(2), CardsKit::ucid(1));
    EXPECT_FALSE(screen.canEvolve());
    kit.tapButton();
    EXPECT_EQ(kit.evolved, 0);
    EXPECT_EQ(store.getCidBeforeEvo(), 6);
    EXPECT_EQ(store.getCidAfterEvo(), 2);
}

TEST(Evolution, ACardBelowItsTopLevelOrShortOfGoldDoesNotEvolve) {
    EvolutionKit kit;
    // One level short with ample gold, then the top level with 4999 of 5000 gold, then both just
    // met: each refusal has a single cause.
    kit.own({{1, 29}, {8, 1}, {8, 1}}, {}, 40, 100000);
    EXPECT_FALSE(kit.open().canEvolve());
    kit.screen->removeFromParent();
    kit.own({{1, 30}, {8, 1}, {8, 1}}, {}, 40, 4999);
    EXPECT_FALSE(kit.open().canEvolve());
    kit.screen->removeFromParent();
    kit.own({{1, 30}, {8, 1}, {8, 1}}, {}, 40, 5000);
    Evolution& ready = kit.open();
    ASSERT_TRUE(ready.canEvolve());
    kit.tapButton();
    EXPECT_EQ(kit.evolved, 1);
}

TEST(EvoOverShow, AnyTouchAnswersAtOnceAndThePanelComesAtThreeSeconds) {
    CardsKit kit;
    kit.own({{2, 1}});
    CGameData& store = *CGameData::Inst();
    store.setCidBeforeEvo(1);
    store.setCidAfterEvo(2);
    store.setCombineQueue(0, CardsKit::ucid(0));
    int answers = 0;
    auto result = kit.scene().addChild(make<EvoOverShow>([&] { ++answers; }));
    kit.frames(0.2);
    kit.tap({320, 480});
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(result->showsCardInfo());
    // With the 0.2 s before the touch this makes 3.2 s, just past the moment the panel is due.
    kit.frames(3);
    EXPECT_TRUE(result->showsCardInfo());
}
