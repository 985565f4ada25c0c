#pragma once

#include "Rules/CAttackInfo.h"
#include "Rules/Monster.h"

/// A group of this many stones makes its cards hit every monster.
constexpr int kAllTargetsGroupSize = 5;

/// What the groups and combo steps of one move add up to: a card's attack, or the side's heal.
struct Charge {
    int amount = 0;
    /// The amount after the last group, on which each combo step's bonus is based.
    int groupSum = 0;

    /// `strength` is the card's attack, or the side's recovery for hearts.
    void addGroup(int strength, int stones);
    void addComboStep();
};

/// The product in single precision, cut toward zero.
int scaled(int amount, float factor);

/// A monster's hit behind a shield skill.
int shielded(int amount);

/// The HP after a heal.
int healed(int hp, int maxHp, int heal);

/// 2 against the element it beats, 0.5 against the one it loses to, else 1.
float elementFactor(int attacker, int defender);

struct Hit {
    /// The number that appears first: the damage without the element's part.
    int shown = 0;
    int damage = 0;

    bool operator==(const Hit&) const = default;
};

/// What an order of the player's side does to one monster.
Hit hitOn(const Monster& monster, const CAttackInfo& order);
