/*
 * Merges the dungeon configuration with the player's progress into lists of floors and rooms, and
 * sends the requests that start and end a run. Progress comes from stored replies, and the reply
 * to the last finished run overrides them for the floor it names. Normal floors form one path that
 * ends at the highest point reached, whereas special and weekly floors each carry their own
 * status. enterDgRequest records floor, kind and status in m_state, and isFirstPass later compares
 * that record with the current status, so it depends on the entry having gone first.
 */
#include "Data/Store/StoreState.h"

#include "engine/Numeric.h"
#include "engine/Text.h"

#include <algorithm>
#include <cmath>

// The floors and rooms of the three dungeon kinds, with the player's progress on them.

namespace {

// Limits the kind text that enterDgRequest stores. The stored text is later compared with the full
// kind names, so a name longer than 19 bytes would no longer match.
constexpr std::size_t kKindTextBytes = 19;
/// A floor's name and its event's name have more room than a room's name.
constexpr std::size_t kFloorTextBytes = 127;

// A point on the path of normal floors. All zeros means that no progress is known, because floors
// and rooms are numbered from 1.
struct Progress {
    int floor = 0;
    int room = 0;
    int status = 0;
};

// Ids arrive as text and the status as a number, hence the two ways of reading.
Progress normalProgressOf(JsonReader current) {
    return {current["floor_id"].textAsInt(), current["room_id"].textAsInt(), current["status"].asInt()};
}

/// Whether now lies inside the window; the server's times are compared as unsigned numbers.
bool isInside(int now, int start, int end) {
    const auto unsignedOf = [](int value) { return static_cast<std::uint32_t>(value); };
    // Both ends belong to the window: with 100 to 200, the times 100 and 200 are inside. Through
    // the unsigned view an end of -1 counts as 4294967295 and so lies after any present time.
    return unsignedOf(start) <= unsignedOf(now) && unsignedOf(now) <= unsignedOf(end);
}

/// The stamina cost of a room while an event factor counts.
std::uint16_t staminaWith(int stamina, std::optional<float> factor) {
    // No factor leaves the cost as it is. Otherwise fractions round up: 5 stamina at factor 0.5
    // gives 2.5 and costs 3, while a factor of 0 makes the room free.
    if (!factor)
        return static_cast<std::uint16_t>(stamina);
    // A factor from the server may be absurd; the cost then saturates before it keeps its 16 bits.
    return static_cast<std::uint16_t>(engine::truncated(std::ceil(static_cast<float>(stamina) * *factor)));
}

// Tests for null rather than for 0, because an event with factor 0 differs from an event that
// leaves stamina alone.
std::optional<float> factorOf(JsonReader effect) {
    const JsonReader stamina = effect["type"]["stamina"];
    return stamina.isNull() ? std::nullopt : std::optional(static_cast<float>(stamina.asDouble()));
}

// The status is passed in because each dungeon kind finds it in a different place.
CDgRoomInfo roomOf(JsonReader room, std::optional<float> factor, int status) {
    return {shortText(room["name"]), staminaWith(room["stamina"].asInt(), factor),
            static_cast<std::uint16_t>(room["steps"].asInt()), static_cast<std::uint8_t>(status)};
}

} // namespace

bool CGameData::reqRoomInfo() {
    return forward(&GameData::reqRoomInfo);
}

