/*
 * Loads the world's fixed data from embedded JSON files into plain structs and answers look-ups on
 * it. The first call of Content::get parses all the files that the constructor names, and from
 * then on the data is constant and shared by every caller. Small reader functions each turn one
 * JSON value into one struct, and listOf runs them over arrays. Look-ups by id go by position and
 * give null outside the list, while look-ups by level are clamped to the table. An unknown
 * enumeration name or an unreadable file throws while the content is being built.
 */
#include "localserver/Content.h"

#include "localserver/ContentFiles.h"

#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace localserver {
namespace {

// In the order of the enumerations.
constexpr std::array kElementNames{"heart", "water", "fire", "wood", "light", "dark"};
// Category starts at 1, so the empty first name shifts the others into place: "rider" is found at
// index 1 and "skillUp" at index 9.
constexpr std::array kCategoryNames{"",        "rider", "guardian", "heroine", "beast",
                                    "warrior", "sage",  "material", "exp",     "skillUp"};
// These names serve twice, as the keys of the floor lists in dungeons.json and, through
// floorKindKey, as names on the wire.
constexpr std::array kFloorKindNames{"normal", "special", "weekly"};
// The keys of draws.json, in the order of Draw, because the constructor fills the pools by
// position and pool reads them by the enumeration's value.
constexpr std::array kDrawNames{"friendCards", "coinCards", "friendWeapons", "coinWeapons"};

constexpr int kCertain = 100;

// The position of the name in the list becomes the enumeration's value, so the lists above must
// keep the order of their enumerations. A misspelt name throws instead of passing as some default.
template <typename Enum, typename Names>
Enum named(const Names& names, const Json::Value& name) {
    const auto found = std::find(names.begin(), names.end(), name.asString());
    if (found == names.end()) {
        throw std::runtime_error("unknown name in the content: " + name.asString());
    }
    return static_cast<Enum>(found - names.begin());
}

// The element type follows from what `read` returns. A missing member arrives as a null value,
// which has no items, so an absent array gives an empty list.
template <typename Read>
auto listOf(const Json::Value& array, Read read) {
    std::vector<decltype(read(array))> list;
    list.reserve(array.size());
    for (const Json::Value& item : array) {
        list.push_back(read(item));
    }
    return list;
}

// Ids count from 1 without gaps.
template <typename Record>
const Record* byId(const std::vector<Record>& records, int id) {
    // Goes by position alone and does not compare the record's own id. With three records, ids 1
    // to 3 find one, while 0 and 4 give null.
    return id >= 1 && id <= std::ssize(records) ? &records[id - 1] : nullptr;
}

// In a table of 50 rows, level 0 gives the first row and level 60 the last. The table must have at
// least one row, or the clamp would have no valid range.
template <typename Row>
const Row& atLevel(const std::vector<Row>& rows, int level) {
    return rows[std::clamp(level, 1, static_cast<int>(rows.size())) - 1];
}

std::vector<int> readNumbers(const Json::Value& array) {
    return listOf(array, [](const Json::Value& number) { return number.asInt(); });
}

Content::Tables readTables(const Json::Value& object) {
    Content::Tables tables;
    for (const std::string& name : object.getMemberNames()) {
        tables[name] = readNumbers(object[name]);
    }
    return tables;
}

Element readElement(const Json::Value& name) {
    return named<Element>(kElementNames, name);
}

Stat readStat(const Json::Value& pair) {
    return {.base = pair[0].asInt(), .growth = pair[1].asDouble()};
}

// An absent member reads as null, which gives 0 as a number and "" as a text, so numbers that do
// not apply to a card can be left out of the file. An absent element throws, since no element has
// an empty name.
CardKind readCard(const Json::Value& card) {
    return {
        .id = card["id"].asInt(),
        .name = card["name"].asString(),
        .element = readElement(card["element"]),
        .stars = card["stars"].asInt(),
        .category = named<Category>(kCategoryNames, card["category"]),
        .cost = card["cost"].asInt(),
        .maxLevel = card["maxLevel"].asInt(),
        .expTable = card["expTable"].asString(),
        .hp = readStat(card["hp"]),
        .attack = readStat(card["attack"]),
        .recovery = readStat(card["recovery"]),
        .feedExp = card["feedExp"].asInt(),
        .sellGold = card["sellGold"].asInt(),
        .skill = card["skill"].asInt(),
        .leaderSkill = card["leaderSkill"].asInt(),
        .evolvesTo = card["evolvesTo"].asInt(),
        .evolveGold = card["evolveGold"].asInt(),
        .materials = readNumbers(card["materials"]),
        .skillType = card["skillType"].asInt(),
        .skillValue = card["skillValue"].asInt(),
    };
}

Skill readSkill(const Json::Value& skill) {
    return {
        .id = skill["id"].asInt(),
        .nameKey = skill["nameKey"].asString(),
        .type = skill["type"].asInt(),
        .maxLevel = skill["maxLevel"].asInt(),
        .table = skill["table"].asString(),
    };
}

PlayerLevel readPlayerLevel(const Json::Value& level) {
    return {
        .exp = level["exp"].asInt(),
        .stamina = level["stamina"].asInt(),
        .cost = level["cost"].asInt(),
        .friends = level["friends"].asInt(),
        .coins = level["coins"].asInt(),
    };
}

MonsterKind readMonster(const Json::Value& monster) {
    return {
        .id = monster["id"].asInt(),
        .card = monster["card"].asInt(),
        .hp = monster["hp"].asInt(),
        .attack = monster["attack"].asInt(),
        .turns = monster["turns"].asInt(),
        .defense = monster["defense"].asInt(),
        .exp = monster["exp"].asInt(),
        .gold = monster["gold"].asInt(),
        .dropPercent = monster["dropPercent"].asInt(),
        .dropCard = monster["dropCard"].asInt(),
        .chestGold = monster["chestGold"].asInt(),
    };
}

Effect readEffect(const Json::Value& effect) {
    return {
        .id = effect["id"].asInt(),
        .name = effect["name"].asString(),
        .staminaFactor = effect["staminaFactor"].asDouble(),
        .dropFactor = effect["dropFactor"].asInt(),
    };
}

Room readRoom(const Json::Value& room) {
    return {
        .name = room["name"].asString(),
        .stamina = room["stamina"].asInt(),
        .steps = listOf(room["steps"], readNumbers),
    };
}

// The floor's "effect" is a number that counts from 1 in `effects`, and one outside the list
// throws. The floor keeps its own copy. Without that member it gets the default effect, whose id
// is 0 and whose factors of 1 leave stamina and drops unchanged.
Floor readFloor(const Json::Value& floor, FloorKind kind, const std::vector<Effect>& effects) {
    return {
        .kind = kind,
        .id = floor["id"].asInt(),
        .name = floor["name"].asString(),
        .background = floor["background"].asInt(),
        .effect = floor.isMember("effect") ? effects.at(floor["effect"].asUInt() - 1) : Effect{},
        .weekdays = readNumbers(floor["weekdays"]),
        .stones = listOf(floor["stones"], readElement),
        .rooms = listOf(floor["rooms"], readRoom),
    };
}

DrawTier readTier(const Json::Value& tier) {
    return {.weight = tier["weight"].asInt(), .cards = readNumbers(tier["cards"])};
}

Common readCommon(const Json::Value& common) {
    return {
        .boxExtendCoins = common["boxExtendCoins"].asInt(),
        .boxExtendSlots = common["boxExtendSlots"].asInt(),
        .firstClearCoins = common["firstClearCoins"].asInt(),
        .drawCoins = common["drawCoins"].asInt(),
        .drawPoints = common["drawPoints"].asInt(),
        .maxPoints = common["maxPoints"].asInt(),
        .staminaRefillCoins = common["staminaRefillCoins"].asInt(),
        .reviveCoins = common["reviveCoins"].asInt(),
        .staminaMinutes = common["staminaMinutes"].asInt(),
        .friendHelpPoints = common["friendHelpPoints"].asInt(),
        .strangerHelpPoints = common["strangerHelpPoints"].asInt(),
        .drawNoticePage = common["drawNoticePage"].asString(),
        .helpPage = common["helpPage"].asString(),
        .aboutPage = common["aboutPage"].asString(),
        .pushMessage = common["pushMessage"].asString(),
        .pushSeconds = common["pushSeconds"].asInt(),
    };
}

Tutorial readTutorial(const Json::Value& source) {
    Tutorial tutorial{
        .drawnCard = source["drawnCard"].asInt(),
        .material = source["material"].asInt(),
        .battles = listOf(source["battles"], readNumbers),
        .gold = source["gold"].asInt(),
        .coins = source["coins"].asInt(),
        .points = source["points"].asInt(),
        .boxSlots = source["boxSlots"].asInt(),
    };
    for (const Json::Value& team : source["teams"]) {
        tutorial.teams[team["kingdom"].asInt()] = readNumbers(team["cards"]);
    }
    return tutorial;
}

int localWeekday(std::time_t now) {
    std::tm date{};
    // Fills the caller's own struct, unlike localtime, whose result is a shared buffer that
    // another thread could overwrite.
    localtime_r(&now, &date);
    return date.tm_wday;
}

} // namespace

