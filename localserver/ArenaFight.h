#pragma once

#include "localserver/Call.h"

#include <json/value.h>

namespace localserver {

class Db;
struct Player;
struct Call;

// A computed arena fight between two teams, in the form that the replay reads ("result" of the attack reply).
// "challengerWin" tells who won.
Json::Value arenaFight(Db& db, const Player& challenger, const Player& defender, Random& random);

// Refuses with the maintenance code while the arena rests, on Mondays from 10:00 to 11:00 local time.
void checkArenaOpen(Call& call);

} // namespace localserver