std::vector<CNmlDgInfo> CGameData::getNmlDgInfo() {
    STORE_DEBUG("---begin getNmlDgInfo---");
    // The list runs from floor 1 up to the highest floor reached and stops there. The call also
    // raises that highest point in m_state, so it is more than a plain read.
    const JsonReader dungeon = m_protocol->getCfgDic()["dungeon"];
    const JsonReader effects = dungeon["effect"];
    const JsonReader floors = dungeon["normal"];

    Progress progress;
    if (const JsonReader login = m_protocol->getLoginDic(); !login.empty()) {
        STORE_DEBUG("loginDic not empty");
        progress = normalProgressOf(login["user_dungeon_info"]["normal_current"]);
    } else {
        STORE_DEBUG("loginDic empty");
    }
    const JsonReader ended = m_protocol->getNmlEndDgDic()["dungeon_info"]["normal_current"];
    // Runs after the login reply has been read, so that the finished run replaces floor, room and
    // status together.
    if (!m_protocol->getNmlEndDgDic().empty() && !ended.empty()) {
        STORE_DEBUG("NmlEndDgDic not empty");
        progress = normalProgressOf(ended);
    }
    // The highest point reached never goes down within a login.
    if (m_state->highestFloor < progress.floor) {
        // A higher floor brings its own room number even if that is smaller: going from floor 3
        // room 5 to floor 4 room 1 must store room 1. Only on the same floor are rooms compared.
        m_state->highestFloor = progress.floor;
        m_state->highestRoom = progress.room;
    } else if (m_state->highestFloor == progress.floor && m_state->highestRoom < progress.room) {
        m_state->highestRoom = progress.room;
    }

    std::vector<CNmlDgInfo> list;
    const int now = getCurrentTime();
    STORE_DEBUG("nmlDgDic size:%d", floors.size());
    // The members are walked in byte order of their names, while the floors are read by number. A list in place of
    // the object has a size but no names.
    const std::vector<JsonReader::Member> names = floors.members();
    // Floors are keyed "1", "2" and so on, hence the count from 1 and the inclusive end.
    for (int i = 1; i <= floors.size(); ++i) {
        const std::string key = std::to_string(i);
        const JsonReader config = floors[key];
        STORE_DEBUG("nmlArr[%d]:%s", i - 1,
                    static_cast<std::size_t>(i) <= names.size() ? std::string(names[i - 1].key).c_str() : "");
        STORE_DEBUG("floorid;%s", key.c_str());
        CNmlDgInfo floor;
        floor.name = engine::firstBytes(config["name"].asView(), kFloorTextBytes);
        floor.dungeon_type = config["dungeon_type"].textAsInt();
        const JsonReader effect = config["effect"];
        // The time texts are converted by getEchoTime and then saturated to fit the field, instead
        // of wrapping round.
        floor.effectStart = engine::saturated(getEchoTime(effect["start_time"].asText()));
        floor.effectEnd = engine::saturated(getEchoTime(effect["end_time"].asText()));
        // With a window of 100 to 200, time 150 leaves 50. At exactly 200 the window still counts
        // as open but 0 is left, and the factor below is then not applied.
        floor.left =
            isInside(now, floor.effectStart, floor.effectEnd) ? engine::saturatedDifference(floor.effectEnd, now) : 0;
        const JsonReader event = effects[effect["number"].asView()];
        // The event's name is filled in even while its window is closed; only the stamina factor
        // waits for the window.
        floor.effectName = engine::firstBytes(event["name"].asView(), kFloorTextBytes);
        // Floors before the highest one have been passed, so cleared is the default, and only the
        // highest floor replaces it further down.
        floor.status = kDgStatusCleared;
        const std::optional<float> factor = floor.left != 0 ? factorOf(event) : std::nullopt;
        STORE_DEBUG("name:%s", floor.name.c_str());
        STORE_DEBUG("dungeon_type:%d", floor.dungeon_type);
        STORE_DEBUG("start_time:%s, effect_starttime:%ld", effect["start_time"].asText().c_str(),
                    long{floor.effectStart});
        STORE_DEBUG("end_time:%s, effect_endtime:%ld", effect["end_time"].asText().c_str(), long{floor.effectEnd});
        STORE_DEBUG("effectname:%s", floor.effectName.c_str());

        const JsonReader rooms = config["rooms"];
        // If no progress is known, highestFloor is 0 and matches no floor, so the loop runs
        // through all of them.
        const bool highest = i == m_state->highestFloor;
        for (int j = 1; j <= rooms.size(); ++j) {
            // Marks the room where the player stands. With highestRoom 3 of 5, rooms 1 and 2 are
            // listed as cleared, room 3 gets the current status, and rooms 4 and 5 are left out.
            const bool last = highest && j == m_state->highestRoom;
            floor.rooms.push_back(roomOf(rooms[std::to_string(j)], factor, last ? progress.status : kDgStatusCleared));
            if (last)
                break;
        }
        if (highest)
            floor.status = static_cast<std::uint8_t>(progress.status);
        // The floor must be complete by now, since it is moved into the list; the check after it
        // relies on the separate flag instead.
        list.push_back(std::move(floor));
        if (highest)
            break;
    }
    return list;
}

