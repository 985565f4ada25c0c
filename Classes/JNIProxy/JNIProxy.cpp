/*
 * Carries the engine's calls out to an installed platform bridge, and hands events from the
 * platform's threads to pollers in the game. platformCallBack first writes any account to the
 * settings and then publishes the event under a mutex. A poller copies it with pendingEvent, acts
 * on it and clears it with resetEvent. Only the latest event is held, and its serial number keeps
 * a reset from clearing a newer one.
 */
#include "JNIProxy/JNIProxy.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"

#include <algorithm>
#include <mutex>

using namespace engine;

namespace {

// Not owned and not locked: the calls that go through it are made on the engine's thread.
PlatformBridge* installedBridge = nullptr;

/// What the platform's threads hand to the engine's thread.
struct HandOver {
    std::mutex mutex;
    int platformCallbackResult = jTypeNOne;
    std::string platformCallbackResultString;
    // Grows with each event and is never set back, so events with equal codes can be told apart: a
    // reset for event 5 leaves event 6 alone.
    std::uint64_t eventCount = 0;
    std::string apkPath;
} handOver;

// A null platform leaves the stored one as it is.
void storeAccount(const std::string& loginName, const char* platform) {
    settings().setString("loginName", loginName);
    if (platform) {
        settings().setString("platform", platform);
        LOG_TRACE("verficationuserId2 %s", masked(loginName).c_str());
    }
    settings().flush();
}

// The text of a jEventUCLogin is neither stored as an account nor logged here, since it is a
// session id.
void storeEventText(int event, const std::string& text) {
    if (event == jSinaWeiboLogin)
        storeAccount(text, nullptr);
    else if (event == j91Login)
        storeAccount(text, "91");
    else if (event == jEventXMLogin)
        storeAccount(text, "XM");
    if (event != jEventUCLogin)
        LOG_TRACE("platformCallBack eventStr %s", masked(text).c_str());
}

} // namespace

bool BridgeEvent::isOneOf(std::span<const int> codes) const {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void JNIProxy::install(PlatformBridge* bridge) {
    installedBridge = bridge;
}

int JNIProxy::getScreenWidth() {
    return installedBridge ? installedBridge->getScreenWidth() : 0;
}

int JNIProxy::getScreenHeight() {
    return installedBridge ? installedBridge->getScreenHeight() : 0;
}

void JNIProxy::showWebView(const std::string& text, int type) {
    if (installedBridge)
        installedBridge->showWebView(text, type);
}

void JNIProxy::closeWebView() {
    if (installedBridge)
        installedBridge->closeWebView();
}

int JNIProxy::getUserId(int code, const std::string& text) {
    LOG_TRACE("getUserId %d %s", code, masked(text).c_str());
    const int result = installedBridge ? installedBridge->getUserId(code, text) : 0;
    inMm = 1;
    LOG_TRACE("getUserId");
    return result;
}

void JNIProxy::platformCallBack(const std::optional<std::string>& text, int event) {
    LOG_TRACE("platformCallBack event %d", event);
    // The settings come first, so that a poller that sees the code finds them written. The engine may start or
    // end on its own thread meanwhile; an event that comes while none runs has no stored settings to write to.
    if (text)
        engine::Engine::whileRunning([&] { storeEventText(event, *text); });

    const std::lock_guard lock(handOver.mutex);
    // Other events leave the earlier text as it was, so the text belongs to the code only for
    // these two.
    if (text && (event == jEventUCLogin || event == jEventWeidaiPaid))
        handOver.platformCallbackResultString = *text;
    handOver.platformCallbackResult = event;
    ++handOver.eventCount;
}

void JNIProxy::gamApkpath(const std::string& path) {
    LOG_TRACE("gamApkpath ");
    const std::lock_guard lock(handOver.mutex);
    handOver.apkPath = path;
    LOG_TRACE("gamApkpath : %s", path.c_str());
}

BridgeEvent JNIProxy::pendingEvent() {
    const std::lock_guard lock(handOver.mutex);
    return {handOver.platformCallbackResult, handOver.platformCallbackResultString, handOver.eventCount};
}

// Does nothing if another event has come since this one was read, even one with the same code.
void JNIProxy::resetEvent(const BridgeEvent& seen) {
    const std::lock_guard lock(handOver.mutex);
    if (seen.serial != handOver.eventCount)
        return;
    handOver.platformCallbackResult = jTypeNOne;
    handOver.platformCallbackResultString.clear();
}

std::string JNIProxy::getApkPath() {
    const std::lock_guard lock(handOver.mutex);
    return handOver.apkPath;
}
