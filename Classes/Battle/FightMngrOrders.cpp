/*
 * Routes the orders of both sides and carries the battle from one turn to the next, and from a
 * cleared step to the final result. Ordinary orders become shots and hits; a finished order ends a
 * side's turn, so the player's starts the monsters' attack and the monsters' opens a new round.
 * Once every monster is dead, the loot is gathered in two timed stages before the next step or the
 * victory scene. The game state gates both listeners, so it has to be changed before late orders
 * can arrive.
 */
#include "Battle/FightMngr.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"
#include "Battle/CGameState.h"

#include "Common/Particles.h"

#include "Data/Interrupt.h"
#include "Rules/CSkillLib.h"
#include "Rules/TutorialBoard.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Numeric.h"
#include "engine/Random.h"

using namespace engine;

namespace {

constexpr int kEndBannerZ = 1000;
constexpr int kStarZ = 2000;
constexpr float kHitDelay = 0.2F;
constexpr float kCollectDelay = 1.2F;
constexpr float kTutorialCollectDelay = 2.0F;
constexpr float kCollectRetry = 0.2F;
constexpr float kCrateAnimationWait = 1.3F;
constexpr float kEndDelay = 1.0F;
constexpr float kStarInterval = 0.5F;

} // namespace

void FightMngr::cbPlayer(const CAttackInfo& order) {
    // The comparison relies on the numeric order of the states: those ranked above the enemy turn
    // accept no more orders. A missing group means that a step is still being introduced.
    if (CGameState::Instance()->getState() > enGameState_EnemyTurn || !m_pEnemyGrp)
        return;
    if (order.m_bFinished) {
        CGameState::Instance()->setState(enGameState_EnemyTurn);
        m_pEnemyGrp->attack();
    } else {
        const CManSkillInfo* skill = CSkillLib::Ins()->getManSkill(order.m_iManSkillId);
        // Plain means that neither a manual nor an automatic skill is behind the order. Shots fly
        // for plain orders and for two kinds of manual skill; every other unfinished order reaches
        // beAttacked() without them.
        const bool plain = order.m_iManSkillId == kNoSkill && order.m_iAutoSkillId == kNoSkill;
        if (plain || (skill && (skill->m_kind == enManSkillKind_Attack || skill->m_kind == enManSkillKind_ChangeAll))) {
            for (const Vec2 point : m_pEnemyGrp->queryAtkPos(order)) {
                if (point.y == 0)
                    break;
                shoot(order.m_ptSource, point);
            }
        }
        m_pEnemyGrp->beAttacked(order, kHitDelay);
    }
    if (!m_pEnemyGrp->isAllEnemyDead()) {
        updateInfBar(m_iCoin, m_iCrateCnt);
        return;
    }
    // The first tutorial step waits for the player's finished order even when all monsters are
    // already dead. It then collects directly, without the timed stages, and must do so before
    // startStep() drops the group.
    if (m_context.isNewbie() && m_iCurStep == 0) {
        if (!order.m_bFinished)
            return;
        m_iCrateCnt = saturatedSum(m_iCrateCnt, m_pEnemyGrp->collectCard());
        m_iCoin = saturatedSum(m_iCoin, m_pEnemyGrp->collectGold());
        m_iExp = saturatedSum(m_iExp, m_pEnemyGrp->collectExp());
        ++m_iCurStep;
        startStep();
        return;
    }
    stepCleared();
}

void FightMngr::stepCleared() {
    CGameState::Instance()->setState(enGameState_Collect);
    // The win is noted at every cleared step, not just the last, so the paths that lose or give up
    // must set it back to false.
    m_result.m_bWin = true;
    m_iCollectStage = 0;
    scheduleOnce(&FightMngr::cbCollect, m_context.isNewbie() ? kTutorialCollectDelay : kCollectDelay);
}

void FightMngr::cbEnemyGrp(const CAttackInfo& order) {
    if (CGameState::Instance()->getState() > enGameState_EnemyTurn)
        return;
    if (!order.m_bFinished) {
        // Unfinished orders are single hits; death is judged only at the end mark, after the whole
        // turn has landed.
        shoot(order.m_ptSource, m_pPlayer->getPosition());
        m_pPlayer->beAttacked(order);
        return;
    }
    // Death is tested before the monsters are, so a player who falls in the turn that also leaves
    // no monster standing does not clear the step. In the tutorial the player is revived at full
    // health and the battle goes on.
    if (m_pPlayer->isDead()) {
        CGameState::Instance()->setState(enGameState_Over);
        if (!m_context.isNewbie()) {
            scheduleOnce(&FightMngr::cbPlayerDeadDelay, 0.8F);
            return;
        }
        m_pPlayer->revive();
    }
    if (m_pEnemyGrp->isAllEnemyDead()) {
        stepCleared();
        return;
    }
    m_pPlayer->startNewRound(m_pEnemyGrp->isSbDelayed(), m_pEnemyGrp->isArmorBroken(), m_pEnemyGrp->isPoison());
}

