#pragma once

// The request status is one of these, or else the result code that the server sent.

constexpr int kReqStatOk = 0;
constexpr int kReqStatRequesting = 0xCCCC;
/// The transfer failed.
constexpr int kReqStatNetError = 0xDDDD;
/// The reply could not be read.
constexpr int kReqStatFormError = 0xFF11;

/// The server's result code while the arena is closed.
constexpr int kRcMaintenance = 702;
