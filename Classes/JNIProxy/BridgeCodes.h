#pragma once

#include <array>

// The numbers in this file are shared with the Java side.

/// Commands for `JNIProxy::getUserId`.
enum enBridgeCmd : int {
    /// Text: the game server's base URL.
    jCmdServerUrl = 1,
    /// Text: a message to show.
    jCmdPayFailText = 13,
    /// Text: a message to show.
    jCmdPaySuccessText = 14,
    /// Text: "UC".
    jCmdUCLogin = 90,
    /// Text: the order, the player's uid and the goods index, joined by commas.
    jCmdStorePay = 902,
};

/// Events for `JNIProxy::platformCallBack`. Any other number passes through as well.
enum enBridgeEvent : int {
    jTypeNOne = 0,
    /// A payment is under way.
    jEventpayRequest = 12,
    jEventPayFail = 13,
    jEventPaySuccess = 14,
    /// Text: the account name.
    jSinaWeiboLogin = 55,
    /// Text: the platform's session id.
    jEventUCLogin = 90,
    /// Text: the account name.
    j91Login = 91,
    /// Text: the order id.
    jEventWeidaiPaid = 441,
    jEventPayScreenLeft = 913,
    /// Text: the account name.
    jEventXMLogin = 10000,
};

// Each platform and payment channel reports the same outcomes under numbers of its own.
inline constexpr auto kLoginDoneCodes = std::to_array<int>({332, j91Login, jEventXMLogin, 20000, 10, 93, 92, 94});
inline constexpr auto kLoginFailCodes = std::to_array<int>({906, 10001, 20001, 11});
inline constexpr auto kPayFailCodes =
    std::to_array<int>({jEventPayFail, 220, 330, 440, 890, 900, 910, 920, 940, 10003, 20003});
inline constexpr auto kPaySuccessCodes =
    std::to_array<int>({jEventPaySuccess, 221, 331, 891, 901, 911, 921, 941, 10004, 20004});
inline constexpr auto kPayWaitCodes = std::to_array<int>({44, 922});
