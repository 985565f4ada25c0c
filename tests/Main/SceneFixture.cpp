/*
 * Gives each test a fresh start on state that outlives it: one server and the CGameData store last
 * the whole run, so the constructor clears both before it installs the phone. The serve functions
 * script replies, `runFor` plays the frames in which the scenes act, and `methods` and
 * `gameRequests` read what was sent. Both readers empty the same list, so a request read by one is
 * gone for the other.
 */
#include "tests/Main/SceneFixture.h"

#include "Common/CommDlg.h"

#include "Data/CGameData.h"
#include "Data/ServerSettings.h"

#include "engine/Input.h"
#include "engine/Settings.h"
#include "engine/Stage.h"

int StubPhone::getUserId(int code, const std::string& text) {
    commands.push_back(code);
    // The answer comes back before this call returns; a `loginEvent` of jTypeNOne leaves the login
    // unanswered.
    if (code == jCmdUCLogin && loginEvent != jTypeNOne)
        JNIProxy::platformCallBack(loginText, loginEvent);
    static_cast<void>(text);
    return 0;
}

const RetryableFailure kRetryableFailures[2]{
    {"TransportFailure", {R"({"rc":0})", 200, FakeServer::Delivery::BrokenOff}, "net_again"},
    {"Refusal", {R"({"rc":100,"msg":"The realm is full, wait a moment"})"}, "The realm is full, wait a moment"},
};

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
    // `phone` dies right after this body, so the bridge must let go of it first.
    JNIProxy::install(nullptr);
}

void SceneFixture::runFor(double seconds) {
    constexpr double kFrame = 0.02;
    // The small tolerance keeps rounding in the summed steps from adding a frame. A length between
    // two frames is rounded up: 1.01 seconds play 51 frames, 1.02 seconds.
    for (double passed = 0; passed < seconds - 1e-9; passed += kFrame) {
        engine.clock.advance(kFrame);
        engine::stage().runFrame();
    }
}

namespace {
std::string methodOf(const FakeServer::Received& request) {
    // Joined so that one search finds the method in the query or in the body; the target comes
    // first and wins.
    const std::string& where = request.target + "&" + request.body;
    const auto method = where.find("method=");
    if (method != std::string::npos) {
        const auto end = where.find('&', method);
        return where.substr(method + 7, end == std::string::npos ? end : end - method - 7);
    }
    const auto page = where.rfind('/');
    return where.substr(page + 1, where.find('?') - page - 1);
}
} // namespace

std::vector<std::string> SceneFixture::methods() {
    std::vector<std::string> names;
    for (const FakeServer::Received& request : server.takeRequests())
        names.push_back(methodOf(request));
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

void SceneFixture::serveTwoRealms() {
    serveStartUp();
    // Replaces the reply that `serveStartUp` has just scripted, so it must come after that call.
    server.on("ServerUrl.php", server.url() + "/found");
    server.on("ServerUrl1.php", R"({"servers":[{"name":"First","url":")" + server.url() +
                                    R"(/first","notice":"Welcome"},{"name":"Second","url":")" + server.url() +
                                    R"(/second","notice":"Hello"}]})");
}

void SceneFixture::onSecondRealm() {
    serveTwoRealms();
    CGameData& store = *CGameData::Inst();
    store.reqRealmInfo();
    // Counted from zero, so 1 is the second realm; it must be set before the store is pointed at
    // the chosen one.
    engine::settings().setInt("realmIndex", 1);
    store.pointAtChosenRealm();
    server.takeRequests();
}

std::vector<std::string> SceneFixture::gameRequests() {
    constexpr std::string_view kApiPath = "/Web/Api/api.php";
    std::vector<std::string> sent;
    for (const FakeServer::Received& request : server.takeRequests()) {
        // `/second/Web/Api/api.php` leaves `/second`; the discovery pages lack this path and are
        // dropped.
        const auto api = request.target.find(kApiPath);
        if (api != std::string::npos)
            sent.push_back(request.target.substr(0, api) + " " + methodOf(request));
    }
    return sent;
}

void SceneFixture::tap(engine::Vec2 at) {
    engine::input().touchDown(at);
    runFor(0.02);
    engine::input().touchUp(at);
    runFor(0.02);
}

void SceneFixture::press(const CommDlg& dialog, int tag) {
    // The retry dialog pops up from nothing.
    runFor(0.3);
    tap(dialog.toSurfaceSpace(dialog.childByTag(tag)->position()));
}
