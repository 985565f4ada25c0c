#pragma once

#include "JNIProxy/JNIProxy.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace localserver {
class LocalServer;
}

namespace hosts {

class WebViewPanel;

/// What a phone's side of the bridge does, done on the desktop: the screen size, the platform login, a web view
/// drawn over the game and short messages. Made once the engine runs; its events reach the game at the next frame.
class PhoneStandIn final : public PlatformBridge {
public:
    PhoneStandIn(engine::Size screen, std::string account);
    ~PhoneStandIn() override;

    int getScreenWidth() override;
    int getScreenHeight() override;
    void showWebView(const std::string& text, int type) override;
    void closeWebView() override;
    int getUserId(int code, const std::string& text) override;

    /// Hands the events that the platform has reported since the last frame to the game.
    void deliverEvents();
    /// The text of the open web view.
    std::optional<std::string> webViewText() const;
    /// Lets go of its nodes while the engine still runs, and makes no more.
    void detach();
    /// The server in this process, which takes the store's payments as play money; null for any other server,
    /// with which every payment fails.
    void setPaymentServer(localserver::LocalServer* server) { m_paymentServer = server; }

private:
    struct Event {
        int code;
        std::string text;
    };

    void showMessage(const std::string& text);
    /// Reports the payment as under way; the next frame credits the coin pack and reports it as done.
    void startStorePayment(const std::string& order);
    void finishStorePayment();

    engine::Size m_screen;
    std::string m_account;
    std::string m_serverUrl;
    std::deque<Event> m_events;
    engine::Ref<WebViewPanel> m_webView;
    bool m_detached = false;
    localserver::LocalServer* m_paymentServer = nullptr;
    /// The player's uid and the goods index of the payment under way.
    std::optional<std::pair<std::string, int>> m_payment;
};

/// The session id that the platform login gives for an account; the game server turns it into the account.
std::string platformSessionId(const std::string& account);

} // namespace hosts
