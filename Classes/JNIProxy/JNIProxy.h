#pragma once

#include "JNIProxy/BridgeCodes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

/// The platform's side of the bridge: Java on a phone, a stand-in elsewhere. It is called on the engine's thread.
class PlatformBridge {
public:
    virtual ~PlatformBridge() = default;

    /// In pixels.
    virtual int getScreenWidth() = 0;
    virtual int getScreenHeight() = 0;
    virtual void showWebView(const std::string& text, int type) = 0;
    virtual void closeWebView() = 0;
    /// Carries out an `enBridgeCmd`. Its outcome may be reported at once or later, as an event.
    virtual int getUserId(int code, const std::string& text) = 0;
};

/// The pending event as a poller saw it: code and text read together.
struct BridgeEvent {
    int code = jTypeNOne;
    /// Kept for `jEventUCLogin` and `jEventWeidaiPaid`.
    std::string text;
    /// Tells this event from a later one with the same code.
    std::uint64_t serial = 0;

    bool isOneOf(std::span<const int> codes) const;
};

/// The library's side of the bridge.
class JNIProxy {
public:
    JNIProxy() = delete;

    /// The host keeps the bridge alive until it installs another, or none. Without one, calls do nothing and give 0.
    static void install(PlatformBridge* bridge);

    // Calls out, from the engine's thread
    static int getScreenWidth();
    static int getScreenHeight();
    static void showWebView(const std::string& text, int type);
    static void closeWebView();
    static int getUserId(int code, const std::string& text);

    // Calls in, from any thread
    /// An event replaces the pending one. It has no text when the platform's could not be read.
    static void platformCallBack(const std::optional<std::string>& text, int event);
    static void gamApkpath(const std::string& path);

    // For the pollers
    /// Looks without taking: a payment's event stays pending for many ticks.
    static BridgeEvent pendingEvent();
    /// Takes the event that was seen, in one step; one that has arrived since then stays pending.
    static void resetEvent(const BridgeEvent& seen);
    static std::string getApkPath();

    /// 1 after every command, since the platform may have stopped the music; `CGameData::Inst` clears it.
    static inline int inMm = 0;

    // No platform of this build fills these.
    static inline std::string verficationCode;
    static inline std::string transactionId;
    static inline std::string userId;
    static inline std::string nikeName;
};
