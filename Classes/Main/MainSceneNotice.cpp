/*
 * Shows the login notices and the reward views on CNotice layers. showNotice() opens the login
 * board with the realm's text; each close then reaches showNewNotice(), which puts the next web
 * notice on the same board or, when none is left, removes it and unlocks the main screen. The
 * reward views share a second board with its own callback, so closing one does not advance the
 * login notices.
 */
#include "Main/MainScene.h"
#include "Main/TextLimit.h"

#include "Main/CNotice.h"
#include "Main/CUsrInfoPanel.h"

#include "Common/Layout.h"

#include "Data/CGameData.h"

#include "engine/Log.h"
#include "engine/Pictures.h"
#include "engine/Text.h"

namespace {
constexpr const char* kTag = "GameData";
constexpr std::size_t kRealmNoticeLimit = 1999;
/// The next web notice to show: each is shown once a run.
std::size_t webNoticePosition = 0;
} // namespace

void MainScene::showNotice() {
    LOG_DEBUG(kTag, "-- begin MainScene::showNotice()");
    CGameData& store = *CGameData::Inst();
    store.noticRequest();
    // A second login while the board is up starts it again: a board left behind would never be closed.
    if (m_pNotice)
        m_pNotice->removeFromParent();
    m_pNotice = addChild(engine::make<CNotice>(answerTo(this, &MainScene::cnCallBack2)), CNotice::kZ);
    m_pNotice->setAnchorPoint({0.5, 0.5});
    m_pNotice->setPosition({0, 0});
    enableBottomPanel(false);
    m_pNotice->showWeb(firstCharacters(store.getNoticeString(), kRealmNoticeLimit), CNotice::kWebViewNotice);
    m_pNotice->enterWithType2("noticeTip1");
}

void MainScene::cnCallBack2(const CNoticeRet& /*ret*/) {
    showNewNotice();
}

// With two web notices, the first close shows index 0, the second shows index 1, and the third
// finds 2 >= 2 and ends. The position lives outside the scene, so after another login in the same
// run it is still 2 and closing the realm's notice ends at once.
void MainScene::showNewNotice() {
    LOG_DEBUG(kTag, "===============notice cnCallBack2============");
    const std::vector<CWebInfo> notices = CGameData::Inst()->getWebInfoArr(webNoticePosition == 0);
    if (webNoticePosition >= notices.size()) {
        LOG_DEBUG(kTag, "===============notice cnCallBack2==========1=======");
        if (m_pNotice)
            m_pNotice->removeFromParent();
        // Must become null, since the payment handlers take a set m_pNotice to mean that the board
        // is still up and would not show the bottom bar.
        m_pNotice = nullptr;
        engine::pictures().dropUnused();
        // From here on the locks set by onFriendRequests() are undone.
        enableBottomPanel(true);
        makeCurrent(m_pArena.get(), true);
        m_pUsrInfoPanel->enableTouch(kTouchPriorityUserPanel, engine::TouchMode::Swallow);
        m_pArena->setVisible(true);
    } else if (m_pNotice) {
        LOG_DEBUG(kTag, "===============notice cnCallBack2=========2========");
        const CWebInfo& notice = notices.at(webNoticePosition);
        m_pNotice->showWeb(notice.data, notice.type);
        m_pNotice->enterWithType2(notice.title);
        ++webNoticePosition;
    }
    LOG_DEBUG(kTag, "===============notice cnCallBack2==========3===%d====", static_cast<int>(webNoticePosition));
}

// Holds one reward view at a time: a new one replaces one still open, so cnCallBack() has a single
// board to take down.
void MainScene::showRewardNotice(int type) {
    if (m_pRewardNotice)
        m_pRewardNotice->removeFromParent();
    m_pRewardNotice = addChild(engine::make<CNotice>(answerTo(this, &MainScene::cnCallBack)), CNotice::kZ);
    m_pRewardNotice->setAnchorPoint({0.5, 0.5});
    m_pRewardNotice->setPosition({0, 0});
    enableBottomPanel(false);
    m_pRewardNotice->enterWithType(type);
}

void MainScene::showGiftNotice() {
    showRewardNotice(enNoticeType_LoginGift);
}

void MainScene::showLendInfoNotice() {
    showRewardNotice(enNoticeType_LendInfo);
}

void MainScene::showNoticeInviteAward() {
    showRewardNotice(enNoticeType_InviteAward);
}

void MainScene::showNoticegetinvertreward() {
    showRewardNotice(enNoticeType_GetInviteAward);
}

void MainScene::cnCallBack(const CNoticeRet& /*ret*/) {
    if (m_pRewardNotice)
        m_pRewardNotice->removeFromParent();
    m_pRewardNotice = nullptr;
    engine::pictures().dropUnused();
    enableBottomPanel(true);
}
