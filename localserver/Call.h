#pragma once

#include "localserver/Form.h"
#include "localserver/Player.h"

#include <json/value.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace localserver {

class Db;

// Result codes of refusals. The game has texts of its own for the gift-code ones and tells the player of the
// arena's maintenance by 702; it treats 1 as a payment answer, so no refusal uses it.
enum Rc : int {
    kRcEmptyCode = 100,
    kRcWrongCode = 213,
    kRcCodeGroupUsed = 217,
    kRcCodeUsed = 218,
    kRcSession = 401,
    kRcSignature = 403,
    kRcUnknownMethod = 404,
    kRcNotYours = 405,
    kRcBadInput = 410,
    kRcTooLittle = 420,
    kRcClaimed = 430,
    kRcFull = 440,
    kRcLocked = 450,
    kRcNotAccepted = 460,
    kRcMaintenance = 702,
};

// Thrown by a method to refuse the request: everything it changed is rolled back.
struct Refusal {
    int rc;
    std::string message;
};

using Random = std::mt19937_64;

// What a method works with while it answers one request.
struct Call {
    const Form& form;
    Db& db;
    std::int64_t now;
    Random& random;
    // Null for the methods that need no session.
    Player* player;
    Json::Value& reply;
    std::int64_t uidBase; // the realm's first uid
    const std::string& offerSign;

    Player& me() const { return *player; }
    // A whole number from `low` to `high`, both included.
    int roll(int low, int high) const { return std::uniform_int_distribution<int>(low, high)(random); }
    // True with a chance of `percent` in 100.
    bool chance(int percent) const { return roll(1, 100) <= percent; }
};

[[noreturn]] inline void refuse(int rc, std::string message) {
    throw Refusal{rc, std::move(message)};
}

} // namespace localserver
