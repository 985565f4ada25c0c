#pragma once

#include "Data/Records/Cards.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// An owned card as a candidate for an evolution material.
struct MaterialCandidate {
    std::string ucid;
    int cid = 0;
    bool inTeam = false;
    bool locked = false;
};

/// Which owned card each required material takes.
struct MaterialMatch {
    /// By material, the position of the card in the candidates; none when no card is left for it.
    std::array<std::optional<std::size_t>, kEvolutionMaterialCount> chosen{};
    /// Materials up to the first number 0.
    int required = 0;
    bool foodInTeam = false;
    bool foodLocked = false;

    bool allFound() const;
};

/// Matches the required card numbers (the list ends at the first 0) to owned cards, each card used once, never the
/// base card itself. Free unlocked cards are preferred, then locked ones outside the team, then team members;
/// once a material has taken a team member, later ones take the first unlocked card of any kind.
MaterialMatch matchMaterials(const std::vector<MaterialCandidate>& owned,
                             const std::array<int, kEvolutionMaterialCount>& need, const std::string& baseUcid);
