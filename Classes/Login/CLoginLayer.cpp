/*
 * Builds the login screen and takes the player from the button to a session. The button sends a
 * command to the platform, and cbLogin then polls once a second for the event that answers it.
 * Depending on the event, the stored account logs in directly, a session id is first exchanged for
 * an account id, or the button is made usable again. m_pCommDlg is shared by all these steps: it
 * holds the one open dialog and is empty when there is none.
 */
#include "Login/CLoginLayer.h"
#include "Login/LoginLog.h"

#include "Common/ClickSound.h"
#include "Common/CommDlg.h"
#include "Common/Dialog2.h"
#include "Common/Layout.h"
#include "Common/Motion.h"
#include "Common/SceneHost.h"
#include "Common/TextNode.h"
#include "Common/ZVUtil.h"

#include "Data/CGameData.h"
#include "Data/RequestStatus.h"

#include "JNIProxy/JNIProxy.h"

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Pictures.h"
#include "engine/Settings.h"

using engine::Vec2;

namespace {
// Above the background, the menu and the status text.
constexpr int kDialogZ = 1000;
constexpr float kConnectingSeconds = 1;
constexpr float kFadeSeconds = 0.5F;
constexpr Vec2 kBackgroundAt{320, 480};
constexpr int kBackgroundZ = 3;
constexpr Vec2 kButtonAt{125, 515};
constexpr Vec2 kCaptionAt{25, 15};
constexpr engine::Size kCaptionBox{520, 100};
constexpr float kCaptionFontSize = 42;
constexpr Vec2 kStatusAt{330, 558};
constexpr engine::Size kStatusBox{400, 50};
constexpr float kStatusFontSize = 30;
constexpr int kStatusZ = 9;
constexpr int kMenuZ = 8;

constexpr const char* kLoginKey = "UC账号登录";
constexpr const char* kLoggingInKey = "登录中...";
constexpr const char* kPlatformLogin = "UC";

// Login types that the other platforms would use: their screens log in with the stored account at once.
constexpr std::array kStoredLoginTypes{3, 4, 8, 9, 10, 11, 12};
// These types get the button; a type in neither list leaves only the background.
constexpr int kButtonLoginTypes[] = {0, 7};

template <class List>
bool contains(const List& list, int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}
} // namespace

std::optional<int> exchangedAccountId() {
    return CGameData::Inst()->getUCPlayerDic()["data"]["ucid"].toInt();
}

CLoginLayer::CLoginLayer() {
    enableTouch(kTouchPriorityScreen, engine::TouchMode::Swallow);
}

CLoginLayer::~CLoginLayer() = default;

bool CLoginLayer::onTouchBegan(const engine::Touch& /*touch*/) {
    if (m_bShowKeyboard)
        m_bShowKeyboard = false;
    return true;
}

// Overwrites m_pCommDlg, so callers first check that no dialog is open.
void CLoginLayer::showConnecting(void (CLoginLayer::*answer)(const CommDlgRet&)) {
    m_pCommDlg = addChild(engine::make<CommDlg>(answerTo(this, answer), CommDlgType_Connecting), kDialogZ);
    m_pCommDlg->setPosition(kDesignCentre);
    m_pCommDlg->setScale(1);
}

void CLoginLayer::showRetry(void (CLoginLayer::*answer)(const CommDlgRet&)) {
    m_pCommDlg = addChild(engine::make<CommDlg>(answerTo(this, answer), CommDlgType_Retry), kDialogZ);
    popUp(*m_pCommDlg);
}

void CLoginLayer::enter() {
    // An open dialog means that an entry or a login is under way, and a second one would start the
    // sequence twice.
    if (m_pCommDlg)
        return;
    showConnecting(&CLoginLayer::netError);
    // The dialog already has scale 1, so this changes no size: it only holds the next step back
    // for a second.
    m_pCommDlg->runAction(engine::act::sequence(engine::act::scaleTo(kConnectingSeconds, 1),
                                                engine::act::call([this] { startPicClick(); })));
}

void CLoginLayer::startPicClick() {
    enterLogin();
}

void CLoginLayer::enterLogin() {
    removeAllChildren();
    // The dialog went with the children. Unless the reference is emptied too, enter and cbBtnLogin
    // would take it for an open one.
    m_pCommDlg = nullptr;

    m_pBackground = addChild(engine::Sprite::fromFile("loginbg.jpg"), kBackgroundZ);
    m_pBackground->setPosition(kBackgroundAt);
    m_pBackground->setOpacity(0);
    m_pBackground->runAction(engine::act::fadeIn(kFadeSeconds));

    const int type = CGameData::Inst()->getLoginType();
    // This path makes no button, menu or status text, which is why backToButton tests each of
    // them.
    if (contains(kStoredLoginTypes, type)) {
        sendLoginFromFile();
        return;
    }
    if (!contains(kButtonLoginTypes, type))
        return;
    LOGIN_LOG("enLoginReqType_SinaWeiboLogin\n");

    m_pLoginBtn =
        engine::make<engine::MenuItem>(engine::MenuItem::Looks{engine::Sprite::fromFile("noaccountlogin.png"),
                                                               engine::Sprite::fromFile("noaccountlogin.png")},
                                       [this] { cbBtnLogin(); });
    m_pLoginBtn->setAnchorPoint({0, 0});
    m_pLoginBtn->setPosition(kButtonAt);
    auto caption =
        m_pLoginBtn->addChild(TextNode::shadowed("", kCaptionBox, engine::Align::Centre, kCaptionFontSize), 2);
    caption->setAnchorPoint({0, 0});
    caption->setPosition(kCaptionAt);

    m_pStatus = addChild(
        TextNode::textWithString(localized(kLoginKey), kStatusBox, engine::Align::Centre, kStatusFontSize), kStatusZ);
    m_pStatus->setAnchorPoint({0.5, 0.5});
    m_pStatus->setPosition(kStatusAt);

    m_pMenu = addChild(engine::make<engine::Menu>(std::vector{m_pLoginBtn}), kMenuZ);
    m_pMenu->setPosition({0, 0});
    m_pMenu->setOpacity(0);
    m_pMenu->runAction(engine::act::fadeIn(kFadeSeconds));
}

