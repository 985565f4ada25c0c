/*
 * Brings a battle to the side's fall or to an open board, then answers its dialogs by calling
 * ddCallback, cbCommDlg and fmCallback directly rather than through taps. The fake context decides
 * how a revive ends, so reviveOutcome is set before the callback that may send the request. Frames
 * then have to run before the battle's reaction to the status can be checked. Tests that expect a
 * loss confirm the tips dialog with menuCallback before they read `result`.
 */
#include "tests/Battle/BattleFixture.h"

#include "Battle/CGameState.h"
#include "Data/Interrupt.h"
#include "Data/RequestStatus.h"

#include <gtest/gtest.h>

namespace {

/// A monster that strikes the whole side down in the first monsters' turn.
CDgMonsterInfo killer() {
    CDgMonsterInfo monster = weakMonster();
    // Hit points and defense this high keep the monster standing whatever the opening move happens
    // to match, so its own turn is sure to come.
    monster.hp = 1'000'000;
    monster.defense = 1'000'000;
    monster.attack = 60000;
    monster.init_attack_turn = 1;
    return monster;
}

/// Starts a battle against the killer and plays the first move.
void fallInTheFirstTurn(BattleFixture& battle) {
    // The steps are replaced before start(), because the battle takes its monsters from the
    // context. A failed ASSERT in here returns from this helper only; the calling test goes on.
    battle.context.roomSteps = {{.monsters = {killer()}}};
    battle.start();
    ASSERT_TRUE(battle.runUntilPick());
    // One swap of neighbours ends the move whether or not it lines up a run, so the dealt board
    // doesn't matter.
    battle.drag({{0, 0}, {1, 0}});
    ASSERT_TRUE(battle.runUntil([&] { return battle.fight().deadDialog() != nullptr; }));
    battle.run(1);
    battle.shot("defeat");
    EXPECT_EQ(CGameState::Instance()->getState(), enGameState_Over);
}

} // namespace

// Coins equal to the price are the lowest amount that still buys a revive: 50 against 50 sends one
// request.
TEST(Defeat, ARevivePaidForInFullGivesAFreshTurnWithFullHp) {
    BattleFixture battle;
    battle.context.coinCount = 50;
    battle.context.price = 50;
    fallInTheFirstTurn(battle);
    EXPECT_TRUE(battle.player().isDead());
    battle.context.reviveOutcome = kReqStatOk;
    battle.fight().ddCallback({.tag = DeadDlgRet::kRevive});
    EXPECT_EQ(battle.context.revivesSent, 1);
    // Two frames of 0.02 s let the battle read the status that the request left and revive the
    // side.
    battle.run(0.04);
    EXPECT_EQ(battle.player().hp(), battle.player().maxHp());
    EXPECT_EQ(CGameState::Instance()->getState(), enGameState_WaitTouch);
    EXPECT_FALSE(battle.result);
}

// The other side of the same limit: with 49 coins against a price of 50, the answer kRevive leads
// to the tips dialog and revivesSent stays 0.
TEST(Defeat, OneCoinShortEndsTheBattleAsLostWithoutARequest) {
    BattleFixture battle;
    battle.context.coinCount = 49;
    battle.context.price = 50;
    fallInTheFirstTurn(battle);
    EXPECT_EQ(battle.fight().deadDialog()->reviveCaption(), "shopTip14");
    // The fake returns each key as its own text, so this is "deadDlgtip2", the price 50 and
    // "deadDlgtip3" run together.
    EXPECT_EQ(battle.fight().deadDialog()->priceText(), "deadDlgtip250deadDlgtip3");
    battle.fight().ddCallback({.tag = DeadDlgRet::kRevive});
    EXPECT_EQ(battle.context.revivesSent, 0);
    battle.fight().tipsDialog().menuCallback();
    ASSERT_TRUE(battle.result);
    EXPECT_FALSE(battle.result->m_bWin);
}

