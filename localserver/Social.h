#pragma once

#include <json/value.h>

#include <cstdint>
#include <vector>

namespace localserver {

class Db;
struct Player;

// Friendships, which always go both ways, and the requests that lead to them.
namespace social {

void createTables(Db& db);

bool areFriends(Db& db, std::int64_t uid, std::int64_t other);
std::vector<std::int64_t> friends(Db& db, std::int64_t uid);
void befriend(Db& db, std::int64_t uid, std::int64_t other, std::int64_t now);
void unfriend(Db& db, std::int64_t uid, std::int64_t other);

// The players who asked `uid` to be friends, oldest first.
std::vector<std::int64_t> requesters(Db& db, std::int64_t uid);
bool hasRequest(Db& db, std::int64_t uid, std::int64_t from);
void addRequest(Db& db, std::int64_t uid, std::int64_t from, std::int64_t now);
void dropRequest(Db& db, std::int64_t uid, std::int64_t from);

// The cards of a player's team as the arena and the charts list them: five of "cardId" and "level".
Json::Value teamCards(Db& db, const Player& player);

// A player as the friend lists show one: name, id, kingdom, level and the team's leader.
Json::Value entry(Db& db, const Player& player, std::int64_t now);

} // namespace social
} // namespace localserver
