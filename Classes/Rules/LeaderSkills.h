#pragma once

#include "Rules/CAttackInfo.h"
#include "Rules/Lineup.h"

#include <vector>

/// The only places whose leader skill acts, in the order in which they do.
inline constexpr std::array<int, 2> kLeadingPlaces{kLeaderPlace, kHelperPlace};

/// The factor on a card's HP, when a leader skill gives it one.
std::optional<float> hpFactor(const Lineup& lineup, const CardStats& card);

float extraMoveSeconds(const Lineup& lineup);

/// A factor on the attack of the card at a place.
struct Boost {
    int place = 0;
    float factor = 1;

    bool operator==(const Boost&) const = default;
};

/// The factors to apply one after the other. Nothing when no skill acts; an empty list when one acts on no card.
std::optional<std::vector<Boost>> attackBoosts(const Lineup& lineup, bool leaderAttacks, bool helperAttacks);

/// The heal that a leading card's skill gives after a match.
std::optional<int> leaderHeal(const CardStats& card);

bool isExtraHitSkill(int autoSkillId);

struct ExtraHit {
    CAttackInfo order;
    /// The places whose skill acted.
    std::vector<int> places;
};

/// The neutral hit on every monster that follows the cards' attacks.
std::optional<ExtraHit> extraHit(const Lineup& lineup);

struct HitTaken {
    /// May be below 0.
    int hp = 0;
    /// The place of each skill that acted, once for each time.
    std::vector<int> places;
};

/// A monster's hit after the skills that cut damage and those that survive it.
HitTaken takeHit(const Lineup& lineup, int hp, int maxHp, const CAttackInfo& order);
