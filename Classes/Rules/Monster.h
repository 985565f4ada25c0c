#pragma once

#include <optional>
#include <span>
#include <vector>

/// A step shows no more monsters than this.
constexpr int kMaxMonsters = 6;

/// A monster's fighting values.
struct Monster {
    /// May fall below 0.
    int hp = 0;
    int attack = 0;
    /// The counter's value after each attack.
    int attackTurns = 0;
    /// Monster turns until the next attack; 1 means the coming one.
    int counter = 0;
    int element = 0;
    int baseArmor = 0;
    int armor = baseArmor;
    int armorBreakTurns = 0;
    /// Lasts until the next attack, however long the delay was.
    bool delayed = false;

    bool isAlive() const { return hp > 0; }
    bool isArmorBroken() const { return armorBreakTurns > 0; }

    void lose(int damage);
    /// Delays add up.
    void delay(int turns);
    /// Takes `share` off the base armor; a new break replaces the last.
    void breakArmor(float share, int turns);
    /// One monster turn of a living monster: its attack value when the counter runs out, else 0.
    int takeTurn();
};

/// What the player's skills have done to the monsters; a skill cannot be used while its effect lasts.
struct MonsterStates {
    bool delayed = false;
    bool armorBroken = false;
    bool poisoned = false;
};

/// The first of the living monsters that the element hurts most.
std::optional<int> weakestMonster(std::span<const Monster> monsters, int element);

/// The x of each monster in a row of pictures this wide: evenly spaced, or in equal shares when they do not fit.
std::vector<float> monsterCentres(std::span<const float> widths);
