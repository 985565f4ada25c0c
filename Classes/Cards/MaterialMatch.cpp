#include "Cards/MaterialMatch.h"

#include <algorithm>

namespace {

using Chosen = std::optional<std::size_t>;

/// Before any team member is taken: a card outside the team always replaces the choice and ends the walk when it
/// is unlocked; a team member is taken only when nothing better is held.
Chosen pickFree(const std::vector<MaterialCandidate>& owned, const std::vector<bool>& usable) {
    Chosen chosen;
    for (std::size_t i = 0; i < owned.size(); ++i) {
        if (!usable[i])
            continue;
        const MaterialCandidate& card = owned[i];
        if (card.inTeam) {
            if (!chosen || (owned[*chosen].locked && !card.locked))
                chosen = i;
            continue;
        }
        chosen = i;
        if (!card.locked)
            break;
    }
    return chosen;
}

/// After a team member was taken: the first unlocked card, else the last locked one.
Chosen pickAny(const std::vector<MaterialCandidate>& owned, const std::vector<bool>& usable) {
    Chosen chosen;
    for (std::size_t i = 0; i < owned.size(); ++i) {
        if (!usable[i])
            continue;
        chosen = i;
        if (!owned[i].locked)
            break;
    }
    return chosen;
}

} // namespace

bool MaterialMatch::allFound() const {
    return std::all_of(chosen.begin(), chosen.begin() + required, [](const Chosen& card) { return card.has_value(); });
}

MaterialMatch matchMaterials(const std::vector<MaterialCandidate>& owned,
                             const std::array<int, kEvolutionMaterialCount>& need, const std::string& baseUcid) {
    MaterialMatch match;
    std::vector<bool> used(owned.size(), false);
    for (std::size_t i = 0; i < owned.size(); ++i)
        used[i] = owned[i].ucid == baseUcid;
    for (std::size_t m = 0; m < need.size() && need[m] != 0; ++m) {
        ++match.required;
        std::vector<bool> usable(owned.size());
        for (std::size_t i = 0; i < owned.size(); ++i)
            usable[i] = !used[i] && owned[i].cid == need[m];
        const Chosen chosen = match.foodInTeam ? pickAny(owned, usable) : pickFree(owned, usable);
        match.chosen[m] = chosen;
        if (!chosen)
            continue;
        used[*chosen] = true;
        match.foodInTeam = match.foodInTeam || owned[*chosen].inTeam;
        match.foodLocked = match.foodLocked || owned[*chosen].locked;
    }
    return match;
}
