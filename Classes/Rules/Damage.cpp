/*
 * Works out in whole numbers what a move and a hit are worth. A charge gathers strength from stone
 * groups, then from combo steps, and `hitOn` turns an order into the number shown and the HP lost.
 * Fractions are dropped at each stage, so reordering the steps can change a result.
 */
#include "Rules/Damage.h"

#include "Rules/ActiveSkills.h"
#include "Rules/CSkillLib.h"
#include "Rules/LeaderSkills.h"
#include "engine/Numeric.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kShortestRun = 3;
constexpr double kBonusPerExtraStone = 0.25;
constexpr double kBonusPerComboStep = 0.25;
constexpr double kShieldFactor = 0.5;

// A row for each attacking element, a column for each defending one.
constexpr float gfElementFactor[kElementCount][kElementCount] = {
    {1, 1, 1, 1, 1, 1},    // heart
    {1, 1, 2, 0.5f, 1, 1}, // water
    {1, 0.5f, 1, 2, 1, 1}, // fire
    {1, 2, 0.5f, 1, 1, 1}, // wood
    {1, 1, 1, 1, 1, 2},    // light
    {1, 1, 1, 1, 2, 1},    // dark
};

} // namespace

void Charge::addGroup(int strength, int stones) {
    // Three stones count once and each further one adds a quarter: strength 100 with five stones
    // gives 100 * 1.5 = 150.
    amount = truncated(amount + strength * (1 + (stones - kShortestRun) * kBonusPerExtraStone));
    groupSum = amount;
}

void Charge::addComboStep() {
    // The bonus does not compound: 150 becomes 187, then 224. A group added afterwards would take
    // these bonuses into its base.
    amount = truncated(amount + groupSum * kBonusPerComboStep);
}

int scaled(int amount, float factor) {
    return truncated(static_cast<float>(amount) * factor);
}

int shielded(int amount) {
    return truncated(amount * kShieldFactor);
}

int healed(int hp, int maxHp, int heal) {
    return std::min(saturatedSum(hp, heal), maxHp);
}

float elementFactor(int attacker, int defender) {
    return isElement(attacker) && isElement(defender) ? gfElementFactor[attacker][defender] : 1;
}

Hit hitOn(const Monster& monster, const CAttackInfo& order) {
    // Gravity takes a share of the HP that is left, whatever the armor and element.
    if (isGravitySkill(order.m_iManSkillId)) {
        const int share = scaled(monster.hp, CSkillLib::Ins()->getManSkill(order.m_iManSkillId)->m_value);
        return {share, share};
    }
    const float factor = elementFactor(order.m_iElement, monster.element);
    const int shown = saturatedDifference(order.m_iAmount, monster.armor);
    // Armor comes off after the element factor: 100 at factor 2 against armor 30 shows 70 and
    // deals 170.
    const int damage = truncated(static_cast<float>(order.m_iAmount) * factor - static_cast<float>(monster.armor));
    // Only a result below zero is raised: a hit that the armor matches exactly does nothing.
    const int scratch = isExtraHitSkill(order.m_iAutoSkillId) ? 0 : 1;
    return {shown < 0 ? scratch : shown, damage < 0 ? scratch : damage};
}
