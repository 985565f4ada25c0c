#pragma once

#include "Rules/Board.h"
#include "Rules/CAttackInfo.h"
#include "Rules/Lineup.h"
#include "Rules/Monster.h"

enum class SkillEffect {
    None,
    Attack,
    /// Takes a share of each monster's current HP.
    Gravity,
    Poison,
    Delay,
    ArmorBreak,
    Heal,
    Shield,
    StoneChange,
    FreeMove,
    FullHealAndGravity,
};

/// What an active skill does. Its id decides, not the kind in its record.
SkillEffect skillEffect(int id);
bool isGravitySkill(int id);

/// The order that a card's active skill gives, without its source point.
CAttackInfo skillOrder(const CardStats& card);

/// The HP after a heal skill of this amount.
int healedBySkill(int hp, int maxHp, int amount);

/// What decides whether a ready skill would have any use.
struct SkillSituation {
    MonsterStates monsters;
    bool hurt = false;
    bool shielded = false;
    Stones stones;
};

bool mayUseSkill(int id, const SkillSituation& situation);

/// The turns until a card's active skill is ready. It starts full.
class CoolDown {
public:
    /// The length on a card without a usable skill, which never gets ready.
    static constexpr int kUnusable = 255;

    explicit CoolDown(const CardStats& card);

    int length() const { return m_iCDMax; }
    /// Never below 0; 0 means ready.
    int turnsLeft() const;

    /// One turn passes. True when that makes the skill ready.
    bool tick();
    /// All the turns left pass at once. True when that makes the skill ready.
    bool runDown();
    void restart() { m_iCD = m_iCDMax; }

private:
    int m_iCDMax = kUnusable;
    int m_iCD = kUnusable;
};
