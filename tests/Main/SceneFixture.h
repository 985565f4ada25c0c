#pragma once

#include "tests/support/FakeServer.h"
#include "tests/support/TestEngine.h"

#include "JNIProxy/JNIProxy.h"

#include "engine/Geometry.h"

#include <string>
#include <vector>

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

    TestEngine engine{SG_ASSET_DIR};
    /// One for the whole run: the store keeps the configuration server it was first given.
    FakeServer& server;
    StubPhone phone;
};
