/*
 * Stateless arithmetic for the exp, gold and chance of strengthening a card; each function works
 * from its arguments alone.
 */
#include "Cards/StrengthenMath.h"

#include "engine/Numeric.h"

#include <algorithm>

namespace {
constexpr double kSameElementFactor = 1.5;
constexpr long long kGoldPerMaterialLevel = 100;
constexpr long long kSkillUpGoldPerLevel = 500;
constexpr long long kSkillUpGoldBase = 4500;
constexpr int kFullChance = 100;
} // namespace

int powerUpExpGain(int baseElement, const std::vector<PowerUpMaterial>& materials) {
    int gain = 0;
    for (const PowerUpMaterial& material : materials) {
        const int exp = engine::saturatedProduct(material.baseExp, material.level);
        // The cut comes after each matching material, not once at the end: two matching ones of 5
        // exp give 7, then 14.5 cut to 14, not 15.
        if (material.element == baseElement)
            gain = engine::truncated(gain + exp * kSameElementFactor);
        else
            gain = engine::saturatedSum(gain, exp);
    }
    return gain;
}

int materialExp(int eatExp, bool sameElement) {
    return sameElement ? engine::truncated(eatExp * kSameElementFactor) : eatExp;
}

long long powerUpCost(int materials, int baseLevel) {
    // Widening the first factor makes the whole product run in long long.
    return static_cast<long long>(materials) * baseLevel * kGoldPerMaterialLevel;
}

long long skillUpCost(int skillLevel) {
    return skillLevel * kSkillUpGoldPerLevel + kSkillUpGoldBase;
}

int skillUpPercent(int points, int need) {
    if (need <= 0)
        return kFullChance;
    // A need of a hundred points or more counts in whole hundredths.
    const long long percent =
        need < kFullChance ? static_cast<long long>(points) * kFullChance / need : points / (need / kFullChance);
    // With 30 points, a need of 60 gives 3000 / 60 = 50, while a need of 250 counts as 2 hundreds
    // and gives 30 / 2 = 15.
    return static_cast<int>(std::clamp<long long>(percent, 0, kFullChance));
}