std::vector<CSpecialDgInfo> CGameData::getSpecialDgInfo() const {
    STORE_DEBUG("---begin getSpecialDgInfo---");
    // Special and weekly floors differ in little, so one lambda reads both. A floor's status comes
    // from the end reply if that names the floor, otherwise from the stored progress.
    const JsonReader dungeon = m_protocol->getCfgDic()["dungeon"];
    const bool loggedIn = !m_protocol->getLoginDic().empty();
    if (loggedIn)
        STORE_DEBUG("loginDic not empty");
    if (!m_protocol->getSpecialEndDgDic().empty())
        STORE_DEBUG("specialEndDgDic not empty");
    // Before login this stays a null reader, which the lambda takes as the sign that no stored
    // progress exists.
    const JsonReader stored = loggedIn ? m_protocol->GetRoomInfo()["user_dungeon_info"] : JsonReader();
    const int now = getCurrentTime();

    std::vector<CSpecialDgInfo> list;
    // The kind string serves as key into both the configuration and the stored progress, while
    // kindNumber selects the rules that differ.
    const auto readKind = [&](const char* kind, std::uint8_t kindNumber, JsonReader endReply) {
        const JsonReader ended = endReply.empty() ? JsonReader() : endReply["dungeon_info"];
        const JsonReader progress = stored[kind];
        const bool special = kindNumber == kFloorKindSpecial;
        if (special)
            STORE_DEBUG("specialArr size:%d", dungeon[kind].size());
        else
            STORE_DEBUG("weekArr.size:%d", dungeon[kind].size());
        int index = 0;
        // These floors are walked by their actual keys, so their ids may have gaps, unlike the
        // normal floors that are counted from 1.
        for (const auto& [key, config] : dungeon[kind].members()) {
            const std::string keyText(key);
            if (special)
                STORE_DEBUG("specialArr[%d]:%s", index++, keyText.c_str());
            else
                STORE_DEBUG("floorid:%s", keyText.c_str());
            CSpecialDgInfo floor;
            floor.kind = kindNumber;
            floor.floorId = engine::leadingInt(key);
            // The end reply describes a single floor, so the others must keep using stored
            // progress. If it names floor 7, only floor 7 takes its status from there.
            const bool justPlayed = !ended.empty() && ended["floor_id"].asInt() == floor.floorId;
            if (justPlayed)
                floor.status = static_cast<std::uint8_t>(ended["floor_status"].asInt());
            else if (!stored.isNull())
                floor.status = static_cast<std::uint8_t>(progress[key]["status"].asInt());
            else
                STORE_DEBUG("%s", special ? "usrDgDic empty" : "usrDgDic[weekly] is empty");
            floor.name = engine::firstBytes(config["name"].asView(), kFloorTextBytes);
            floor.dungeon_type = config["dungeon_type"].textAsInt();
            // The window belongs to the floor itself here, whereas for normal floors it belongs to
            // the floor's effect.
            floor.effectStart = engine::saturated(getEchoTime(config["start_time"].asText()));
            floor.effectEnd = engine::saturated(getEchoTime(config["end_time"].asText()));
            if (special) {
                STORE_DEBUG("curDate:%ld", long{now});
            } else {
                STORE_DEBUG("oneWeek[name]:%s", floor.name.c_str());
                STORE_DEBUG("oneWeek[dungeon_type]:%d", floor.dungeon_type);
                STORE_DEBUG("startTime:%ld", long{floor.effectStart});
                STORE_DEBUG("endtime:%ld", long{floor.effectEnd});
            }
            const bool open = isInside(now, floor.effectStart, floor.effectEnd);
            // Special floors exist only inside their window; weekly ones are always listed.
            if (!open && kindNumber == kFloorKindSpecial)
                continue;
            // A closed weekly floor stays in the list with 0 left.
            floor.left = open ? engine::saturatedDifference(floor.effectEnd, now) : 0;

            std::optional<float> factor;
            const JsonReader effect = config["effect"];
            // Both the effect and its number must be present, because the number is the key into
            // the shared event table.
            if (!effect.empty() && !effect["number"].isNull()) {
                const JsonReader event = dungeon["effect"][effect["number"].asView()];
                floor.effectName = engine::firstBytes(event["name"].asView(), kFloorTextBytes);
                // A weekly floor gets its event's factor at any time. A special floor needs time
                // left, so at the very last moment of its window it is still listed but costs the
                // normal stamina.
                if (kindNumber == kFloorKindWeekly || floor.left != 0)
                    factor = factorOf(event);
            }

            const JsonReader stones = config["diamond_type"];
            // Without a usable list the count is the full number of kinds, and diamondType keeps
            // its initial contents.
            floor.diamondNum = kDiamondKindCount;
            if (stones.isArray() && !stones.empty()) {
                // Cut to the room in diamondType, so the loop below cannot write past its end.
                floor.diamondNum = static_cast<std::uint8_t>(std::min<int>(stones.size(), kDiamondKindCount));
                for (int k = 0; k < floor.diamondNum; ++k)
                    floor.diamondType[k] = static_cast<std::uint8_t>(stones.at(k).textAsInt());
            }

            const JsonReader rooms = config["rooms"];
            if (!special)
                STORE_DEBUG("roomArr size:%d", rooms.size());
            for (int j = 1; j <= rooms.size(); ++j) {
                const std::string room = std::to_string(j);
                // The end reply supplies the status of the one room it names. After a run in floor
                // 7 room 2, the other rooms of floor 7 still read their stored status.
                const int status = justPlayed && ended["room_id"].asInt() == j ? ended["room_status"].asInt()
                                                                               : progress[key]["rooms"][room].asInt();
                floor.rooms.push_back(roomOf(rooms[room], factor, status));
            }
            list.push_back(std::move(floor));
        }
    };
    // The order of these two calls fixes the order of the list: special floors first, then weekly
    // ones.
    readKind(kDungeonSpecial, kFloorKindSpecial, m_protocol->getSpecialEndDgDic());
    readKind(kDungeonWeekly, kFloorKindWeekly, m_protocol->getWeeklyEndDgDic());
    STORE_DEBUG("---end getSpecialDgInfo---");
    return list;
}

