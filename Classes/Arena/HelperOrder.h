#pragma once

#include "Data/Records/Friends.h"

#include <vector>

/// The four orders of the helper list; the list moves on to the next one each time it is entered.
enum enCarenaRangeType {
    enCarenaRangeType_Kind = 0,
    enCarenaRangeType_Level = 1,
    enCarenaRangeType_LeaderLevel = 2,
    enCarenaRangeType_LeaderSkill = 3,
};

inline constexpr int kCarenaRangeTypeCount = 4;

/// Puts the helpers in the order: friends before others, or the highest level, leader level or leader skill first.
/// Equal keys are left to the exchange of places, which does not keep them as they came.
void rangeHelpers(std::vector<CFriendHelpInfo>& helpers, enCarenaRangeType order);

/// The language key of the order's caption on the title bar.
const char* helperOrderKey(enCarenaRangeType order);