int Stat::at(int level) const {
    // Level 1 gives the base itself, and the final cast drops the fraction: a base of 100 with a
    // growth of 2.5 gives 107.5 at level 4, which becomes 107.
    return static_cast<int>(static_cast<float>(base) + static_cast<float>(level - 1) * static_cast<float>(growth));
}

const Room* Floor::room(int number) const {
    return byId(rooms, number);
}

int Floor::staminaCost(const Room& room) const {
    // Rounds up, so a room of 15 stamina at a factor of 0.5 costs 8 and not 7.
    return static_cast<int>(std::ceil(static_cast<float>(room.stamina) * static_cast<float>(effect.staminaFactor)));
}

bool Floor::isEventDay(std::int64_t now) const {
    // An empty list stands for every day, so a floor without weekdays has its effect all the time.
    return weekdays.empty() || std::count(weekdays.begin(), weekdays.end(), localWeekday(now)) > 0;
}

int Floor::dropPercent(const MonsterKind& monster, std::int64_t now) const {
    // With a dropFactor of 2, a chance of 30 becomes 60 on an event day and stays 30 on others; a
    // chance of 60 would become 120 and is held at 100.
    return std::min(kCertain, monster.dropPercent * (isEventDay(now) ? effect.dropFactor : 1));
}

const Content& Content::get() {
    // A local static is built on first use, and threads that arrive meanwhile wait for it. If the
    // constructor throws, the next call tries again.
    static const Content content;
    return content;
}