TEST(Defeat, AFailedReviveOffersTheNetworkDialogWhoseRetrySendsItAgain) {
    BattleFixture battle;
    fallInTheFirstTurn(battle);
    battle.context.reviveOutcome = kReqStatNetError;
    battle.fight().ddCallback({.tag = DeadDlgRet::kRevive});
    battle.run(0.04);
    EXPECT_EQ(battle.context.commDialogType, 1);
    // The outcome changes before the retry, since the second request leaves this value in the
    // status. The count of 2 below is the failed request plus the retry.
    battle.context.reviveOutcome = kReqStatOk;
    battle.fight().cbCommDlg({.retry = true});
    EXPECT_EQ(battle.context.revivesSent, 2);
    battle.run(0.04);
    EXPECT_FALSE(battle.player().isDead());
}

TEST(Defeat, CancellingAFailedReviveLosesWithoutReviving) {
    BattleFixture battle;
    fallInTheFirstTurn(battle);
    battle.context.reviveOutcome = kReqStatNetError;
    battle.fight().ddCallback({.tag = DeadDlgRet::kRevive});
    battle.run(0.04);
    ASSERT_NE(battle.fight().commDialog(), nullptr);
    battle.fight().cbCommDlg({.retry = false});
    EXPECT_EQ(battle.fight().commDialog(), nullptr);
    EXPECT_EQ(battle.context.status, kReqStatOk) << "the failure is cleared";
    EXPECT_EQ(CGameState::Instance()->getState(), enGameState_Over);
    // Half a second of further frames shows that the cancelled revive isn't sent again later: the
    // count stays at the one request that failed.
    battle.run(0.5);
    EXPECT_EQ(battle.context.revivesSent, 1);
    EXPECT_TRUE(battle.player().isDead());
    battle.fight().tipsDialog().menuCallback();
    ASSERT_TRUE(battle.result);
    EXPECT_FALSE(battle.result->m_bWin);
}

TEST(Defeat, AReviveAskedForWhileTheStoreIsBusyIsJudgedByItsOwnOutcome) {
    // `before` is the status that the other request ends with, `revive` the one that the revive's
    // own request leaves, and `revived` whether the player should then be alive.
    struct Case {
        int before;
        int revive;
        bool revived;
    };
    // The two outcomes are opposite in both cases, so a battle that took the other request's
    // status for its own would get both wrong: it would revive in the first and stay dead in the
    // second.
    for (const Case c : {Case{kReqStatOk, kReqStatNetError, false}, Case{kReqStatNetError, kReqStatOk, true}}) {
        SCOPED_TRACE(c.revive);
        BattleFixture battle;
        fallInTheFirstTurn(battle);
        battle.context.status = kReqStatRequesting;
        battle.context.reviveOutcome = c.revive;
        battle.fight().ddCallback({.tag = DeadDlgRet::kRevive});
        battle.run(0.1);
        EXPECT_EQ(battle.context.revivesSent, 0);
        EXPECT_EQ(battle.context.commDialogType, 0) << "connecting while it waits";

        // The other request ends; the revive goes out and its own outcome decides.
        battle.context.status = c.before;
        // Five frames are enough to notice that the store is free, send the revive and judge its
        // outcome.
        battle.run(0.1);
        EXPECT_EQ(battle.context.revivesSent, 1);
        EXPECT_EQ(battle.player().isDead(), !c.revived);
        if (c.revived) {
            EXPECT_EQ(CGameState::Instance()->getState(), enGameState_WaitTouch);
            EXPECT_EQ(battle.fight().commDialog(), nullptr);
        } else {
            EXPECT_EQ(battle.context.commDialogType, 1);
            EXPECT_NE(battle.fight().commDialog(), nullptr);
        }
    }
}

// The busy store is met on the retry here, not on the first request. The count therefore stays at
// 1 while the status is kReqStatRequesting and reaches 2 once it is kReqStatOk.
TEST(Defeat, ARetryThatFindsTheStoreBusyWaitsAndSendsAgain) {
    BattleFixture battle;
    fallInTheFirstTurn(battle);
    battle.context.reviveOutcome = kReqStatNetError;
    battle.fight().ddCallback({.tag = DeadDlgRet::kRevive});
    battle.run(0.04);
    ASSERT_EQ(battle.context.commDialogType, 1);

    battle.context.status = kReqStatRequesting;
    battle.context.reviveOutcome = kReqStatOk;
    battle.fight().cbCommDlg({.retry = true});
    battle.run(0.1);
    EXPECT_EQ(battle.context.revivesSent, 1);
    EXPECT_EQ(battle.context.commDialogType, 0);
    EXPECT_NE(battle.fight().commDialog(), nullptr) << "the battle shows that it waits";

    battle.context.status = kReqStatOk;
    battle.run(0.1);
    EXPECT_EQ(battle.context.revivesSent, 2);
    EXPECT_FALSE(battle.player().isDead());
    EXPECT_EQ(battle.fight().commDialog(), nullptr);
    EXPECT_EQ(CGameState::Instance()->getState(), enGameState_WaitTouch);
}

