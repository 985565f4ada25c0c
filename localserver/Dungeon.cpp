/*
 * Tracks how far a player has come through the floors. On normal floors the open rooms follow from
 * one position held in the player, while room states are rows in the rooms table, written by
 * setRoomStatus and read by roomStatus. Floor states are not stored: floorStatus derives them from
 * the rooms on each call. The progress function joins the position and the event floors into one
 * JSON value.
 */
#include "localserver/Dungeon.h"

#include "localserver/Content.h"
#include "localserver/Db.h"
#include "localserver/Player.h"

namespace localserver::dungeon {
namespace {

Json::Value eventProgress(Db& db, const Player& player, FloorKind kind) {
    Json::Value floors(Json::objectValue);
    for (const Floor& floor : Content::get().floors(kind)) {
        Json::Value& entry = floors[std::to_string(floor.id)];
        entry["status"] = floorStatus(db, player, floor);
        Json::Value& rooms = entry["rooms"] = Json::Value(Json::objectValue);
        for (std::size_t room = 1; room <= floor.rooms.size(); ++room) {
            rooms[std::to_string(room)] = roomStatus(db, player, kind, floor.id, static_cast<int>(room));
        }
    }
    return floors;
}

} // namespace

Json::Value normalCurrent(const Player& player) {
    Json::Value current;
    current["floor_id"] = std::to_string(player.floor);
    current["room_id"] = std::to_string(player.room);
    current["status"] = player.roomStatus;
    return current;
}

Json::Value progress(Db& db, const Player& player) {
    Json::Value info;
    info["normal_current"] = normalCurrent(player);
    info["special"] = eventProgress(db, player, FloorKind::Special);
    info["weekly"] = eventProgress(db, player, FloorKind::Weekly);
    return info;
}

int roomStatus(Db& db, const Player& player, FloorKind kind, int floor, int room) {
    // A room without a row reads as new, so untouched rooms need no storage.
    return static_cast<int>(db.scalar("SELECT status FROM rooms WHERE uid = ? AND kind = ? AND floor = ? AND room = ?",
                                      kNew, player.uid, std::string_view(floorKindKey(kind)), floor, room));
}

void setRoomStatus(Db& db, const Player& player, FloorKind kind, int floor, int room, int status) {
    // MAX keeps a status from falling: entering a cleared room again offers 1 against the stored
    // 2, and 2 stays.
    db.run("INSERT INTO rooms (uid, kind, floor, room, status) VALUES (?, ?, ?, ?, ?) "
           "ON CONFLICT (uid, kind, floor, room) DO UPDATE SET status = MAX(status, excluded.status)",
           player.uid, std::string_view(floorKindKey(kind)), floor, room, status);
}

int floorStatus(Db& db, const Player& player, const Floor& floor) {
    int cleared = 0;
    int entered = 0;
    for (std::size_t room = 1; room <= floor.rooms.size(); ++room) {
        const int status = roomStatus(db, player, floor.kind, floor.id, static_cast<int>(room));
        cleared += status == kCleared;
        entered += status != kNew;
    }
    // Room statuses 2, 1, 0 give cleared 1 and entered 2, so the floor is entered; 2, 2, 2 make it
    // cleared. A floor without rooms counts as cleared, since 0 equals 0.
    if (cleared == static_cast<int>(floor.rooms.size())) {
        return kCleared;
    }
    return entered > 0 ? kEntered : kNew;
}

bool isOpen(const Player& player, const Floor& floor, int room) {
    if (!floor.room(room)) {
        return false;
    }
    // The configuration renews the special floors' window every week, and weekly floors are always open.
    if (floor.kind != FloorKind::Normal) {
        return true;
    }
    // With the player at floor 3, room 2, all of floor 2 and rooms 1 and 2 of floor 3 are open;
    // room 3 is not.
    return floor.id < player.floor || (floor.id == player.floor && room <= player.room);
}

} // namespace localserver::dungeon
