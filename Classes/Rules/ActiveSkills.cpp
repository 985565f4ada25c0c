/*
 * Decides what a card's active skill does, how strong it is, whether using it now has a point, and
 * when it is ready. The skill id is mapped to an effect by skillEffect, and the other functions
 * branch on that effect, while amounts and lengths come from the CSkillLib record. Effects exist
 * only for ids 1 to 80, all of which have a record, so code that has an effect in hand may use the
 * record without a null test.
 */
#include "Rules/ActiveSkills.h"

#include "Rules/CSkillLib.h"
#include "Rules/Damage.h"

#include <algorithm>

namespace {

// Both ends belong to the range, so a single id such as 59 has first equal to last.
struct SkillRange {
    int first;
    int last;
    SkillEffect effect;
};

// clang-format off
constexpr SkillRange kSkillRanges[] = {
    {1, 29, SkillEffect::Attack},
    {30, 31, SkillEffect::Gravity},
    {32, 34, SkillEffect::Poison},
    {35, 36, SkillEffect::Delay},
    {37, 38, SkillEffect::ArmorBreak},
    {39, 44, SkillEffect::Heal},
    {45, 46, SkillEffect::Shield},
    {47, 56, SkillEffect::StoneChange},
    {57, 58, SkillEffect::FreeMove},
    {59, 59, SkillEffect::FullHealAndGravity},
    {60, 65, SkillEffect::StoneChange},
    {66, 80, SkillEffect::Attack},
};
// clang-format on

/// The stone changes after this one may be used on any board.
constexpr int kLastChangeNeedingItsStone = 55;

// Values of `CManSkillInfo::m_param` that name a card value in place of a fixed amount.
constexpr int kParamAttack = 1;
constexpr int kParamRecovery = 6;

// Skill 42 has the parameter 65535, which lies above this limit and so fills the HP completely.
constexpr int kLargestPartialHeal = 9999;

// For skill 1 (param 1, value 3) the card's attack is scaled by 3; for skill 20 (param 1000, value
// 1) the fixed 1000 is scaled. A fixed heal, such as 300 for skill 39, is returned unscaled.
int skillAmount(const CardStats& card, const CManSkillInfo& skill) {
    switch (skillEffect(card.manSkillId)) {
    case SkillEffect::Attack:
    case SkillEffect::Poison:
        return scaled(skill.m_param == kParamAttack ? card.attack : skill.m_param, skill.m_value);
    case SkillEffect::Heal:
        return skill.m_param == kParamRecovery ? scaled(card.recover, skill.m_value) : skill.m_param;
    default:
        return 0;
    }
}

} // namespace

SkillEffect skillEffect(int id) {
    for (const SkillRange& range : kSkillRanges) {
        if (id >= range.first && id <= range.last)
            return range.effect;
    }
    return SkillEffect::None;
}

bool isGravitySkill(int id) {
    const SkillEffect effect = skillEffect(id);
    return effect == SkillEffect::Gravity || effect == SkillEffect::FullHealAndGravity;
}

// An id outside the catalogue gives a blank order.
CAttackInfo skillOrder(const CardStats& card) {
    const CManSkillInfo* skill = CSkillLib::Ins()->getManSkill(card.manSkillId);
    if (!skill)
        return {};
    return {.m_iElement = card.element,
            .m_iAmount = skillAmount(card, *skill),
            .m_iAllTargets = skill->m_allTargets,
            .m_iManSkillId = card.manSkillId,
            .m_iAutoSkillId = kNoSkill};
}

int healedBySkill(int hp, int maxHp, int amount) {
    return amount > kLargestPartialHeal ? maxHp : healed(hp, maxHp, amount);
}

bool mayUseSkill(int id, const SkillSituation& situation) {
    switch (skillEffect(id)) {
    case SkillEffect::None:
        return false;
    case SkillEffect::Poison:
        return !situation.monsters.poisoned;
    case SkillEffect::Delay:
        return !situation.monsters.delayed;
    case SkillEffect::ArmorBreak:
        return !situation.monsters.armorBroken;
    case SkillEffect::Heal:
        return situation.hurt;
    case SkillEffect::Shield:
        return !situation.shielded;
    case SkillEffect::StoneChange:
        // Skills 47 to 55 need a stone of their record's element: 51 has element 1 and is refused
        // on a board without kind 1.
        return id > kLastChangeNeedingItsStone ||
               holdsKind(situation.stones, CSkillLib::Ins()->getManSkill(id)->m_element);
    default:
        return true;
    }
}

CoolDown::CoolDown(const CardStats& card) {
    if (skillEffect(card.manSkillId) != SkillEffect::None)
        m_iCDMax = m_iCD = CSkillLib::Ins()->getManSkill(card.manSkillId)->coolDown(card.skillLevel);
}

int CoolDown::turnsLeft() const {
    return std::max(m_iCD, 0);
}

// True only on the step from 1 to 0; a skill that is already ready gives false and stays at 0.
bool CoolDown::tick() {
    return m_iCDMax != kUnusable && m_iCD > 0 && --m_iCD == 0;
}

// With 7 turns left, the count becomes 1 and tick takes it to 0. At 0 it stays there and the
// result is false.
bool CoolDown::runDown() {
    if (m_iCDMax != kUnusable)
        m_iCD = std::min(m_iCD, 1);
    return tick();
}
