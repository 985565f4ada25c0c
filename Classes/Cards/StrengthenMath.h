#pragma once

#include <vector>

// The figures of a power-up and a skill-up, as the screens promise them.

/// A material as the power-up counts it.
struct PowerUpMaterial {
    int element = 0;
    int baseExp = 0;
    int level = 0;
};

/// The exp that the materials give: one of the base card's element gives half as much again, the running sum cut
/// to a whole number after each such material.
int powerUpExpGain(int baseElement, const std::vector<PowerUpMaterial>& materials);
/// One material's exp as the box adds it to the panel.
int materialExp(int eatExp, bool sameElement);
/// Gold for a power-up: per material, 100 per level of the base card.
long long powerUpCost(int materials, int baseLevel);
/// Gold for a skill-up from the skill level it starts at.
long long skillUpCost(int skillLevel);
/// The chance of a skill-up, in per cent, from the points of its materials and the points the level needs.
int skillUpPercent(int points, int need);
