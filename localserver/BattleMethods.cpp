// Helpers, entering a room, its spoils and the revive.
#include "localserver/Account.h"
#include "localserver/Call.h"
#include "localserver/Cards.h"
#include "localserver/Content.h"
#include "localserver/Db.h"
#include "localserver/Dungeon.h"
#include "localserver/Helpers.h"
#include "localserver/JsonText.h"
#include "localserver/Methods.h"
#include "localserver/Social.h"

#include <array>

namespace localserver {
namespace {

// Takes a player through a dungeon room. getMonster checks the request, takes the stamina, rolls
// all the spoils in advance and keeps them as JSON text in the player's run. reward pays out
// exactly that run, moves the dungeon progress on and empties it, so the two must be called in
// this order. revive only needs a run to exist and leaves it unchanged. Normal floors keep their
// progress in the player's floor, room and roomStatus, the other kinds through
// dungeon::setRoomStatus.
constexpr int kMet = 1;

// The reverse of floorKindKey, found by trying the three kinds. An unknown name gives nullopt,
// which the callers turn into a refusal.
std::optional<FloorKind> kindNamed(const std::string& name) {
    for (const FloorKind kind : {FloorKind::Normal, FloorKind::Special, FloorKind::Weekly}) {
        if (floorKindKey(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

Json::Value currentRun(const Player& player) {
    return parseJson(player.run);
}

// Describes one wave of monsters for the reply and adds its spoils to the run as it goes. Two
// monsters worth 10 exp and 5 gold each, one of them dropping a chest of 100, add 20 exp and 110
// gold.
Json::Value stepEntry(Call& call, const Floor& floor, const std::vector<int>& monsters, Json::Value& run) {
    Json::Value step;
    Json::Value& list = step["monsters"] = Json::Value(Json::arrayValue);
    for (const int id : monsters) {
        const MonsterKind& monster = *Content::get().monster(id);
        Json::Value entry;
        entry["mid"] = monsterKey(id);
        entry["init_attack_turn"] = monster.turns;
        run["exp"] = run["exp"].asInt() + monster.exp;
        run["gold"] = run["gold"].asInt() + monster.gold;
        // A single roll per monster decides on a drop. A monster with a drop card gives that card
        // and never its chest gold; one with neither gives nothing even on a lucky roll.
        if (call.chance(floor.dropPercent(monster, call.now))) {
            if (monster.dropCard != 0) {
                entry["drop_cid"] = cardKey(monster.dropCard);
                entry["drop_lv"] = 1;
                run["drops"].append(monster.dropCard);
            } else if (monster.chestGold > 0) {
                entry["drop_gold"] = monster.chestGold;
                run["gold"] = run["gold"].asInt() + monster.chestGold;
            }
        }
        // Met as soon as the room is handed out, whether or not the fight is won.
        cards::meet(call.db, call.me().uid, monster.card, kMet);
        list.append(entry);
    }
    return step;
}

void getMonster(Call& call) {
    Player& me = call.me();
    const std::optional<FloorKind> kind = kindNamed(call.form.text("type"));
    // An unknown type or floor leaves this null, and the check below refuses it together with
    // rooms that are not open.
    const Floor* floor = kind ? Content::get().floor(*kind, static_cast<int>(call.form.number("floor"))) : nullptr;
    const int roomNumber = static_cast<int>(call.form.number("room"));
    if (!floor || !dungeon::isOpen(me, *floor, roomNumber)) {
        refuse(kRcLocked, "That room is not open to you.");
    }
    // The place where the box is checked, since reward adds the drops without looking at its size.
    // With a box of 50, a player with 49 cards may enter and one with 50 may not.
    if (cards::count(call.db, me.uid) >= me.box) {
        refuse(kRcFull, "Your card box is full.");
    }
    const std::string& helperId = call.form.text("helper");
    // A room may be fought without a helper.
    const std::optional<Player> helper =
        helperId.empty() ? std::nullopt : Player::load(call.db, call.form.number("helper"));
    // A helper who was named must exist and be someone else; only an empty field means fighting
    // alone.
    if (!helperId.empty() && (!helper || helper->uid == me.uid)) {
        refuse(kRcBadInput, "That helper cannot join you.");
    }
    const Room& room = *floor->room(roomNumber);
    // Paid on entry, after all the refusals above; reward does not give it back.
    account::spendStamina(me, floor->staminaCost(room), call.now);

    Json::Value run;
    run["type"] = floorKindKey(*kind);
    run["floor"] = floor->id;
    run["room"] = roomNumber;
    // The friendship is settled on entry, so a change during the fight does not alter the points.
    // Without a helper both flags are false and reward gives no points.
    run["friend"] = helper && social::areFriends(call.db, me.uid, helper->uid);
    run["stranger"] = helper && !run["friend"].asBool();
    run["exp"] = 0;
    run["gold"] = 0;
    run["drops"] = Json::Value(Json::arrayValue);
    Json::Value& steps = call.reply["steps_info"] = Json::Value(Json::arrayValue);
    for (const std::vector<int>& monsters : room.steps) {
        steps.append(stepEntry(call, *floor, monsters, run));
    }
    // Stored only after the loop, because stepEntry fills the run. It overwrites a run that was
    // never finished, and its spoils are lost.
    me.run = compactJson(run);
    if (*kind == FloorKind::Normal) {
        // Only the room the player has reached, and only while it is new, changes status.
        // Replaying an earlier room leaves the progress alone.
        if (floor->id == me.floor && roomNumber == me.room && me.roomStatus == dungeon::kNew) {
            me.roomStatus = dungeon::kEntered;
        }
    } else {
        dungeon::setRoomStatus(call.db, me, *kind, floor->id, roomNumber, dungeon::kEntered);
    }
}

// Moves the player on past a cleared normal room; true when that cleared the floor for the first time.
bool advanceNormal(Player& me, int floorId, int roomNumber) {
    // An earlier room that was played again moves nothing.
    if (floorId != me.floor || roomNumber != me.room) {
        return false;
    }
    const Content& content = Content::get();
    const Floor& floor = *content.floor(FloorKind::Normal, floorId);
    // Rooms count from 1, so the size is also the last room's number. On a floor of five, clearing
    // room 3 leads to room 4, and clearing room 5 leads to room 1 of the next floor.
    if (roomNumber < static_cast<int>(floor.rooms.size())) {
        ++me.room;
        me.roomStatus = dungeon::kNew;
        return false;
    }
    if (content.floor(FloorKind::Normal, floorId + 1)) {
        ++me.floor;
        me.room = 1;
        me.roomStatus = dungeon::kNew;
    } else {
        // With no further floor the player stays at the last room, marked as cleared.
        me.roomStatus = dungeon::kCleared;
    }
    return true;
}

void reward(Call& call) {
    Player& me = call.me();
    const Json::Value run = currentRun(me);
    const std::optional<FloorKind> kind = kindNamed(call.form.text("type"));
    // The type sent must match the stored run. Floor, room and spoils are read from the run alone,
    // so the request cannot name others.
    if (!run.isObject() || !kind || run["type"].asString() != call.form.text("type")) {
        refuse(kRcBadInput, "There is no such battle to end.");
    }
    const Common& common = Content::get().common();
    const int floorId = run["floor"].asInt();
    const int roomNumber = run["room"].asInt();
    me.gold += run["gold"].asInt();
    call.reply["lv_up_coin"] = account::gainExp(me, run["exp"].asInt(), call.now);
    if (run["friend"].asBool()) {
        account::addPoints(me, common.friendHelpPoints);
    } else if (run["stranger"].asBool()) {
        account::addPoints(me, common.strangerHelpPoints);
    }
    Json::Value& won = call.reply["get_cards"] = Json::Value(Json::arrayValue);
    // A card id that dropped twice is in the list twice and becomes two separate cards.
    for (const Json::Value& cid : run["drops"]) {
        const OwnedCard card = cards::add(call.db, me.uid, cid.asInt(), 1, call.now);
        Json::Value entry;
        entry["cid"] = cardKey(card.cid);
        entry["ucid"] = card.ucidText();
        won.append(entry);
    }
    bool firstClear = false;
    Json::Value& info = call.reply["dungeon_info"];
    if (*kind == FloorKind::Normal) {
        firstClear = advanceNormal(me, floorId, roomNumber);
        info["normal_current"] = dungeon::normalCurrent(me);
    } else {
        const Floor& floor = *Content::get().floor(*kind, floorId);
        // Has to be read before the room's status is set, because the first clear shows only as a
        // change of the floor's status from not cleared to cleared.
        const bool wasCleared = dungeon::floorStatus(call.db, me, floor) == dungeon::kCleared;
        dungeon::setRoomStatus(call.db, me, *kind, floorId, roomNumber, dungeon::kCleared);
        info["floor_id"] = floorId;
        info["floor_status"] = dungeon::floorStatus(call.db, me, floor);
        info["room_id"] = roomNumber;
        info["room_status"] = dungeon::kCleared;
        firstClear = !wasCleared && info["floor_status"].asInt() == dungeon::kCleared;
    }
    if (firstClear) {
        me.coins += common.firstClearCoins;
    }
    call.reply["gold"] = run["gold"];
    call.reply["exp"] = run["exp"];
    // Ends the battle: with the run gone, the same spoils cannot be collected a second time.
    me.run.clear();
}

void revive(Call& call) {
    if (!currentRun(call.me()).isObject()) {
        refuse(kRcBadInput, "There is no battle to go back to.");
    }
    account::spendCoins(call.me(), Content::get().common().reviveCoins);
}

void getHelper(Call& call) {
    putHelpers(call);
}

void getDungeonInfo(Call& call) {
    call.reply["user_dungeon_info"] = dungeon::progress(call.db, call.me());
}

constexpr std::array kMethods{
    Method{"Battle.getHelper", getHelper}, Method{"Battle.getMonster", getMonster},
    Method{"Battle.reward", reward},       Method{"Battle.getDungeonInfo", getDungeonInfo},
    Method{"Battle.revive", revive},
};

} // namespace

std::span<const Method> battleMethods() {
    return kMethods;
}

} // namespace localserver
