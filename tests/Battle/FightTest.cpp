#include "tests/Battle/BattleFixture.h"

#include "Battle/CGameState.h"
#include "Data/Interrupt.h"

#include "engine/Audio.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Stage.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

TEST(Fight, IsWonByRealDragsAndHandsTheTotalsToItsOwner) {
    BattleFixture battle(3);
    battle.start();
    const int moves = battle.fightToTheEnd();
    ASSERT_TRUE(battle.result.has_value());
    EXPECT_TRUE(battle.result->m_bWin);
    EXPECT_GE(moves, 3);
    // Each of the three monsters drops its kind's 10 coins and 5 exp.
    EXPECT_EQ(battle.fight().getCoin(), 30);
    EXPECT_EQ(battle.fight().getExp(), 15);
    EXPECT_EQ(battle.fight().player(), nullptr);
    EXPECT_EQ(Interrupt::inst()->m_iCurStep, 2);
}

namespace {

/// Whether a picture or a text can be seen now, over the point when one is given.
bool isDrawn(std::string_view what, std::optional<Vec2> over = std::nullopt) {
    DrawList list;
    stage().collect(list);
    return std::ranges::any_of(list.quads(), [&](const Quad& quad) {
        return quad.opacity > 0 && (quad.image == what || quad.text == what) &&
               (!over || quad.bounds().contains(*over));
    });
}

constexpr Vec2 kStepBannerAt{320, 838};
constexpr Vec2 kBossBannerAt{320, 810};

} // namespace

TEST(Fight, ShowsStepBannersThenTheBossBannerWithItsMusic) {
    BattleFixture battle(2);
    battle.start();
    battle.run(0.5);
    EXPECT_EQ(battle.context.music, -1);
    // The first step's banner comes in with its count and stays a while before it leaves.
    const auto stepBanner = [] { return isDrawn("battle_title.png", kStepBannerAt) && isDrawn("1/2", kStepBannerAt); };
    EXPECT_TRUE(battle.runUntil(stepBanner, 1.5));
    battle.run(0.3);
    EXPECT_TRUE(stepBanner());
    battle.shot("step-banner");
    EXPECT_FALSE(isDrawn("bosscoming.png"));
    ASSERT_TRUE(battle.runUntilPick());
    EXPECT_EQ(battle.fight().currentStep(), 0);
    EXPECT_FALSE(isDrawn("battle_title.png"));
    // A move of hearts alone leaves the monster standing, so the side moves until the step is cleared.
    for (int moves = 0; moves < 10 && battle.fight().currentStep() == 0; ++moves) {
        ASSERT_TRUE(battle.runUntilPick());
        battle.drag(findMatchingDrag(battle.player().board().stones()).value_or(std::vector<Cell>{{0, 0}, {1, 0}}));
        battle.runUntil([&] {
            return battle.fight().currentStep() == 1 || CGameState::Instance()->getState() == enGameState_WaitTouch;
        });
    }
    ASSERT_EQ(battle.fight().currentStep(), 1);
    EXPECT_EQ(battle.context.music, 2);
    // The last step has the boss banner instead, which grows and stays a while.
    EXPECT_TRUE(battle.runUntil([] { return isDrawn("bosscoming.png", kBossBannerAt); }, 0.5));
    battle.run(0.5);
    EXPECT_TRUE(isDrawn("bosscoming.png", kBossBannerAt));
    battle.shot("boss-banner");
    EXPECT_FALSE(isDrawn("battle_title.png"));
    EXPECT_FALSE(isDrawn("2/2"));
}

TEST(Fight, AMoveWithoutRunsGoesStraightToTheMonstersAndUsesNoCoolDown) {
    BattleFixture battle(1);
    battle.context.owned[0].skid = 1;
    battle.start();
    ASSERT_TRUE(battle.runUntilPick());
    const Stones before = battle.player().board().stones();
    // Swap two equal neighbours, or any two that make no run.
    std::optional<std::pair<Cell, Cell>> idle;
    for (const Cell cell : kAllCells) {
        const Cell right{cell.column + 1, cell.row};
        if (!right.isOnBoard())
            continue;
        Stones swapped = before;
        std::swap(swapped[cell], swapped[right]);
        if (findGroups(swapped).empty()) {
            idle = std::pair{cell, right};
            break;
        }
    }
    ASSERT_TRUE(idle);
    const int coolDown = battle.player().card(0)->getCD();
    battle.drag({idle->first, idle->second});
    EXPECT_EQ(CGameState::Instance()->getState(), enGameState_EnemyTurn);
    ASSERT_TRUE(battle.runUntilPick());
    EXPECT_EQ(battle.player().card(0)->getCD(), coolDown);
}

