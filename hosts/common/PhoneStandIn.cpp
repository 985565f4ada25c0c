/*
 * Answers the game's platform calls on the desktop. A login or a store payment is not answered
 * inside the call: its event is queued, and deliverEvents hands the queue to the game before a
 * later frame runs. Web views and messages go straight onto the stage's overlay. A payment takes
 * two steps, with the order kept in m_payment between them.
 */
#include "hosts/common/PhoneStandIn.h"

#include "hosts/common/HostLog.h"
#include "hosts/common/Toast.h"
#include "hosts/common/WebViewPanel.h"

#include "localserver/LocalServer.h"

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Text.h"

namespace hosts {

std::string platformSessionId(const std::string& account) {
    return account;
}

PhoneStandIn::PhoneStandIn(engine::Size screen, std::string account)
    : m_screen(screen), m_account(std::move(account)) {}

PhoneStandIn::~PhoneStandIn() = default;

int PhoneStandIn::getScreenWidth() {
    return static_cast<int>(m_screen.width);
}

int PhoneStandIn::getScreenHeight() {
    return static_cast<int>(m_screen.height);
}

void PhoneStandIn::showWebView(const std::string& text, int type) {
    closeWebView();
    // A scene that is being taken down opens nothing that would outlive the engine.
    if (m_detached)
        return;
    LOG_LINE(Debug, kHostTag, "web view of type %d with %zu bytes", type, text.size());
    m_webView = engine::make<WebViewPanel>(webViewArea(engine::stage().surfaceSize()), text, type);
    engine::stage().overlay().addChild(m_webView);
}

// The member is already null when the panel leaves its parent, so a repeated call does nothing.
void PhoneStandIn::closeWebView() {
    if (m_webView)
        std::exchange(m_webView, nullptr)->removeFromParent();
}

int PhoneStandIn::getUserId(int code, const std::string& text) {
    LOG_LINE(Debug, kHostTag, "platform command %d", code);
    switch (code) {
    case jCmdServerUrl:
        m_serverUrl = text;
        break;
    case jCmdUCLogin:
        m_events.push_back({jEventUCLogin, platformSessionId(m_account)});
        break;
    case jCmdPayFailText:
    case jCmdPaySuccessText:
        showMessage(text);
        break;
    case jCmdStorePay:
        startStorePayment(text);
        break;
    default:
        LOG_LINE(Warning, kHostTag, "the platform has nothing for command %d", code);
        break;
    }
    return 0;
}

void PhoneStandIn::startStorePayment(const std::string& order) {
    // The order text ends with the player's uid and the goods index.
    const std::size_t indexAt = order.rfind(',');
    // With the only comma at position 0, indexAt - 1 would wrap around to npos and the search
    // would find that same comma again, so such an order counts as malformed.
    const std::size_t uidAt =
        indexAt == std::string::npos || indexAt == 0 ? std::string::npos : order.rfind(',', indexAt - 1);
    if (!m_paymentServer || uidAt == std::string::npos) {
        LOG_LINE(Warning, kHostTag, "payments are taken only by the server in this process");
        m_events.push_back({jEventPayFail, {}});
        return;
    }
    // For an order ending in ",u7,3" the two commas enclose "u7", which becomes the uid, and the
    // "3" after the last one is read as the goods index.
    m_payment.emplace(order.substr(uidAt + 1, indexAt - uidAt - 1), engine::leadingInt(order.substr(indexAt + 1)));
    m_events.push_back({jEventpayRequest, {}});
}

// Needs a payment in m_payment. It is taken out before the credit is tried, so one order is
// settled once, whichever way it ends.
void PhoneStandIn::finishStorePayment() {
    const auto [uid, goodsIndex] = *std::exchange(m_payment, std::nullopt);
    if (!m_paymentServer->creditCoinPack(uid, goodsIndex)) {
        LOG_LINE(Warning, kHostTag, "no coin pack %d for that player", goodsIndex);
        m_events.push_back({jEventPayFail, {}});
        return;
    }
    m_events.push_back({jEventPaySuccess, {}});
}

void PhoneStandIn::showMessage(const std::string& text) {
    if (m_detached)
        return;
    engine::stage().overlay().addChild(makeToast(text, engine::stage().surfaceSize()));
}

// A payment ordered during frame 1 is announced and then credited here before frame 2; its
// outcome, queued by finishStorePayment, reaches the game before frame 3.
void PhoneStandIn::deliverEvents() {
    // The game may send a command while it takes an event; that one's answer waits for the next frame.
    const bool paymentAnnounced = m_payment.has_value();
    // The loop walks a deque moved out of m_events, so an event queued from inside the callback
    // cannot disturb the iteration.
    for (const Event& event : std::exchange(m_events, {}))
        JNIProxy::platformCallBack(event.text, event.code);
    // The payment goes through a frame after the game heard that it is under way.
    if (paymentAnnounced && m_payment)
        finishStorePayment();
}

std::optional<std::string> PhoneStandIn::webViewText() const {
    if (!m_webView)
        return std::nullopt;
    return m_webView->readableText();
}

void PhoneStandIn::detach() {
    // Set before anything is closed, so that a later showWebView or showMessage returns before it
    // touches the stage.
    m_detached = true;
    closeWebView();
    m_events.clear();
    m_payment.reset();
}

} // namespace hosts
