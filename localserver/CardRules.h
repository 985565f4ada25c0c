#pragma once

#include "localserver/Cards.h"

#include <string>
#include <vector>

namespace localserver {

struct Call;

namespace cardrules {

// The cards named by a comma-joined list of ucids; empty parts are free slots.
std::vector<OwnedCard> materials(Call& call, const std::string& key);
// Refuses a material that is the base card or stands in the team.
void checkMaterials(Call& call, const OwnedCard& base, const std::vector<OwnedCard>& materials);

// Feeds the materials to the base card. Returns the grade, "normal", "big" or "super"; `free` skips the price.
std::string powerUp(Call& call, OwnedCard& base, const std::vector<OwnedCard>& materials, bool free);

// The exp that the materials give at the normal grade, as the power-up screen shows it.
int expGain(const OwnedCard& base, const std::vector<OwnedCard>& materials);
int powerUpPrice(const OwnedCard& base, int materials);
int skillUpPrice(const OwnedCard& base);
// The chance of a skill-up in percent, as the material picker shows it.
int skillUpChance(const OwnedCard& base, const std::vector<OwnedCard>& materials);
int sellPrice(const OwnedCard& card);

} // namespace cardrules

// Gives the player a drawn card and returns it as a draw reply shows it.
Json::Value drawnCard(Call& call, int cid);

} // namespace localserver
