#pragma once

#include <array>
#include <optional>

/// What a card brings to a battle. Nothing in it changes while the battle lasts.
struct CardStats {
    int hp = 0;
    int recover = 0;
    int attack = 0;
    int element = 0;
    int category = 0;
    int manSkillId = 0;
    int skillLevel = 0;
    int autoSkillId = 0;
};

constexpr int kCardPlaces = 6;
constexpr int kLeaderPlace = 0;
constexpr int kHelperPlace = 5;

/// The player's side by place: the leader, four members and the borrowed helper.
using Lineup = std::array<std::optional<CardStats>, kCardPlaces>;
