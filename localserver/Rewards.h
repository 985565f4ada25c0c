#pragma once

#include <json/value.h>

#include <string>

namespace localserver {

struct Call;
struct Player;

namespace rewards {

// On the first login of a local day: the login rewards and the friend points that helping others earned.
void dailyLogin(Call& call);
// "help_reward": how often the player's leader helped others since the last day's login, and for how much.
Json::Value helpReward(const Player& player);
// The figures of today's login reward of a type, 1 for the daily one and 2 for the one of total logins.
Json::Value loginReward(const Player& player, int type);

// Once only: refuses with `rc` when the player has claimed `what` before.
void claimOnce(Call& call, const std::string& what, int rc);
bool claimed(Call& call, const std::string& what);

} // namespace rewards
} // namespace localserver
