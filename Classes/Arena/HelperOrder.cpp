/*
 * Sorts a helper list in place by one of four keys and supplies the caption key for each order.
 * rangeHelpers compares each place with the ones behind it and leaves every decision to
 * comesAfter, so a new order needs a case there and in helperOrderKey.
 */
#include "Arena/HelperOrder.h"

#include <utility>

namespace {

/// Whether `first` must come after `second`.
bool comesAfter(const CFriendHelpInfo& first, const CFriendHelpInfo& second, enCarenaRangeType order) {
    switch (order) {
    case enCarenaRangeType_Kind:
        // Byte by byte, so "friend" comes before "other".
        return first.type.compare(second.type) > 0;
    case enCarenaRangeType_Level:
        return first.lv < second.lv;
    case enCarenaRangeType_LeaderLevel:
        return first.leaderLv < second.leaderLv;
    case enCarenaRangeType_LeaderSkill:
        return first.leaderSkLv < second.leaderSkLv;
    }
    // A value outside the enum lands here, so no pair is exchanged.
    return false;
}

} // namespace

void rangeHelpers(std::vector<CFriendHelpInfo>& helpers, enCarenaRangeType order) {
    // Writing i + 1 < size() keeps an empty list from wrapping size() - 1 round to a huge number.
    // Levels 3, 7, 5 become 7, 3, 5 after the first pass and 7, 5, 3 after the second.
    for (std::size_t i = 0; i + 1 < helpers.size(); ++i)
        for (std::size_t j = i + 1; j < helpers.size(); ++j)
            if (comesAfter(helpers[i], helpers[j], order))
                std::swap(helpers[i], helpers[j]);
}

const char* helperOrderKey(enCarenaRangeType order) {
    switch (order) {
    case enCarenaRangeType_Level:
        return "顺序\n等级";
    case enCarenaRangeType_LeaderLevel:
        return "顺序\n主将等级";
    case enCarenaRangeType_LeaderSkill:
        return "顺序\n主将技能";
    case enCarenaRangeType_Kind:
        break;
    }
    return "顺序\n属性";
}
