#include "Login/CLoginLayer.h"
#include "Login/LoginLog.h"

#include "Common/CommDlg.h"
#include "Common/SceneHost.h"

#include "Data/CGameData.h"
#include "Data/RequestStatus.h"

#include "engine/Settings.h"

// The session request of the login screen and what its failures show.

namespace {
constexpr int kRcBoundElsewhere = 214;
constexpr int kRcForbidden = 403;
constexpr int kLoginTypeOwnAccount = 3;
/// Nothing sets this status; the poll waits on it.
constexpr int kStatusNeverSet = 0xEEEE;
} // namespace

void CLoginLayer::sendLoginFromFile() {
    LOGIN_LOG("sendLoginFromFile\n");
    exit();
    beginLogin();
}

void CLoginLayer::beginLogin() {
    LOGIN_LOG("beginLogin 1\n");
    CGameData& store = *CGameData::Inst();
    store.requestIndex();
    if (store.getReqStat() != kReqStatOk) {
        LOGIN_LOG("beginLogin 6\n");
        loginFailed();
        return;
    }
    LOGIN_LOG("beginLogin 7\n");
    netError2();
    SceneHost::current().loginFinished();
}

void CLoginLayer::retryLogin(const CommDlgRet& /*ret*/) {
    beginLogin();
}

void CLoginLayer::loginFailed() {
    LOGIN_LOG("loginFailed\n");
    CGameData& store = *CGameData::Inst();
    const int type = store.getLoginType();
    netError2();
    engine::Settings& stored = engine::settings();
    const std::string platform = stored.getString("platform");
    LOG_TRACE("platform %s bindweibo %d", platform.c_str(), stored.getBool("bindweibo") ? 1 : 0);
    const int status = store.getReqStat();
    if (platform == "SNWB" && status == kRcBoundElsewhere) {
        const std::string bound = stored.getString("bindName");
        if (!bound.empty())
            stored.setString("loginName", bound);
        stored.flush();
    }
    if (status == kRcForbidden && type != kLoginTypeOwnAccount) {
        // The account may not play: the player can try the platform login again.
        backToButton();
        return;
    }
    if (!m_pCommDlg)
        showRetry(&CLoginLayer::retryLogin);
}

void CLoginLayer::update(float /*elapsed*/) {
    const int status = CGameData::Inst()->getReqStat();
    if (status == kStatusNeverSet) {
        LOGIN_LOG("update 6\n");
    } else if (status == kReqStatFormError) {
        unscheduleUpdate();
        if (m_pMenu)
            m_pMenu->setEnabled(true);
        LOGIN_LOG("update 5\n");
    } else if (status == kReqStatRequesting) {
        if (!m_pCommDlg)
            showConnecting(&CLoginLayer::cbCommDlg);
        LOGIN_LOG("update 2\n");
    } else if (status == kReqStatOk) {
        // The session request of the event has logged in already: a second one would run the login chain twice.
        netError2();
        unscheduleUpdate();
        LOGIN_LOG("weibo login success\n");
    } else {
        netError2();
        unscheduleUpdate();
        LOGIN_LOG("update 4\n");
        showRetry(&CLoginLayer::cbCommDlg);
    }
}

void CLoginLayer::cbCommDlg(const CommDlgRet& /*ret*/) {
    loginFailed();
}
