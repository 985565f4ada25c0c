#include "tests/Main/SceneFixture.h"

#include "Data/CGameData.h"
#include "Data/ServerSettings.h"

#include "engine/Stage.h"

int StubPhone::getUserId(int code, const std::string& text) {
    commands.push_back(code);
    if (code == jCmdUCLogin && loginEvent != jTypeNOne)
        JNIProxy::platformCallBack(loginText, loginEvent);
    static_cast<void>(text);
    return 0;
}

namespace {
FakeServer& sharedServer() {
    static FakeServer server;
    return server;
}
} // namespace

SceneFixture::SceneFixture() : server(sharedServer()) {
    server.forget();
    setServerSettings({server.url(), "test salt", "test sign"});
    // The store outlives each test: each starts logged out, with no request in flight.
    CGameData::Inst()->reset();
    JNIProxy::install(&phone);
}

SceneFixture::~SceneFixture() {
    JNIProxy::install(nullptr);
}

void SceneFixture::runFor(double seconds) {
    constexpr double kFrame = 0.02;
    for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) {
        engine.clock.advance(kFrame);
        engine::stage().runFrame();
    }
}

std::vector<std::string> SceneFixture::methods() {
    std::vector<std::string> names;
    for (const FakeServer::Received& request : server.takeRequests()) {
        const std::string& where = request.target + "&" + request.body;
        const auto method = where.find("method=");
        if (method != std::string::npos) {
            const auto end = where.find('&', method);
            names.push_back(where.substr(method + 7, end == std::string::npos ? end : end - method - 7));
        } else {
            const auto page = where.rfind('/');
            names.push_back(where.substr(page + 1, where.find('?') - page - 1));
        }
    }
    return names;
}

void SceneFixture::serveStartUp(const std::string& version) {
    server.on("ServerUrl.php", server.url());
    server.on("ServerUrl1.php", R"({"servers":[{"name":"First","url":")" + server.url() +
                                    R"(","notice":"Welcome"},{"name":"Second","url":")" + server.url() +
                                    R"(","notice":"Hello"}]})");
    server.on("Config.langVer", R"({"rc":0,"ver":")" + version + R"("})");
    server.on("Config.language", R"({"rc":0,"sureTip":"OK"})");
}
