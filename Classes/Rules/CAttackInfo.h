#pragma once

#include "engine/Geometry.h"

/// In an order's skill ids: no skill produced it.
constexpr int kNoSkill = 0xFFFF;
/// The element of the order that ends the player's turn.
constexpr int kTerminatorElement = 255;

/// One order from either side of a battle to the other: a hit, a skill, or the end of the side's turn.
struct CAttackInfo {
    bool m_bFinished = false;
    int m_iElement = 0;
    /// Damage; for a poison skill, the damage of each monster turn.
    int m_iAmount = 0;
    int m_iAllTargets = 0;
    int m_iManSkillId = 0;
    int m_iAutoSkillId = 0;
    /// Where the order's shot starts.
    engine::Vec2 m_ptSource;

    void clear() { *this = {}; }
};
