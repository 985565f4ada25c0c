/*
 * Turns touches into clock checks: a touch can start a new login or a configuration request, and
 * update then polls that request until it ends. While the request runs, the bottom panel is off
 * and a single dialog stands over the screen. Success turns the panel on and refreshes the arena;
 * any other result offers a retry, whose answer comes back through cbCommDlg.
 */
#include "Main/CTimerLayer.h"

#include "Common/CommDlg.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Data/RequestStatus.h"

namespace {
constexpr int kDialogZ = 2000;
constexpr int kNewDay = 1;
constexpr int kNewHour = 2;

void takePushInfo() {
    const std::vector<PushInfo> pushes = CGameData::Inst()->getPushInfo();
    if (!pushes.empty())
        ZVUtil::shareUtil()->setPushInfo(pushes.front().msg.c_str(), pushes.front().time);
}
} // namespace

CTimerLayer::CTimerLayer() {
    enableTouch(kTouchPriorityWatcher, engine::TouchMode::Swallow);
}

bool CTimerLayer::onTouchBegan(const engine::Touch& /*touch*/) {
    CGameData& store = *CGameData::Inst();
    SceneHost& host = SceneHost::current();
    // This layer's own request keeps the bottom panel disabled, so no second check can start while
    // it runs.
    if (store.isNewbie() || !host.getBottomPanelIsEnableOrNot())
        return false;
    const int change = store.timeCompare();
    if (change == 0)
        return false;
    if (change == kNewDay) {
        lock();
        host.reLogin();
    } else if (change == kNewHour) {
        lock();
        // A refused request leaves nothing to poll, so the panel stays on and the next check waits
        // for the lock to run out.
        if (store.cfgRequest()) {
            host.enableBottomPanel(false);
            scheduleUpdate();
        }
    }
    return true;
}

void CTimerLayer::lock() {
    scheduleOnce(&CTimerLayer::setTouchEnable, kLockSeconds);
    disableTouch();
}

void CTimerLayer::setTouchEnable(float /*elapsed*/) {
    enableTouch(kTouchPriorityWatcher, engine::TouchMode::Swallow);
}

void CTimerLayer::update(float /*elapsed*/) {
    CGameData& store = *CGameData::Inst();
    const int status = store.getReqStat();
    if (status == kReqStatRequesting) {
        if (!m_pCommDlg) {
            SceneHost::current().enableBottomPanel(false);
            showDialog(CommDlgType_Connecting);
        }
        return;
    }
    // The connecting dialog goes first: showDialog overwrites m_pCommDlg, and an older dialog
    // could then no longer be removed through it.
    removeDialog();
    unscheduleUpdate();
    if (status == kReqStatOk) {
        SceneHost::current().enableBottomPanel(true);
        SceneHost::current().refreshArena();
        takePushInfo();
    } else {
        showDialog(CommDlgType_Retry);
    }
}

void CTimerLayer::showDialog(int type) {
    m_pCommDlg = addChild(
        engine::make<CommDlg>(answerTo(this, &CTimerLayer::cbCommDlg), static_cast<CommDlgType>(type)), kDialogZ);
    popUp(*m_pCommDlg);
}

void CTimerLayer::removeDialog() {
    if (m_pCommDlg)
        m_pCommDlg->removeFromParent();
    m_pCommDlg = nullptr;
}

void CTimerLayer::cbCommDlg(const CommDlgRet& ret) {
    removeDialog();
    if (ret.retry) {
        if (CGameData::Inst()->cfgRequest())
            scheduleUpdate();
        return;
    }
    CGameData::Inst()->clearReqStat();
    SceneHost::current().enableBottomPanel(true);
}
