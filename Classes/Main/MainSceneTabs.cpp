/*
 * Switches between the tab screens, on a press in the bottom bar or when another screen asks for a
 * jump. A press stores its target in m_pNextScreen, passes the tutorial check, leaves the current
 * screen and ends in enterNextScreen(), which may show a warning instead. The direct jumps skip
 * those checks and call makeCurrent() themselves.
 */
#include "Main/MainScene.h"

#include "Main/CBottomPanel.h"

#include "Common/ClickSound.h"
#include "Common/Dialog2.h"

#include "Data/CGameData.h"

namespace {
constexpr int kTutorialDrawStep = 4;
constexpr int kTutorialGeneralsStep = 5;
} // namespace

void MainScene::cbBottomPanel(const CBottomPanelRet& ret) {
    CGameData& store = *CGameData::Inst();
    const int tab = ret.tab;
    switch (tab) {
    case enBottomTab_General:
        m_pNextScreen = m_pGeneral.get();
        // The tutorial's team step goes straight to the team view and returns, so it never reaches
        // the check below that would turn this press away.
        if (!store.chkLogin() && store.getNewbieStep() == kTutorialGeneralsStep) {
            removeChildByTag(kGeneralsPromptTag);
            removeChildByTag(kArrowTag);
            leaveCurrent();
            playClick();
            makeCurrent(m_pGeneral.get(), true);
            m_pGeneral->enterTeamInf();
            enableBottomPanel(false);
            m_lastTab = tab;
            return;
        }
        break;
    case enBottomTab_Gacha:
    case enBottomTab_Shop:
    case enBottomTab_Friend:
    case enBottomTab_Other:
        m_pNextScreen = screen(tab);
        break;
    default:
        // A repeated press on the arena tab leaves m_pNextScreen as the earlier press set it.
        if (m_lastTab != enBottomTab_Arena) {
            if (m_pCurScreen != m_pArena.get())
                leaveCurrent();
            m_pNextScreen = m_pArena.get();
        }
        break;
    }
    m_lastTab = tab;

    // While chkLogin() is false, only the draw tab at step 4 gets through. A press on the shop
    // then returns here with the current screen still in place.
    if (!store.chkLogin()) {
        if (m_pNextScreen != m_pGacha.get() || store.getNewbieStep() != kTutorialDrawStep)
            return;
        removeChildByTag(kDrawPromptTag);
        removeChildByTag(kArrowTag);
    }
    leaveCurrent();
    // The dialogs are scaled to nothing, not removed, so m_warnings keeps its references.
    if (m_warnings[kPackFull])
        for (auto& dialog : m_warnings)
            if (dialog)
                dialog->setScale(0);

    enterNextScreen();
}

// Also called by the poller for enMainReqType_EnterTab, which is why the target is a field and not
// a parameter. The box is checked for the arena and draw tabs alone; when it is full, the warning
// appears and no screen is made current.
void MainScene::enterNextScreen() {
    playClick();
    if ((m_pNextScreen == m_pArena.get() || m_pNextScreen == m_pGacha.get()) && boxIsFull(true)) {
        showFullPackDlg();
        return;
    }
    makeCurrent(m_pNextScreen, true);
}

void MainScene::goToShop() {
    playClick();
    if (m_pCurScreen == m_pShop.get())
        return;
    leaveCurrent();
    // callEnter is false because beginCoinShop() opens the view wanted here.
    makeCurrent(m_pShop.get(), false);
    m_pShop->beginCoinShop();
}

// Unlike goToShop(), this plays no click and does not call leaveCurrent().
void MainScene::shopCoinList() {
    makeCurrent(m_pShop.get(), false);
    m_pShop->beginCoinShop();
}

void MainScene::gotoOtherMain() {
    playClick();
    leaveCurrent();
    makeCurrent(m_pOther.get(), true);
}

void MainScene::goToGeneral() {
    if (m_pCurScreen == m_pGeneral.get())
        return;
    leaveCurrent();
    makeCurrent(m_pGeneral.get(), true);
    playClick();
}

// Exits and enters again to rebuild the arena, and does nothing when another screen is current,
// which would otherwise get the arena entered on top of it.
void MainScene::refreshArena() {
    if (m_pCurScreen != m_pArena.get())
        return;
    m_pArena->exit();
    m_pArena->enter();
}

void MainScene::enterpvplayer() {
    makeCurrent(m_pFriend.get(), false);
    m_pFriend->enterPvplayer();
}

void MainScene::enterhudonglayer() {
    makeCurrent(m_pFriend.get(), true);
}

void MainScene::enterJJClayer() {
    makeCurrent(m_pFriend.get(), false);
    m_pFriend->enterJJC();
}

void MainScene::showpvpMngr() {
    m_pPvpPanel->show();
}

void MainScene::setGenRangeBtnIsVisble(bool visible) {
    m_pGeneral->setRangeBtnIsVisble(visible);
}

void MainScene::setGachaInfoHide() {
    m_pGacha->hideGachaInfo();
}

bool MainScene::getIsJustLeave() const {
    return m_pArena->getIsJustLeaveFight();
}

void MainScene::setIsJustLeave(bool justLeft) {
    m_pArena->setIsJustLeaveFight(justLeft);
}

void MainScene::setGachaPublishFbRespCb() {
    // A shared draw reports nothing back on this platform, so the draw tab has no callback to take.
}

void MainScene::showWeiboPublishInfoWithType(int type) {
    m_pWeibo->setScale(1);
    m_pWeibo->showPublishViewWithType(type);
}
