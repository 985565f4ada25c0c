#pragma once

#include "tests/support/FakeServer.h"
#include "tests/support/TestEngine.h"

#include "JNIProxy/JNIProxy.h"

#include "engine/Geometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

class CommDlg;

/// The phone's side as a test plays it: a screen size, the commands it was given and the web view it shows.
struct StubPhone final : PlatformBridge {
    int getScreenWidth() override { return static_cast<int>(screen.width); }
    int getScreenHeight() override { return static_cast<int>(screen.height); }
    void showWebView(const std::string& text, int type) override {
        webView = text;
        webViewType = type;
    }
    void closeWebView() override { webView.clear(); }
    int getUserId(int code, const std::string& text) override;

    engine::Size screen{640, 960};
    std::vector<int> commands;
    std::string webView;
    int webViewType = 0;
    /// What the platform login reports for command 90, or nothing.
    int loginEvent = jEventUCLogin;
    std::string loginText = "player-session";
};

/// A failure that the network dialog lets the player send again, and what the dialog says of it.
struct RetryableFailure {
    const char* name;
    FakeServer::Reply reply;
    /// By key, or as the server put it.
    const char* shown;
};

/// A transport failure and a refusal.
extern const RetryableFailure kRetryableFailures[2];

inline void PrintTo(const RetryableFailure& failure, std::ostream* out) {
    *out << failure.name;
}

/// Names each case of a suite over the failures after its failure.
inline std::string retryableFailureName(const testing::TestParamInfo<RetryableFailure>& info) {
    return info.param.name;
}

/// The game's scenes on an engine of their own, against a scripted server that stands for both servers.
struct SceneFixture {
    SceneFixture();
    ~SceneFixture();

    /// Frames of 0.02 s.
    void runFor(double seconds);
    /// The requests since the last call, by their method ("Config.get") or page ("ServerUrl1.php").
    std::vector<std::string> methods();
    /// The server answers discovery, the realm list and the language version as a working server does.
    void serveStartUp(const std::string& version = "1.0");
    /// As a working server, but discovery names a game server of its own ("/found"), apart from the two realms
    /// ("/first" and "/second").
    void serveTwoRealms();
    /// The realm list of `serveTwoRealms` is held and the player is on the second realm, as after choosing it.
    void onSecondRealm();
    /// The game-server requests since the last call by where they went and their method: "/second Scene.init".
    std::vector<std::string> gameRequests();

    /// A touch on a point of the surface, down and up a frame apart.
    void tap(engine::Vec2 at);
    /// Presses the network dialog's button of the tag as the player does, once the dialog has grown.
    void press(const CommDlg& dialog, int tag);

    TestEngine engine{SG_ASSET_DIR};
    /// One for the whole run: the store keeps the configuration server it was first given.
    FakeServer& server;
    StubPhone phone;
};
