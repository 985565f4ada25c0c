/*
 * Runs the requests that follow a login or a payment and acts on their outcome. m_chainLeft holds
 * the requests still to succeed, and m_curReqType picks the handler that runs on success.
 * startPolling() sets that type and turns on update(), which waits while a request is running and
 * then goes to onChainSuccess() or showFailure(). A success handler may send the next step and
 * start polling again. A failure leaves both fields as they are, because cbCommDlg() resumes from
 * them.
 */
#include "Main/MainScene.h"

#include "Main/CBottomPanel.h"
#include "Main/CUsrInfoPanel.h"

#include "Login/CLoginLayer.h"

#include "Common/CommDlg.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Data/RequestStatus.h"

#include "engine/Log.h"
#include "engine/Pictures.h"

// The login chain: the game login with the activity and login rewards, the configuration, the friend requests,
// then the main screen and the notices. A tutorial player gets the configuration and the tutorial step.
// Each request is sent only when the one before it succeeded, so that a failure is the one shown, and any answer
// to the failure dialog sends the failed request again, then those that waited for it: the chain cannot stop
// halfway with the game locked.

namespace {
constexpr const char* kTag = "GameData";
constexpr float kLoginNextSeconds = 0.1F;
constexpr float kFirstNoticeCheckSeconds = 10;
constexpr int kPaymentDeclined = 1;
constexpr int kPaid = 3;
constexpr int kStoreReady = 2;
constexpr int kTutorialGeneralsStep = 5;

bool succeeded() {
    return CGameData::Inst()->getReqStat() == kReqStatOk;
}
} // namespace

void MainScene::loginFinished() {
    showConnectDialog(true);
    scheduleOnce(&MainScene::LoginNextFinished, kLoginNextSeconds);
}

// A tutorial player loses the login layer here, so the later call in onConfigReply() finds nothing
// to remove. Other players keep it until the configuration has arrived.
void MainScene::LoginNextFinished(float /*elapsed*/) {
    armNoticeCheck(kFirstNoticeCheckSeconds);
    CGameData& store = *CGameData::Inst();
    if (store.isNewbie())
        removeLoginLayer();
    auto background = addChild(engine::Sprite::fromFile("user_background.png"), kBackgroundZ);
    background->setPosition(kDesignCentre);
    if (!store.isNewbie()) {
        nmlStart();
        return;
    }
    m_newbieStep = store.getNewbieStep();
    if (sendChain({ChainRequest::Cfg}))
        startPolling(enMainReqType_Cfg);
}

void MainScene::nmlStart() {
    if (sendChain({ChainRequest::Login, ChainRequest::Activity, ChainRequest::LoginReward, ChainRequest::LoginReward2}))
        startPolling(enMainReqType_Login);
    showBottomPanel(false);
}

void MainScene::startPolling(int type) {
    m_curReqType = type;
    scheduleUpdate();
}

bool MainScene::sendChain(std::vector<ChainRequest> requests) {
    m_chainLeft = std::move(requests);
    return sendChainLeft();
}

// Sends from the front of m_chainLeft and drops a request only when its status reads kReqStatOk.
// If Activity fails in {Login, Activity, LoginReward, LoginReward2}, the list is left as
// {Activity, LoginReward, LoginReward2}, so a retry does not repeat the login. False means that
// the list was empty or its first request was refused.
bool MainScene::sendChainLeft() {
    CGameData& store = *CGameData::Inst();
    const auto send = [&store](ChainRequest request) {
        switch (request) {
        case ChainRequest::Login:
            return store.loginRequest();
        case ChainRequest::Activity:
            return store.getActivity();
        case ChainRequest::LoginReward:
            return store.getLoginReward();
        case ChainRequest::LoginReward2:
            return store.getLoginReward2();
        case ChainRequest::Cfg:
            return store.cfgRequest();
        case ChainRequest::ReqList:
            return store.reqlistRequest();
        case ChainRequest::PaySuccess:
            return store.sendPaySuccessInfo();
        }
        return false;
    };
    if (m_chainLeft.empty() || !send(m_chainLeft.front()))
        return false;
    // The one that failed stays first, for the retry.
    while (succeeded()) {
        m_chainLeft.erase(m_chainLeft.begin());
        if (m_chainLeft.empty() || !send(m_chainLeft.front()))
            break;
    }
    return true;
}

void MainScene::update(float /*elapsed*/) {
    CGameData& store = *CGameData::Inst();
    const int status = store.getReqStat();
    if (status == kReqStatRequesting) {
        // Checked on every poll, so that one wait makes one dialog and not one a frame.
        if (!m_pCommDlg) {
            enableBottomPanel(false);
            m_pCommDlg = addChild(engine::make<CommDlg>(answerTo(this, &MainScene::cbCommDlg), CommDlgType_Connecting),
                                  kDialogZ);
            m_pCommDlg->setPosition(kDesignCentre);
        }
        return;
    }
    // Polling stops before the outcome is handled, because a handler may call startPolling().
    // Stopping afterwards would cancel the new wait.
    unscheduleUpdate();
    if (status != kReqStatOk) {
        showFailure();
        return;
    }
    onChainSuccess();
    // Runs after the handler, which may have unlocked the bar. At step 5 the bar is left alone, as
    // that step needs a press on the General tab.
    if (store.isNewbie() && m_newbieStep != kTutorialGeneralsStep)
        enableBottomPanel(false);
}