void FightMngr::cbCollect(float /*elapsed*/) {
    unschedule(&FightMngr::cbCollect);
    if (m_iCollectStage == 0) {
        // Stage 0 asks again every 0.2 seconds until the monsters' animations are over.
        if (m_pEnemyGrp->isActionRunning()) {
            scheduleOnce(&FightMngr::cbCollect, kCollectRetry);
            return;
        }
        int crates = m_pEnemyGrp->collectCard();
        const bool goldBox = m_pEnemyGrp->haveGoldBox();
        // A gold box counts as one more crate: two cards and a box add 3.
        if (goldBox)
            crates = saturatedSum(crates, 1);
        m_iCrateCnt = saturatedSum(m_iCrateCnt, crates);
        m_iCoin = saturatedSum(m_iCoin, m_pEnemyGrp->collectGold());
        m_iCollectStage = 1;
        updateInfBar(m_iCoin, m_iCrateCnt);
        // With nothing to show, the experience is taken at once. Otherwise stage 1 takes it 1.3
        // seconds later, so each path adds it exactly once.
        if (crates == 0 && !goldBox) {
            m_iExp = saturatedSum(m_iExp, m_pEnemyGrp->collectExp());
            updateInfBar(m_iCoin, m_iCrateCnt);
            nextStep();
        } else {
            scheduleOnce(&FightMngr::cbCollect, kCrateAnimationWait);
        }
        return;
    }
    m_iExp = saturatedSum(m_iExp, m_pEnemyGrp->collectExp());
    nextStep();
}

void FightMngr::nextStep() {
    // After the last step the index equals the step count: with three steps, going from 2 to 3
    // schedules the end.
    ++m_iCurStep;
    if (m_iCurStep < m_iMaxStep)
        startStep();
    else
        scheduleOnce(&FightMngr::showEnd, kEndDelay);
}

void FightMngr::showEnd(float /*elapsed*/) {
    unschedule(&FightMngr::showEnd);
    removeEnemyGrp();
    showEndAction(true);
    m_pTipsDlg->show();
}

void FightMngr::showEndAction(bool win) {
    audio().setMusicVolume(0);
    m_context.playEffect(win ? "success.wav" : "fail.wav");
    // The garbage tag lets both a revive and fightEnd() clear the banner away through
    // removeGabage().
    auto banner = addChild(battleSprite(win ? "success.png" : "fail.png"), kEndBannerZ, kGarbageTag);
    banner->setAnchorPoint({0.5, 0});
    banner->setPosition({320, 1500});
    banner->runAction(act::elasticOut(act::moveTo(1.0F, {320, win ? 760.0F : 700.0F}), 0.6F));
    if (win)
        schedule(&FightMngr::showStarEffect, kStarInterval);
}

void FightMngr::showStarEffect(float /*elapsed*/) {
    // Dividing a 31-bit number by 2^31 gives a fraction below 1, so 1073741824 becomes 0.5 and
    // lands at x 320.
    constexpr double kRange = 2147483648.0;
    const double across = random31() / kRange * 640;
    const double up = random31() / kRange * 960;
    m_pStar = ParticleVictoryStar::node();
    m_pStar->setPosition({across, up});
    m_pStar->setPicture(pictures().file("particle_stars.png"));
    addChild(m_pStar, kStarZ);
}

void FightMngr::cbTipsDlg() {
    // The repeating timer stops first, or stars would go on appearing after the battle.
    unschedule(&FightMngr::showStarEffect);
    if (m_pStar)
        m_pStar->removeFromParent();
    m_pStar = nullptr;
    fightEnd();
    // Giving up leaves the pause menu open under the tips, so it is closed here and the hidden
    // menu button comes back.
    if (m_pPauseMenu) {
        m_context.updateUsrInf();
        m_pPauseMenu->removeFromParent();
        m_pPauseMenu = nullptr;
        m_pMenuItem->setVisible(true);
    }
}

// Also reached straight from cbStartFight() when the room has no steps, hence the checks for
// missing nodes. The owner is told last, when the scene is already cleared.
void FightMngr::fightEnd() {
    removeEnemyGrp();
    if (m_pPlayer)
        m_pPlayer->removeFromParent();
    m_pPlayer = nullptr;
    for (Node* node : {static_cast<Node*>(m_pCoinIcon.get()), static_cast<Node*>(m_pCoinNum.get()),
                       static_cast<Node*>(m_pCrateIcon.get()), static_cast<Node*>(m_pCrateNum.get()),
                       static_cast<Node*>(m_pMenuItem.get()), static_cast<Node*>(m_pTriangle.get())})
        node->setPosition(kParkedBattlePos);
    if (m_pBackground)
        m_pBackground->removeFromParent();
    m_pBackground = nullptr;
    removeGabage();
    // A prompt still up takes its touch hint along, or the next battle's board would keep waiting for it to go.
    if (m_context.isTouchTipShown())
        m_context.removeTouchTip();
    m_owner(m_result);
}
