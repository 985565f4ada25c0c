/*
 * Plays tutorial battles to their end or cover by cover. playTutorial() waits for whatever the
 * battle asks next, answers it with a touch, a dialog callback or a drag, and returns the board
 * types it met. scriptedMove() supplies the drags for scripted boards, and an empty answer from it
 * means that a match has to be searched for.
 */
#include "tests/Battle/BattleFixture.h"

#include "Battle/CGameState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// The move that each scripted board allows; none where any move goes.
std::vector<Cell> scriptedMove(int boardType, int scriptStep) {
    switch (boardType) {
    case enBoardType_FireMatch:
    case enBoardType_WoodMatch:
    case enBoardType_WaterMatch:
        return {{5, 4}, {4, 4}};
    case enBoardType_Script: {
        const std::vector<std::vector<Cell>> moves = {
            {{5, 4}, {4, 4}}, {{4, 4}, {5, 4}}, {{3, 4}, {2, 4}}, {{5, 3}, {5, 2}, {4, 2}, {3, 2}}};
        // Steps past the list repeat its last move: step 6 is held to index 3. A negative step
        // becomes a huge number in the cast and ends there too.
        return moves[std::min<std::size_t>(static_cast<std::size_t>(scriptStep), moves.size() - 1)];
    }
    case enBoardType_FiveMatch:
        return {{1, 2}, {2, 2}, {3, 2}};
    case enBoardType_Combo:
        return {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {3, 0}, {4, 0}, {5, 0}};
    default:
        return {};
    }
}

/// Plays a tutorial battle through: touches every prompt away and makes the moves the boards ask for.
std::vector<int> playTutorial(BattleFixture& battle) {
    std::vector<int> boards;
    battle.start();
    // The turn limit ends a battle that never reaches a result, so the test fails instead of
    // hanging.
    for (int turn = 0; turn < 400 && !battle.result; ++turn) {
        // Stops at the first thing that needs an answer. The enemy group is checked along with the
        // state because CGameState is a single shared instance, and WaitTouch alone does not show
        // that this fight has its monsters.
        const bool ready = battle.runUntil([&] {
            return battle.result || battle.context.touchTip || battle.fight().tipsDialog().scaleX() > 0.99F ||
                   (battle.fight().enemyGroup() && CGameState::Instance()->getState() == enGameState_WaitTouch);
        });
        if (!ready || battle.result)
            break;
        // A scale near 1 means that the dialog has finished opening. Its callback is the last
        // input the battle needs, so the loop ends here.
        if (battle.fight().tipsDialog().scaleX() > 0.99F) {
            battle.fight().tipsDialog().menuCallback();
            break;
        }
        // Handled before the board, since a prompt has to be touched away before a drag makes
        // sense.
        if (battle.context.touchTip) {
            battle.run(0.5);
            battle.shot("tutorial-" + std::to_string(battle.context.tutorialStep) + "-" + std::to_string(turn));
            battle.tap({320, 800});
            continue;
        }
        const StoneGrid& board = battle.player().board();
        // Several moves on the same board count once; only a change of type adds an entry.
        if (boards.empty() || boards.back() != board.boardType())
            boards.push_back(board.boardType());
        std::vector<Cell> move = scriptedMove(board.boardType(), board.scriptStep());
        if (move.empty()) {
            // With no match to be found, a drag of one cell still spends the turn, so the loop
            // moves on.
            move = findMatchingDrag(board.stones()).value_or(std::vector<Cell>{{0, 0}, {1, 0}});
        }
        battle.shot("tutorial-" + std::to_string(battle.context.tutorialStep) + "-" + std::to_string(turn) + "-board");
        battle.drag(move);
    }
    return boards;
}

} // namespace

TEST(Tutorial, TheFirstBattlePlaysItsFourScriptedBoardsThenARandomOne) {
    BattleFixture battle(5);
    battle.context.newbie = true;
    battle.context.tutorialStep = 1;
    const std::vector<int> boards = playTutorial(battle);
    EXPECT_EQ(boards, (std::vector<int>{1, 2, 3, 4, 0}));
    ASSERT_TRUE(battle.result);
    EXPECT_TRUE(battle.result->m_bWin);
}

TEST(Tutorial, ALaterBattleShowsTheFriendCoverAndPlaysItsBoards) {
    BattleFixture battle(4);
    battle.context.newbie = true;
    battle.context.tutorialStep = 3;
    const std::vector<int> boards = playTutorial(battle);
    const auto& asked = battle.context.askedTexts;
    // This step starts with a later prompt: text 7 is asked for, while text 1 of the first battle
    // is not.
    EXPECT_NE(std::find(asked.begin(), asked.end(), "playerhdtip7"), asked.end());
    EXPECT_EQ(std::find(asked.begin(), asked.end(), "playerhdtip1"), asked.end());
    EXPECT_EQ(boards, (std::vector<int>{5, 6, 7, 0}));
    ASSERT_TRUE(battle.result);
    EXPECT_TRUE(battle.result->m_bWin);
}

TEST(Tutorial, TheFirstTurnWalksThroughTheCoversBeforeTheBoardOpens) {
    BattleFixture battle(5);
    battle.context.newbie = true;
    battle.context.tutorialStep = 1;
    battle.start();
    ASSERT_TRUE(battle.runUntil([&] { return battle.context.touchTip; }));
    EXPECT_EQ(battle.player().coverStage(), 0);
    EXPECT_EQ(battle.player().card(kHelperPlace), nullptr);
    // Each touch moves on by exactly one cover, and a prompt stays up throughout.
    for (int stage = 1; stage <= 6; ++stage) {
        battle.tap({320, 800});
        EXPECT_EQ(battle.player().coverStage(), stage);
        EXPECT_TRUE(battle.player().hasPrompt());
    }
    // The last cover gives way to the first prompt, whose touch opens the board.
    EXPECT_NE(CGameState::Instance()->getState(), enGameState_WaitTouch);
    battle.tap({320, 800});
    EXPECT_EQ(CGameState::Instance()->getState(), enGameState_WaitTouch);
    EXPECT_EQ(battle.player().guideStep(), 1);
}
