#include "Battle/FightMngr.h"

#include "Battle/BattleArt.h"
#include "Battle/BattleContext.h"
#include "Battle/CGameState.h"

#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Data/Interrupt.h"
#include "Data/RequestStatus.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Text.h"

using namespace engine;

namespace {

constexpr Vec2 kDeadDlgPos{0, -240};
constexpr int kReqKindRevive = 1;

} // namespace

void FightMngr::cbPlayerDeadDelay(float /*elapsed*/) {
    unschedule(&FightMngr::cbPlayerDeadDelay);
    showEndAction(false);
    showDeathDlg();
}

void FightMngr::showDeathDlg() {
    m_pDeadDlg = addChild(make<DeadDlg>([this](const DeadDlgRet& answer) { ddCallback(answer); },
                                        m_context.revivePrice(), m_context.coins()));
    m_pDeadDlg->setPosition(kDeadDlgPos);
}

void FightMngr::showTips() {
    CGameState::Instance()->setState(enGameState_Over);
    m_result.m_bWin = false;
    m_pTipsDlg->show();
}

void FightMngr::ddCallback(const DeadDlgRet& answer) {
    if (answer.tag == DeadDlgRet::kRevive && m_context.coins() >= m_context.revivePrice()) {
        m_iReqKind = kReqKindRevive;
        m_bReviveSent = m_context.reviveRequest();
        scheduleUpdate();
    } else {
        if (answer.tag != DeadDlgRet::kRevive)
            Interrupt::inst()->isInterruot(false);
        showTips();
    }
    if (m_pDeadDlg)
        m_pDeadDlg->removeFromParent();
    m_pDeadDlg = nullptr;
}

void FightMngr::update(float /*elapsed*/) {
    // Another request held the store when the revive was asked for: it goes out once that one is over.
    if (!m_bReviveSent && m_context.reqStat() != kReqStatRequesting)
        m_bReviveSent = m_context.reviveRequest();
    // Read after the send, so that the revive is judged by its own outcome and never by the one before it.
    const int status = m_context.reqStat();
    if (status == kReqStatRequesting || !m_bReviveSent) {
        if (!m_pCommDlg) {
            m_pCommDlg = addChild(m_context.makeCommDlg([this](const CommDlgRet& answer) { cbCommDlg(answer); }, 0),
                                  kRequestDialogZ);
            if (m_pCommDlg)
                m_pCommDlg->setPosition(kDesignCentre);
        }
        return;
    }
    if (m_pCommDlg)
        m_pCommDlg->removeFromParent();
    m_pCommDlg = nullptr;
    unscheduleUpdate();
    if (status != kReqStatOk) {
        m_pCommDlg = m_context.makeCommDlg([this](const CommDlgRet& answer) { cbCommDlg(answer); }, 1);
        if (m_pCommDlg) {
            addChild(m_pCommDlg, kRequestDialogZ);
            popUp(*m_pCommDlg);
        }
        return;
    }
    if (m_iReqKind != kReqKindRevive || !m_pPlayer || !m_pEnemyGrp)
        return;
    const bool delayed = m_pEnemyGrp->isSbDelayed();
    const bool broken = m_pEnemyGrp->isArmorBroken();
    const bool poisoned = m_pEnemyGrp->isPoison();
    removeGabage();
    m_pPlayer->revive();
    m_pPlayer->startNewRound(delayed, broken, poisoned);
    audio().setMusicVolume(1.0F);
}

void FightMngr::cbCommDlg(const CommDlgRet& answer) {
    if (!answer.retry) {
        m_context.clearReqStat();
        showTips();
    } else if (m_iReqKind == kReqKindRevive) {
        // A retry that finds the store busy waits with the connecting dialog and goes out once it is free.
        m_bReviveSent = m_context.reviveRequest();
        scheduleUpdate();
    }
    if (m_pCommDlg)
        m_pCommDlg->removeFromParent();
    m_pCommDlg = nullptr;
}

void FightMngr::menuCallback() {
    Interrupt::inst()->isInterruot(false);
    Interrupt::inst()->setInterGold(m_iCoin);
    Interrupt::inst()->setCrateDrops(m_iCrateCnt);
    if (m_pPauseMenu || !isWaitingForPlayer())
        return;
    const std::string title =
        engine::format("%s%d/%d", m_context.text("fightMngrTip1").c_str(), m_iCurStep + 1, m_iMaxStep);
    m_pPauseMenu = m_context.makePauseMenu([this](const FightPauseMenuRet& answer) { fmCallback(answer); }, title);
    if (!m_pPauseMenu)
        return;
    addChild(m_pPauseMenu);
    m_pMenuItem->setVisible(false);
}

// The menu stops nothing, so it opens only while the whole battle waits for the player: a free move's clock or a
// skill on its way runs in the phase of a pick too.
bool FightMngr::isWaitingForPlayer() const {
    return CGameState::Instance()->getState() == enGameState_WaitTouch && m_pPlayer && m_pPlayer->isWaitingForTouch() &&
           m_pEnemyGrp && !m_pEnemyGrp->isTakingTurn();
}

void FightMngr::fmCallback(const FightPauseMenuRet& answer) {
    LOG_TRACE("touchWith %d", answer.action);
    if (answer.action == FightPauseMenuRet::kBackToBattle) {
        Interrupt::inst()->isInterruot(false);
        if (m_pPauseMenu) {
            m_pPauseMenu->removeAllChildren();
            m_pPauseMenu->removeFromParent();
        }
        m_pPauseMenu = nullptr;
        m_pMenuItem->setVisible(true);
    } else if (answer.action == FightPauseMenuRet::kGiveUp) {
        m_result.m_bWin = false;
        m_pTipsDlg->show();
    }
}
