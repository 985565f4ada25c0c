#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// How long a transfer may keep the game waiting.
struct TransferLimits {
    std::chrono::seconds connect{300};
    /// Once connected, without a byte going either way: a server may take as long to think as to be reached.
    std::chrono::seconds stall{300};
    /// In all, so that a trickle ends too.
    std::chrono::seconds total{600};
    /// When set, logged for each piece of the reply as it arrives.
    const char* pieceLine = nullptr;
};

// Both block until the transfer has ended, and follow only http and https. They give the reply's body up to its first
// zero byte, whatever the HTTP status, and nothing when the transfer failed or the body reached 819,200 bytes.

/// The limits of every transfer that names none; the game keeps the defaults, a test that cannot wait minutes shortens
/// them.
inline TransferLimits requestLimits;

std::optional<std::string> httpPost(const std::string& url, const std::string& body,
                                    const TransferLimits& limits = requestLimits);
std::optional<std::string> httpGet(const std::string& url);

/// When set, shown the body of every POST as it goes out; the game sets none.
inline std::function<void(std::string_view body)> sentBodyObserver;