TEST(Fight, APickHeldAndReleasedInItsOwnCellUsesNoTimeAndLeavesTheNextMoveItsWhole) {
    BattleFixture battle(1);
    battle.start();
    ASSERT_TRUE(battle.runUntilPick());
    const Stones dealt = battle.player().board().stones();
    // Longer than a whole move, wandering inside the cell.
    const Vec2 cell = cellCentre({2, 2});
    input().touchDown(cell);
    for (int i = 0; i < 250; ++i) {
        input().touchMove(cell + Vec2{i % 2 == 0 ? 30.0F : -30.0F, 20});
        battle.run(0.02);
    }
    EXPECT_FLOAT_EQ(battle.player().board().elapsed(), 0);
    input().touchUp(cell);
    battle.run(0.02);
    EXPECT_EQ(CGameState::Instance()->getState(), enGameState_WaitTouch);
    EXPECT_EQ(battle.player().board().stones(), dealt);
    EXPECT_FLOAT_EQ(battle.player().board().elapsed(), 0);

    // The next pick is taken, and its move has its four seconds from the first cell change.
    input().touchDown(cell);
    battle.run(0.02);
    input().touchMove(cellCentre({3, 2}));
    battle.run(3.8);
    EXPECT_EQ(CGameState::Instance()->getState(), enGameState_Drag);
    input().touchUp(cellCentre({3, 2}));
    battle.run(0.02);
    EXPECT_GE(CGameState::Instance()->getState(), enGameState_Resolve);
}

TEST(Fight, AMoveTimesOutAfterFourSecondsWhileTheFingerIsDown) {
    BattleFixture battle(1);
    battle.start();
    ASSERT_TRUE(battle.runUntilPick());
    input().touchDown(cellCentre({0, 0}));
    battle.run(0.02);
    input().touchMove(cellCentre({0, 1}));
    battle.run(3.9);
    EXPECT_EQ(CGameState::Instance()->getState(), enGameState_Drag);
    battle.run(0.2);
    EXPECT_GE(CGameState::Instance()->getState(), enGameState_Resolve);
    input().touchUp(cellCentre({0, 1}));
}

TEST(Fight, FiftyBattlesLeaveAsManyNodesAsTheFirst) {
    BattleFixture battle(1);
    battle.start();
    battle.fightToTheEnd();
    ASSERT_TRUE(battle.result && battle.result->m_bWin);
    battle.run(1);
    const int afterFirst = Node::liveCount();
    for (int i = 1; i < 50; ++i) {
        battle.start();
        battle.fightToTheEnd();
        ASSERT_TRUE(battle.result && battle.result->m_bWin) << "battle " << i;
        battle.run(1);
    }
    EXPECT_EQ(Node::liveCount(), afterFirst);
}