// Builds the whole list to answer one question. Weekly floors count too, open or not, while
// special floors outside their window are absent from the list and so cannot count.
bool CGameData::getIsNewSpecialRoomExist() const {
    const std::vector<CSpecialDgInfo> floors = getSpecialDgInfo();
    return std::ranges::any_of(floors, [](const CSpecialDgInfo& floor) { return floor.status == kDgStatusNew; });
}

int CGameData::getDgFloorStatus(const std::string& kind, int floor) const {
    STORE_DEBUG("--begin getDgFloorStatus");
    const JsonReader stored = m_protocol->getLoginDic()["user_dungeon_info"];
    if (kind == kDungeonNormal) {
        STORE_DEBUG("normal");
        // Normal floors have no status of their own; it follows from the current point. With the
        // player on floor 5, floor 4 is cleared and floor 5 has the current status.
        Progress current = normalProgressOf(stored["normal_current"]);
        const JsonReader ended = m_protocol->getNmlEndDgDic()["dungeon_info"]["normal_current"];
        // As in getNmlDgInfo, the finished run takes precedence over the login reply.
        if (!ended.empty())
            current = normalProgressOf(ended);
        if (floor < current.floor) {
            STORE_DEBUG("-- end getDgFloorStatus return 2");
            return kDgStatusCleared;
        }
        STORE_DEBUG("-- end getDgFloorStatus return %d", current.status);
        return current.status;
    }
    // An unknown kind reads as new rather than as an error.
    if (kind != kDungeonSpecial && kind != kDungeonWeekly)
        return kDgStatusNew;
    const JsonReader endReply =
        kind == kDungeonSpecial ? m_protocol->getSpecialEndDgDic() : m_protocol->getWeeklyEndDgDic();
    const JsonReader ended = endReply["dungeon_info"];
    if (!ended.empty() && ended["floor_id"].asInt() == floor)
        return ended["floor_status"].asInt();
    // Stored progress comes from the login reply here, while getSpecialDgInfo takes it from
    // GetRoomInfo.
    return stored[kind][std::to_string(floor)]["status"].asInt();
}

int CGameData::updateFloorStatus(const std::string&, int) {
    STORE_DEBUG("--begin update DgFloorStatus");
    return 0;
}

CDgStatus CGameData::getDgStatus() const {
    return {};
}

// True when the floor entered last was not cleared at entry and is cleared now. Replaying a
// cleared floor gives false, since its status at entry was already cleared; in the tutorial every
// pass counts as the first.
bool CGameData::isFirstPass() const {
    if (isNewbie())
        return true;
    return m_state->floorStatusAtEntry != kDgStatusCleared &&
           getDgFloorStatus(m_state->kindEntered, m_state->floorEntered) == kDgStatusCleared;
}

bool CGameData::enterDgRequest(const std::string& kind, const std::string& floor, const std::string& room,
                               const std::string& helperFid, const std::string& helperType) {
    STORE_DEBUG("--begin enterDgRequest");
    if (!forward(&GameData::reqEnterDungeon, kind, floor, room, helperFid, helperType))
        return false;
    // Reached only when the request was sent, so a refused request leaves the flags and the
    // previous entry untouched. Album and helper list are both marked for another fetch.
    m_state->needCollection = true;
    m_state->needHelper = true;
    m_state->floorEntered = engine::leadingInt(floor);
    m_state->kindEntered = engine::firstBytes(kind, kKindTextBytes);
    // Must follow the two assignments it reads. It also has to happen at entry, because once the
    // end reply has arrived the earlier status can no longer be told.
    m_state->floorStatusAtEntry = getDgFloorStatus(m_state->kindEntered, m_state->floorEntered);
    STORE_DEBUG("--end enterDgRequest");
    return true;
}

bool CGameData::dgEndRequest(const std::string& kind, const std::string& floor, const std::string& room,
                             const std::string& damages) {
    STORE_DEBUG("--begin dgEndRequest(%s,%s,%s)", kind.c_str(), floor.c_str(), room.c_str());
    if (!forward(&GameData::dgEndRequest, kind, floor, room, damages))
        return false;
    updateFloorStatus(kind, engine::leadingInt(floor));
    STORE_DEBUG("--end dgEndRequest");
    return true;
}

bool CGameData::reviveRequest() {
    return forward(&GameData::reviveRequest);
}