TEST(Defeat, GivingUpClearsTheRunAndLoses) {
    BattleFixture battle;
    Interrupt::inst()->isInterruot(true);
    fallInTheFirstTurn(battle);
    battle.fight().ddCallback({.tag = DeadDlgRet::kGiveUp});
    // The flag has to be down as soon as kGiveUp is handled, before the tips dialog is confirmed.
    EXPECT_FALSE(Interrupt::inst()->m_bInter);
    battle.fight().tipsDialog().menuCallback();
    ASSERT_TRUE(battle.result);
    EXPECT_FALSE(battle.result->m_bWin);
}

TEST(Pause, OpensOnlyWhileTheBoardWaitsAndGivingUpLosesOnConfirm) {
    BattleFixture battle;
    battle.start();
    // After 0.6 s the board isn't waiting for a pick yet, so the menu request is ignored.
    battle.run(0.6);
    battle.fight().menuCallback();
    EXPECT_EQ(battle.fight().pauseMenu(), nullptr);
    ASSERT_TRUE(battle.runUntilPick());
    battle.fight().menuCallback();
    ASSERT_NE(battle.fight().pauseMenu(), nullptr);
    EXPECT_EQ(battle.context.pauseTitle, "fightMngrTip11/1");
    battle.fight().fmCallback({.action = FightPauseMenuRet::kGiveUp});
    // Giving up alone doesn't end the battle: the state stays at WaitTouch until the tips dialog
    // is confirmed.
    EXPECT_EQ(CGameState::Instance()->getState(), enGameState_WaitTouch);
    battle.fight().tipsDialog().menuCallback();
    ASSERT_TRUE(battle.result);
    EXPECT_FALSE(battle.result->m_bWin);
    EXPECT_EQ(battle.fight().pauseMenu(), nullptr);
}

TEST(Pause, TitlesTheMenuWithTheStepCountedFromOneAndTheSteps) {
    BattleFixture battle(3);
    // The first step has no monsters, so that one move clears it.
    battle.context.roomSteps[0].monsters.clear();
    battle.start();
    ASSERT_TRUE(battle.runUntilPick());
    // Going there and back leaves the stones as dealt and erases none, yet it counts as the move
    // that clears the empty step.
    battle.drag({{0, 0}, {1, 0}, {0, 0}});
    ASSERT_TRUE(battle.runUntil([&] { return battle.fight().currentStep() == 1; }, 30));
    ASSERT_TRUE(battle.runUntilPick());
    battle.fight().menuCallback();
    ASSERT_NE(battle.fight().pauseMenu(), nullptr);
    // currentStep() counts from zero, so step 1 of 3 reads "2/3" after the key "fightMngrTip1".
    EXPECT_EQ(battle.context.pauseTitle, "fightMngrTip12/3");
}

TEST(Pause, GivingUpUnderATutorialPromptTakesItsTouchHintAlong) {
    BattleFixture battle;
    battle.start();
    ASSERT_TRUE(battle.runUntilPick());
    // Set by hand to put the hint on screen without playing a tutorial.
    battle.context.touchTip = true;
    battle.fight().menuCallback();
    battle.fight().fmCallback({.action = FightPauseMenuRet::kGiveUp});
    battle.fight().tipsDialog().menuCallback();
    EXPECT_FALSE(battle.context.touchTip);

    // The next battle's board takes a pick again.
    battle.start();
    ASSERT_TRUE(battle.runUntilPick());
    const std::vector<Cell> drag = findMatchingDrag(battle.player().board().stones()).value();
    battle.drag(drag);
    // Leaving WaitTouch proves that the new board accepted the drag.
    EXPECT_NE(CGameState::Instance()->getState(), enGameState_WaitTouch);
}