// Files that fill a single member are parsed in the initialisers; skills.json and levels.json each
// fill two, so they are parsed once in the body and read from there.
Content::Content()
    : m_cards(listOf(parseContentFile("cards.json"), readCard)),
      m_monsters(listOf(parseContentFile("monsters.json"), readMonster)),
      m_common(readCommon(parseContentFile("common.json"))),
      m_tutorial(readTutorial(parseContentFile("tutorial.json"))) {
    const Json::Value skills = parseContentFile("skills.json");
    m_skills = listOf(skills["skills"], readSkill);
    m_skillTables = readTables(skills["tables"]);

    const Json::Value levels = parseContentFile("levels.json");
    m_playerLevels = listOf(levels["player"], readPlayerLevel);
    m_cardExpTables = readTables(levels["cards"]);

    const Json::Value dungeons = parseContentFile("dungeons.json");
    // Must be read before the floors, which copy their effect out of this list; the list itself is
    // not kept.
    const std::vector<Effect> effects = listOf(dungeons["effects"], readEffect);
    // The index is at once the place in m_floors, the place of the name and the value of
    // FloorKind, so a new kind needs all three extended together.
    for (std::size_t kind = 0; kind < m_floors.size(); ++kind) {
        m_floors[kind] = listOf(dungeons[kFloorKindNames[kind]], [&](const Json::Value& floor) {
            return readFloor(floor, static_cast<FloorKind>(kind), effects);
        });
    }

    const Json::Value draws = parseContentFile("draws.json");
    for (std::size_t draw = 0; draw < m_pools.size(); ++draw) {
        m_pools[draw] = listOf(draws[kDrawNames[draw]], readTier);
    }
}

const CardKind* Content::card(int id) const {
    return byId(m_cards, id);
}

const Skill* Content::skill(int id) const {
    return byId(m_skills, id);
}

const MonsterKind* Content::monster(int id) const {
    return byId(m_monsters, id);
}

const Floor* Content::floor(FloorKind kind, int id) const {
    return byId(floors(kind), id);
}

const std::vector<Floor>& Content::floors(FloorKind kind) const {
    return m_floors[static_cast<std::size_t>(kind)];
}

const std::vector<DrawTier>& Content::pool(Draw draw) const {
    return m_pools[static_cast<std::size_t>(draw)];
}

// Throws std::out_of_range when the kind names a table that the content does not have, whereas a
// level outside the table is clamped.
int Content::cardExp(const CardKind& kind, int level) const {
    return atLevel(m_cardExpTables.at(kind.expTable), level);
}

const PlayerLevel& Content::playerLevel(int level) const {
    return atLevel(m_playerLevels, level);
}

int Content::skillValueNeeded(const Skill& skill, int level) const {
    return atLevel(m_skillTables.at(skill.table), level);
}

// Climbs while the total for the next level has been reached. With totals of 0, 10, 30 and 60, an
// exp of 35 gives level 3, and exactly 30 does too. This needs totals that do not fall from one
// level to the next.
int Content::cardLevelAt(const CardKind& kind, int exp) const {
    int level = 1;
    while (level < kind.maxLevel && cardExp(kind, level + 1) <= exp) {
        ++level;
    }
    return level;
}

int Content::playerLevelAt(int exp) const {
    int level = 1;
    // The bound is what ends the loop: past the table, playerLevel keeps giving the last row,
    // whose exp would count as reached forever.
    while (level < maxPlayerLevel() && playerLevel(level + 1).exp <= exp) {
        ++level;
    }
    return level;
}

std::string cardKey(int id) {
    return std::to_string(id) + "_card";
}

std::string monsterKey(int id) {
    return std::to_string(id) + "_monster";
}

std::string floorKindKey(FloorKind kind) {
    return kFloorKindNames[static_cast<std::size_t>(kind)];
}

} // namespace localserver
