#pragma once

#include "Rules/Element.h"

#include <cstdint>
#include <optional>
#include <string>

/// Descriptive only: the battle picks a skill's behaviour by its id.
enum enManSkillKind {
    enManSkillKind_Other = 0,
    enManSkillKind_Attack,
    enManSkillKind_Gravity,
    enManSkillKind_Delay,
    enManSkillKind_ArmorBreak,
    enManSkillKind_Poison,
    enManSkillKind_Heal,
    enManSkillKind_Shield,
    enManSkillKind_StoneChange,
    enManSkillKind_ChangeAll,
    enManSkillKind_FreeMove,
};

/// An active skill, which the player uses once its cool-down has run out.
struct CManSkillInfo {
    /// Turns at skill level 1.
    std::uint8_t m_cdBase;
    std::uint8_t m_maxLevel;
    std::uint8_t m_allTargets;
    /// For a stone change, the kind that is changed.
    std::uint8_t m_element;
    /// 1: scales with attack; 6: with recovery; else a fixed amount. For a stone change, the new kind.
    int m_param;
    /// A factor, or the seconds of free movement.
    float m_value;
    int m_turns;
    /// An `enManSkillKind`.
    int m_kind;

    /// The turns of cool-down on a card of this skill level.
    int coolDown(int skillLevel) const;
};

/// A leader skill, which works by itself on the leader card and the helper card.
struct CAutoSkillInfo {
    /// Descriptive only. 1 attack, 2 heal, 3 extra hit, 4 element cut, 5 cut, 6 survival, 7 move time, 8 HP.
    int m_kind;
    std::uint8_t m_element;
    /// 0: none.
    std::uint8_t m_category;
    /// A factor, an HP ratio or seconds.
    float m_value;
};

/// The built-in skills. Id 0 is "no skill": an all-zero record with empty texts. An unknown id gives nothing.
class CSkillLib {
public:
    static constexpr int kManSkillCount = 81;
    static constexpr int kAutoSkillCount = 47;

    static const CSkillLib* Ins();

    const CManSkillInfo* getManSkill(int id) const;
    std::optional<std::string> getManSkillName(int id) const;
    std::optional<std::string> getManSkillDsp(int id) const;

    const CAutoSkillInfo* getAutoSkill(int id) const;
    std::optional<std::string> getAutoSkillName(int id) const;
    std::optional<std::string> getAutoSkillDsp(int id) const;

private:
    CSkillLib() = default;

    /// The language key of the skill's name; null for an unknown id.
    static const char* manSkillKey(int id);
    static const char* autoSkillKey(int id);
};