// Sends the login command and then polls for its outcome. An outcome reported during the call
// itself is not lost, as the event stays pending until cbLogin looks a second later.
void CLoginLayer::cbBtnLogin() {
    LOG_TRACE("CLoginLayer::cbBtnLogin");
    if (!m_pCommDlg)
        showConnecting(&CLoginLayer::netError);
    m_pMenu->setEnabled(false);
    JNIProxy::getUserId(jCmdUCLogin, kPlatformLogin);
    m_pStatus->setString(localized(kLoggingInKey));
    m_pLoginBtn->setEnabled(false);
    schedule(&CLoginLayer::cbLogin, kPollSeconds);
}

// Runs once a second until it sees an event it knows, and then stops itself. Any other code is
// left pending and the poll goes on.
void CLoginLayer::cbLogin(float /*elapsed*/) {
    LOG_TRACE("cbLogin");
    const BridgeEvent event = JNIProxy::pendingEvent();
    if (event.isOneOf(kLoginDoneCodes)) {
        LOG_TRACE("cbLogin 11111");
        playClick();
        sendLoginFromFile();
        JNIProxy::resetEvent(event);
        unschedule(&CLoginLayer::cbLogin);
    } else if (event.code == jSinaWeiboLogin) {
        LOG_TRACE("cbLogin jSinaWeiboLogin");
        JNIProxy::resetEvent(event);
        unschedule(&CLoginLayer::cbLogin);
        beginLogin();
        scheduleUpdate();
    } else if (event.code == jEventUCLogin) {
        LOG_TRACE("cbLogin 22222");
        // No resetEvent here: reqUCIDWithSid still has to read the session id from the pending
        // event, and takes the event itself.
        ucLoginWithSid();
        unschedule(&CLoginLayer::cbLogin);
    } else if (event.isOneOf(kLoginFailCodes) || event.code == jEventPayScreenLeft) {
        // The platform's screen was left without a login: the button works again.
        if (event.code != jEventPayScreenLeft)
            LOG_TRACE("cbLogin 33333");
        backToButton();
        // netError2 only closes the dialog; netError would also call enter and build the screen
        // anew.
        netError2();
        JNIProxy::resetEvent(event);
        unschedule(&CLoginLayer::cbLogin);
    }
}

void CLoginLayer::backToButton() {
    if (m_pStatus)
        m_pStatus->setString(localized(kLoginKey));
    if (m_pLoginBtn)
        m_pLoginBtn->setEnabled(true);
    if (m_pMenu)
        m_pMenu->setEnabled(true);
}

void CLoginLayer::ucLoginWithSid() {
    if (m_pCommDlg) {
        reqUCIDWithSid();
        return;
    }
    showConnecting(&CLoginLayer::netError);
    m_pCommDlg->runAction(engine::act::sequence(engine::act::scaleTo(kConnectingSeconds, 1),
                                                engine::act::call([this] { reqUCIDWithSid(); })));
}

void CLoginLayer::reqUCIDWithSid() {
    const BridgeEvent event = JNIProxy::pendingEvent();
    // The session id is a secret of the platform's: it is never logged.
    LOGIN_LOG("reqGetUCID %s\n", engine::masked(event.text).c_str());
    CGameData& store = *CGameData::Inst();
    const bool exchanged = store.reqGetUCID(event.text);
    // A reply without the account id must not log in as some account of its own making.
    const std::optional<int> account = exchanged ? exchangedAccountId() : std::nullopt;
    if (account) {
        LOGIN_LOG("reqGetUCID ok\n");
        const std::string loginName = std::to_string(*account);
        LOGIN_LOG("uc id = %s\n", engine::masked(loginName).c_str());
        // The account must be in the settings before sendLoginFromFile, which logs in with what is
        // stored there.
        engine::settings().setString("loginName", loginName);
        engine::settings().setString("platform", kPlatformLogin);
        engine::settings().flush();
    } else {
        LOGIN_LOG("reqGetUCID fail\n");
        backToButton();
    }
    // Taken on success and on failure alike, so that a new try does not meet the old session id.
    JNIProxy::resetEvent(event);
    netError2();
    // Comes last, because a successful request hands over to the main scene.
    if (account)
        sendLoginFromFile();
}

// The dialog has to go first, since enter returns at once while one is open.
void CLoginLayer::netError(const CommDlgRet& /*ret*/) {
    netError2();
    enter();
}

void CLoginLayer::netError2() {
    if (m_pCommDlg)
        m_pCommDlg->removeFromParent();
    m_pCommDlg = nullptr;
}

void CLoginLayer::onExit() {
    disableTouch();
    // The children go first, so that dropUnused finds their pictures no longer in use by this
    // screen.
    removeAllChildren();
    engine::pictures().dropUnused();
    Layer::onExit();
}