void MainScene::onChainSuccess() {
    switch (m_curReqType) {
    case enMainReqType_Login:
        onLoginReplies();
        break;
    case enMainReqType_Cfg:
        onConfigReply();
        break;
    case enMainReqType_ReqList:
        onFriendRequests();
        break;
    case enMainReqType_PaySuccess:
        m_curReqType = enMainReqType_None;
        updateUsrInf();
        CGameData::Inst()->finishPayment();
        removeNetworkDialog();
        // m_pNotice is set while the login board is up; the bar is then left as it is.
        if (!m_pNotice)
            showBottomPanel(true);
        break;
    case enMainReqType_EnterTab:
        m_curReqType = enMainReqType_None;
        enterNextScreen();
        break;
    default:
        break;
    }
}

void MainScene::onLoginReplies() {
    LOG_DEBUG(kTag, "enMainReqType_Login");
    m_curReqType = enMainReqType_None;
    sendChain({ChainRequest::Cfg, ChainRequest::ReqList});
    startPolling(enMainReqType_Cfg);
}

void MainScene::onConfigReply() {
    LOG_DEBUG(kTag, "enMainReqType_Cfg");
    // Cleared before the next step is sent, since startPolling() below sets the new type and a
    // later reset would wipe it.
    m_curReqType = enMainReqType_None;
    CGameData& store = *CGameData::Inst();
    if (store.isNewbie()) {
        removeNetworkDialog();
        newbieProc();
    } else {
        LOG_DEBUG(kTag, "Not Newbie");
        const std::vector<PushInfo> pushes = store.getPushInfo();
        LOG_DEBUG(kTag, "pushInfoArr->count:%d", static_cast<int>(pushes.size()));
        // Only the first push entry is handed on.
        if (!pushes.empty())
            ZVUtil::shareUtil()->setPushInfo(pushes.front().msg.c_str(), pushes.front().time);
        if (sendChain({ChainRequest::ReqList}))
            startPolling(enMainReqType_ReqList);
    }
    removeLoginLayer();
}

// Opens the main screen locked: the user panel takes no touches, the bottom bar is disabled and
// the arena is hidden. showNewNotice() undoes all three when the last notice is closed, so
// showNotice() has to follow or the screen would stay locked.
void MainScene::onFriendRequests() {
    m_curReqType = enMainReqType_None;
    CGameData& store = *CGameData::Inst();
    engine::pictures().dropUnused();
    m_pBottomPanel->showTips();
    makeCurrent(m_pArena.get(), true);
    store.getUserCards(true);
    m_pUsrInfoPanel->showData();
    showUsrInfPanel(true);
    showBottomPanel(true);
    m_pUsrInfoPanel->disableTouch();
    enableBottomPanel(false);
    m_pArena->setVisible(false);
    removeNetworkDialog();
    showNotice();
    if (store.getStoreStatus() != kStoreReady)
        store.loadStore();
}

// A payment that ends with status 1 is closed without a dialog; other failures offer a retry. The
// old dialog goes first, since m_pCommDlg is about to point to the new one.
void MainScene::showFailure() {
    CGameData& store = *CGameData::Inst();
    removeNetworkDialog();
    if (store.isPaying() && store.getReqStat() == kPaymentDeclined) {
        store.finishPayment();
        if (!m_pNotice)
            showBottomPanel(true);
        return;
    }
    m_pCommDlg = addChild(engine::make<CommDlg>(answerTo(this, &MainScene::cbCommDlg), CommDlgType_Retry), kDialogZ);
    popUp(*m_pCommDlg);
}

// For the three login types the answer makes no difference and the request is sent again. For
// others, such as PaySuccess, a refusal clears the status and sends nothing. m_curReqType is not
// touched, so a successful retry reaches the same handler.
void MainScene::cbCommDlg(const CommDlgRet& ret) {
    removeNetworkDialog();
    const bool inChain = m_curReqType == enMainReqType_Login || m_curReqType == enMainReqType_Cfg ||
                         m_curReqType == enMainReqType_ReqList;
    if (!ret.retry && !inChain) {
        CGameData::Inst()->clearReqStat();
        return;
    }
    if (sendChainLeft())
        scheduleUpdate();
}

void MainScene::removeLoginLayer() {
    if (!m_pLoginLayer)
        return;
    // m_pCurScreen is a plain pointer that does not keep the layer alive, so it must not outlast
    // the reference released below.
    if (m_pCurScreen == m_pLoginLayer.get())
        m_pCurScreen = nullptr;
    m_pLoginLayer->removeFromParent();
    m_pLoginLayer = nullptr;
    engine::pictures().dropUnused();
}

void MainScene::reLogin() {
    leaveCurrent();
    schedule(&MainScene::tryReLogin);
    enableBottomPanel(false);
}

// Stays scheduled until the first request is accepted, then takes itself off. The two reward
// requests are left out, but polling as Login leads into the same configuration and friend steps
// as a first login.
void MainScene::tryReLogin(float /*elapsed*/) {
    if (!sendChain({ChainRequest::Login, ChainRequest::Activity}))
        return;
    unschedule(&MainScene::tryReLogin);
    startPolling(enMainReqType_Login);
}

// Being static, it reaches the scene through s_pcIf and does nothing when there is none. Only code
// 3 is reported to the server.
void MainScene::payCB(int code, const std::string& /*text*/, int /*value*/) {
    if (code != kPaid || !s_pcIf)
        return;
    if (s_pcIf->sendChain({ChainRequest::PaySuccess}))
        s_pcIf->startPolling(enMainReqType_PaySuccess);
}
