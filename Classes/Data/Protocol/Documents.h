#pragma once

#include "Data/Protocol/GameData.h"

#include <json/value.h>

#include <array>
#include <string>

/// Every JSON value that the protocol object holds, apart so that only the protocol sees the JSON library.
struct GameData::Documents {
    /// Indexed by request kind.
    std::array<Json::Value, kReqTypeCount> replies;
    Json::Value userInfo;
    /// Its "uid" as the reply wrote it, when that is a number.
    std::string uidText;
    Json::Value tutorialSteps;
    Json::Value assetsConfig;
    Json::Value randomNames;
};
