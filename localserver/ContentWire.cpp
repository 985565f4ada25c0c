// The content in the form that the game reads. Which numbers travel as texts is the protocol's choice.
#include "localserver/Content.h"
#include "localserver/ContentFiles.h"

#include <json/value.h>

#include <ctime>
#include <functional>

namespace localserver {
namespace {

constexpr int kDaysInWeek = 7;
// Goes out in "ver" in place of a section's version when the device already holds the current one.
constexpr const char* kUnchanged = "0";

// The cast lets enumeration values and size_t indexes share one function, and a fraction would be
// cut off.
template <typename Number>
std::string text(Number number) {
    return std::to_string(static_cast<int>(number));
}

void putStat(Json::Value& entry, const std::string& name, const Stat& stat) {
    entry[name] = stat.base;
    entry[name + "_growth"] = stat.growth;
}

Json::Value cardEntry(const CardKind& card) {
    Json::Value entry;
    entry["name"] = card.name;
    entry["category"] = text(card.category);
    entry["ctype"] = text(card.element);
    entry["star"] = text(card.stars);
    entry["cost"] = card.cost;
    entry["max_lv"] = card.maxLevel;
    entry["exp_type"] = card.expTable;
    entry["base_exp"] = card.feedExp;
    entry["sell_gold"] = card.sellGold;
    putStat(entry, "hp", card.hp);
    putStat(entry, "attack", card.attack);
    putStat(entry, "recover", card.recovery);
    entry["skid"] = text(card.skill);
    entry["leader_skid"] = text(card.leaderSkill);
    entry["skill_type"] = text(card.skillType);
    entry["skill_value"] = card.skillValue;
    // The id is not checked, so a card whose evolvesTo is 0 sends "0_card".
    entry["upg_target"] = cardKey(card.evolvesTo);
    entry["upg_gold"] = card.evolveGold;
    // Assigning an array first makes a card without materials send [] instead of null.
    Json::Value& materials = entry["upg_need"] = Json::arrayValue;
    for (const int material : card.materials) {
        materials.append(cardKey(material));
    }
    return entry;
}

Json::Value cardSection() {
    Json::Value section;
    for (const CardKind& card : Content::get().cards()) {
        section[cardKey(card.id)] = cardEntry(card);
    }
    return section;
}

Json::Value monsterSection() {
    Json::Value section;
    for (const MonsterKind& monster : Content::get().monsters()) {
        Json::Value& entry = section[monsterKey(monster.id)];
        entry["cid"] = cardKey(monster.card);
        entry["hp"] = monster.hp;
        entry["attack"] = monster.attack;
        entry["attack_turn"] = monster.turns;
        entry["defense"] = monster.defense;
        entry["drop_exp"] = monster.exp;
        entry["drop_gold"] = monster.gold;
    }
    return section;
}

Json::Value commonSection() {
    const Common& common = Content::get().common();
    Json::Value section;
    section["card_extend_coin"] = common.boxExtendCoins;
    section["card_extend_num"] = common.boxExtendSlots;
    section["dungeon_clear_coin"] = common.firstClearCoins;
    section["gacha_cost_coin"] = common.drawCoins;
    section["gacha_cost_pt"] = common.drawPoints;
    section["max_gacha_point"] = common.maxPoints;
    section["recover_stamina_coin"] = common.staminaRefillCoins;
    section["revive_coin"] = common.reviveCoins;
    section["stamina_recover_time"] = common.staminaMinutes;
    section["gacha_notice"] = common.drawNoticePage;
    section["help"] = common.helpPage;
    section["aboutus"] = common.aboutPage;
    return section;
}

// Turns each list into an object keyed by level, counting from 1: {0, 10, 30} becomes "1": 0, "2":
// 10, "3": 30.
Json::Value byLevel(const Content::Tables& tables) {
    Json::Value section;
    for (const auto& [name, values] : tables) {
        for (std::size_t index = 0; index < values.size(); ++index) {
            section[name][text(index + 1)] = values[index];
        }
    }
    return section;
}

Json::Value cardLevelSection() {
    Json::Value section;
    section["exp_type"] = byLevel(Content::get().cardExpTables());
    return section;
}

Json::Value skillLevelSection() {
    return byLevel(Content::get().skillTables());
}

Json::Value upgradeSkillSection() {
    Json::Value section;
    for (const Skill& skill : Content::get().skills()) {
        // The key counts from 0 while the id inside counts from 1, so skill 1 stands under "0".
        Json::Value& entry = section[text(skill.id - 1)];
        entry["id"] = skill.id;
        // Falls back to the key itself when the language bag has no text for it. This call also
        // loads the bag if nothing has done so yet.
        entry["skillName"] = languageBag().get(skill.nameKey, skill.nameKey);
        entry["upType"] = skill.table;
        entry["skillType"] = text(skill.type);
        entry["maxLevel"] = skill.maxLevel;
    }
    return section;
}

Json::Value floorEntry(const Floor& floor) {
    Json::Value entry;
    entry["name"] = floor.name;
    entry["dungeon_type"] = text(floor.background);
    for (const Element stone : floor.stones) {
        // The first append creates the array, so a floor with no stones listed has no
        // "diamond_type" at all.
        entry["diamond_type"].append(text(stone));
    }
    for (std::size_t index = 0; index < floor.rooms.size(); ++index) {
        const Room& room = floor.rooms[index];
        Json::Value& roomEntry = entry["rooms"][text(index + 1)];
        roomEntry["name"] = room.name;
        roomEntry["stamina"] = room.stamina;
        // Sends the number of steps, not the monsters in them.
        roomEntry["steps"] = static_cast<int>(room.steps.size());
    }
    return entry;
}

Json::Value normalSection() {
    Json::Value section;
    for (const Floor& floor : Content::get().floors(FloorKind::Normal)) {
        section[text(floor.id)] = floorEntry(floor);
    }
    return section;
}

std::tm localDate(std::time_t time) {
    std::tm date{};
    localtime_r(&time, &date);
    return date;
}

// The start of the day that lies `days` after `date`.
std::string midnight(std::tm date, int days) {
    // The day may run past either end of the month; mktime carries it over, so 31 January plus 3
    // days becomes 3 February. The time of day does not show, since the format below writes zeros.
    date.tm_mday += days;
    // Makes mktime work out daylight saving for the new date, rather than apply today's setting to
    // a day that may lie across a change.
    date.tm_isdst = -1;
    std::mktime(&date);
    // The sample text sets the size: 19 characters and the terminator. strftime returns 19, the
    // length without the terminator, and that is the length of the string.
    std::array<char, sizeof "2000-01-01 00:00:00"> buffer{};
    return {buffer.data(), std::strftime(buffer.data(), buffer.size(), "%Y-%m-%d 00:00:00", &date)};
}

// A special floor never closes: its window is renewed every week and outlasts it, so that a configuration fetched
// late on Saturday still lists it on Sunday. A weekly floor's window is its next event day.
void putWindow(Json::Value& entry, const Floor& floor, std::int64_t now) {
    const std::tm today = localDate(now);
    // Counts back to Sunday. On a Wednesday this is -3, and with a length of 8 the window ends 5
    // days ahead, at the start of the Monday after next Sunday.
    int first = -today.tm_wday;
    int length = kDaysInWeek + 1;
    if (floor.kind == FloorKind::Weekly) {
        // Starts above every possible offset, which run from 0 to 6, so that the first weekday
        // always replaces it.
        first = kDaysInWeek;
        for (const int weekday : floor.weekdays) {
            // Adding a week keeps the remainder from going negative. From Friday (5) to Tuesday
            // (2) it is (2 - 5 + 7) % 7 = 4 days, and today's own weekday gives 0, so a floor on
            // its event day has its window today.
            first = std::min(first, (weekday - today.tm_wday + kDaysInWeek) % kDaysInWeek);
        }
        length = 1;
    }
    entry["start_time"] = midnight(today, first);
    entry["end_time"] = midnight(today, first + length);
}

// Built anew for every reply because the windows depend on `now`, unlike the sections in
// kSections.
void putEventFloors(Json::Value& dungeon, FloorKind kind, std::int64_t now) {
    for (const Floor& floor : Content::get().floors(kind)) {
        Json::Value& entry = dungeon[floorKindKey(kind)][text(floor.id)] = floorEntry(floor);
        putWindow(entry, floor, now);
        // An id of 0 marks a floor without an effect, which then gets no "effect" member.
        if (floor.effect.id != 0) {
            entry["effect"]["number"] = text(floor.effect.id);
            // The floor carries just the effect's number, and the details stand once in the
            // dungeon's own "effect" object. Floors that share an effect write the same values
            // there again.
            Json::Value& effect = dungeon["effect"][text(floor.effect.id)];
            effect["name"] = floor.effect.name;
            effect["type"]["stamina"] = floor.effect.staminaFactor;
        }
    }
}

// One cached part of the reply. `build` makes its JSON, and `inDungeon` puts it under "dungeon"
// instead of at the top of the reply.
struct Section {
    const char* name = nullptr;
    const char* file = nullptr; // its version follows this file's bytes
    Json::Value (*build)() = nullptr;
    bool inDungeon = false;
};

// configuration keeps its built sections and versions in arrays with the same indexes as this one,
// so a new entry here needs no other list extended.
constexpr std::array kSections{
    Section{"card", "cards.json", cardSection},
    Section{"monster", "monsters.json", monsterSection},
    Section{"normal", "dungeons.json", normalSection, true},
    Section{"common", "common.json", commonSection},
    Section{"card_level", "levels.json", cardLevelSection},
    Section{"skill_level", "skills.json", skillLevelSection},
    Section{"upgrade_skill", "skills.json", upgradeSkillSection},
};

// The prefix keeps a version from ever reading as "unchanged".
std::string versionOf(const Section& section) {
    // Derived from the file alone, so sections of the same file, such as "skill_level" and
    // "upgrade_skill", share a version.
    return "v" + std::to_string(std::hash<std::string_view>{}(contentFile(section.file)));
}

struct Language {
    Json::Value bag;
};

// The game asks the bag for the names of the normal floors and their rooms.
Language readLanguage() {
    // Loads the content too, since the floor names come from there. Floor 3 is stored under
    // "floor_3" and its second room under "floor_3_2", replacing any text that the file has under
    // such a key.
    Json::Value file = parseContentFile("language.json");
    Language language{.bag = std::move(file["texts"])};
    for (const Floor& floor : Content::get().floors(FloorKind::Normal)) {
        const std::string key = "floor_" + text(floor.id);
        language.bag[key] = floor.name;
        for (std::size_t index = 0; index < floor.rooms.size(); ++index) {
            language.bag[key + "_" + text(index + 1)] = floor.rooms[index].name;
        }
    }
    return language;
}

const Language& language() {
    static const Language loaded = readLanguage();
    return loaded;
}

} // namespace

// Goes through the cached sections first, sending those whose version differs from the device's,
// and then adds the event floors and the push message, which go out every time.
Json::Value configuration(const std::map<std::string, std::string>& held, std::int64_t now) {
    Json::Value reply;
    // Created up front, so "dungeon" is in the reply even when its cached section is left out.
    Json::Value& dungeon = reply["dungeon"];
    // The sections never change while the server runs, so each is built once.
    static const std::array<Json::Value, kSections.size()> built = [] {
        std::array<Json::Value, kSections.size()> sections;
        for (std::size_t index = 0; index < kSections.size(); ++index) {
            sections[index] = kSections[index].build();
        }
        return sections;
    }();
    static const std::array<std::string, kSections.size()> versions = [] {
        std::array<std::string, kSections.size()> texts;
        for (std::size_t index = 0; index < kSections.size(); ++index) {
            texts[index] = versionOf(kSections[index]);
        }
        return texts;
    }();
    for (std::size_t index = 0; index < kSections.size(); ++index) {
        const Section& section = kSections[index];
        const std::string& version = versions[index];
        const auto found = held.find(section.name);
        // A device that has never fetched a section has no entry for it and gets it in full. If it
        // holds the same version, "ver" says "0" and the section is omitted; otherwise "ver"
        // carries the new version beside the section.
        const bool current = found != held.end() && found->second == version;
        reply["ver"][section.name] = current ? kUnchanged : version;
        if (!current) {
            (section.inDungeon ? dungeon : reply)[section.name] = built[index];
        }
    }
    putEventFloors(dungeon, FloorKind::Special, now);
    putEventFloors(dungeon, FloorKind::Weekly, now);

    const Common& common = Content::get().common();
    // Index 0 turns the new member into an array with one message in it.
    Json::Value& push = dungeon["push_list"][0];
    push["time"] = common.pushSeconds;
    push["msg"] = common.pushMessage;
    return reply;
}

const Json::Value& languageBag() {
    return language().bag;
}

const std::string& languageVersion() {
    // Read apart from the bag, whose floor names would parse all the content for a question asked at the title.
    static const std::string version = parseContentFile("language.json")["version"].asString();
    return version;
}

} // namespace localserver