TEST(Fight, GoesThroughItsPhasesInOrder) {
    BattleFixture battle(1);
    battle.context.roomSteps[0].monsters[0].hp = 100000;
    battle.start();
    battle.run(0.6);
    battle.shot("1-step-banner");
    ASSERT_TRUE(battle.runUntilPick());
    battle.shot("2-wait-touch");
    const auto drag = findMatchingDrag(battle.player().board().stones());
    ASSERT_TRUE(drag);
    input().touchDown(cellCentre(drag->front()));
    battle.run(0.02);
    for (std::size_t i = 1; i < drag->size(); ++i) {
        input().touchMove(cellCentre((*drag)[i]));
        battle.run(0.02);
    }
    EXPECT_EQ(CGameState::Instance()->getState(), enGameState_Drag);
    battle.shot("3-drag");
    input().touchUp(cellCentre(drag->back()));
    battle.run(0.02);
    EXPECT_EQ(CGameState::Instance()->getState(), enGameState_Resolve);
    battle.run(0.3);
    battle.shot("4-resolve");
    std::vector<int> phases;
    battle.runUntil([&] {
        const int phase = CGameState::Instance()->getState();
        if (phases.empty() || phases.back() != phase) {
            phases.push_back(phase);
            battle.shot("phase-" + std::to_string(phase));
        }
        return phase == enGameState_WaitTouch;
    });
    // Resolving, counting, the side's attack and the monsters' turn come in this order, then the next move opens;
    // a frame may pass over the short ones.
    ASSERT_GE(phases.size(), 3U) << ::testing::PrintToString(phases);
    EXPECT_EQ(phases.front(), enGameState_Resolve);
    EXPECT_EQ(phases[phases.size() - 2], enGameState_EnemyTurn);
    EXPECT_EQ(phases.back(), enGameState_WaitTouch);
    EXPECT_TRUE(std::is_sorted(phases.begin(), phases.end() - 1)) << ::testing::PrintToString(phases);
}

TEST(Fight, AStepWithoutMonstersIsClearedAfterOneMove) {
    // A move that erases stones, and one that goes there and back and erases none.
    for (const bool erases : {true, false}) {
        SCOPED_TRACE(erases);
        BattleFixture battle(2);
        battle.context.roomSteps[0].monsters.clear();
        battle.start();
        ASSERT_TRUE(battle.runUntilPick());
        battle.run(3);
        EXPECT_EQ(CGameState::Instance()->getState(), enGameState_WaitTouch) << "the step waits for the move";
        EXPECT_EQ(battle.fight().currentStep(), 0);
        const Stones& stones = battle.player().board().stones();
        battle.drag(erases ? findMatchingDrag(stones).value() : std::vector<Cell>{{0, 0}, {1, 0}, {0, 0}});
        // Cascades may take a while to settle.
        ASSERT_TRUE(battle.runUntil([&] { return battle.fight().currentStep() == 1; }, 30));
        battle.fightToTheEnd();
        ASSERT_TRUE(battle.result);
        EXPECT_TRUE(battle.result->m_bWin);
        EXPECT_EQ(battle.fight().getCoin(), 10);
    }
}

TEST(Fight, ARoomWithoutStepsEndsAtOnceAsLost) {
    BattleFixture battle(0);
    battle.start();
    ASSERT_TRUE(battle.runUntil([&] { return battle.result.has_value(); }, 2));
    EXPECT_FALSE(battle.result->m_bWin);
    EXPECT_EQ(battle.fight().player(), nullptr);
}

namespace {

/// Seconds from the last kill of the first step to the start of the second, and the crates counted by then.
std::pair<double, int> collectingTime(const CDgMonsterInfo& monster) {
    BattleFixture battle(2);
    battle.context.roomSteps[0].monsters = {monster};
    battle.start();
    // Moves go on until the monster falls, whatever the board deals; the phase of the last battle lingers until
    // this one's monsters are out.
    while (!battle.fight().enemyGroup() || CGameState::Instance()->getState() != enGameState_Collect) {
        if (battle.runUntilPick(0.02))
            battle.drag(findMatchingDrag(battle.player().board().stones()).value_or(std::vector<Cell>{{0, 0}}));
    }
    double waited = 0;
    battle.runUntil([&] {
        waited += 0.02;
        return battle.fight().currentStep() == 1;
    });
    return {waited, battle.fight().crates()};
}

} // namespace

TEST(Fight, WaitsLongerBeforeTheNextStepWhenSomethingDropped) {
    const auto [plain, noCrates] = collectingTime(weakMonster());
    CDgMonsterInfo carrier = weakMonster();
    carrier.drop_cid = 7;
    const auto [card, oneCrate] = collectingTime(carrier);
    CDgMonsterInfo rich = weakMonster();
    rich.stepDropGold = 40;
    const auto [box, boxCrate] = collectingTime(rich);
    EXPECT_NEAR(plain, 1.2, 0.25);
    EXPECT_GE(card, plain + 1.3 - 0.05);
    EXPECT_GE(box, plain + 1.3 - 0.05);
    EXPECT_EQ(std::tuple(noCrates, oneCrate, boxCrate), std::tuple(0, 1, 1));
}
