#pragma once

#include <json/value.h>

#include <cstdint>

namespace localserver {

class Db;
struct Player;
struct Floor;
enum class FloorKind;

// A player's way through the floors.
namespace dungeon {

constexpr int kNew = 0;
constexpr int kEntered = 1;
constexpr int kCleared = 2;

// "user_dungeon_info": where the player stands on the normal floors and the state of each event room.
Json::Value progress(Db& db, const Player& player);
Json::Value normalCurrent(const Player& player);

int roomStatus(Db& db, const Player& player, FloorKind kind, int floor, int room);
void setRoomStatus(Db& db, const Player& player, FloorKind kind, int floor, int room, int status);
// A floor's state: new until entered, cleared once every room is.
int floorStatus(Db& db, const Player& player, const Floor& floor);

// Normal rooms open one after another; event rooms are open while their floor is listed.
bool isOpen(const Player& player, const Floor& floor, int room);

} // namespace dungeon
} // namespace localserver
