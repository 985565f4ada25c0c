#pragma once

#include "localserver/Player.h"

#include <json/value.h>

#include <cstdint>
#include <string>

namespace localserver {

class Db;

// The rules of a player's purse, stamina and level.
namespace account {

int level(const Player& player);
int maxStamina(const Player& player);
int costLimit(const Player& player);
int maxFriends(const Player& player);
int dayNumber(std::int64_t now); // local calendar days since 1970

// Brings the stamina up to `now`, a point every few minutes up to the maximum.
void refreshStamina(Player& player, std::int64_t now);
void spendStamina(Player& player, int amount, std::int64_t now);
void refillStamina(Player& player, std::int64_t now);

// Each refuses when the player has too little and then changes nothing.
void spendCoins(Player& player, std::int64_t amount);
void spendGold(Player& player, std::int64_t amount);
void spendPoints(Player& player, std::int64_t amount);
// Friend points stop at the ceiling of the common configuration.
void addPoints(Player& player, std::int64_t amount);
// Gives the coins of every level reached on the way and returns them.
int gainExp(Player& player, int amount, std::int64_t now);

// The "user_info" member of a reply.
Json::Value userInfo(Db& db, const Player& player, std::int64_t now);

// A fresh account under a new uid, in the tutorial's first step; not yet stored.
Player fresh(Db& db, std::int64_t uidBase, std::int64_t now);

} // namespace account
} // namespace localserver
