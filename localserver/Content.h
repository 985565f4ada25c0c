#pragma once

#include <json/forwards.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace localserver {

// The values of both enumerations are the game's numbers.
enum class Element { Heart, Water, Fire, Wood, Light, Dark };
enum class Category { Rider = 1, Guardian, Heroine, Beast, Warrior, Sage, Material, Exp, SkillUp };

struct Stat {
    int base = 0;
    double growth = 0;

    // Single precision, as the card screens compute it.
    int at(int level) const;
};

struct CardKind {
    int id = 0;
    std::string name;
    Element element = Element::Water;
    int stars = 0;
    Category category = Category::Warrior;
    int cost = 0;
    int maxLevel = 0;
    std::string expTable;
    Stat hp;
    Stat attack;
    Stat recovery;
    int feedExp = 0;  // per level of this card, when it is fed to another
    int sellGold = 0; // at level 1
    int skill = 0;
    int leaderSkill = 0;
    int evolvesTo = 0;
    int evolveGold = 0;
    std::vector<int> materials;
    int skillType = 0; // of a skill-up card
    int skillValue = 0;

    // False for materials, exp cards and skill-up cards.
    bool isFighter() const { return category < Category::Material; }
};

struct Skill {
    int id = 0;
    std::string nameKey;
    int type = 0; // a skill-up card of the same type counts double
    int maxLevel = 0;
    std::string table;
};

struct PlayerLevel {
    int exp = 0; // the total at which the level is reached
    int stamina = 0;
    int cost = 0;
    int friends = 0;
    int coins = 0; // given on reaching the level
};

struct MonsterKind {
    int id = 0;
    int card = 0;
    int hp = 0;
    int attack = 0;
    int turns = 0;
    int defense = 0;
    int exp = 0;
    int gold = 0;
    int dropPercent = 0; // the chance of leaving `dropCard`, or else a chest of `chestGold`
    int dropCard = 0;
    int chestGold = 0;
};

struct Effect {
    int id = 0;
    std::string name;
    double staminaFactor = 1;
    int dropFactor = 1;
};

struct Room {
    std::string name;
    int stamina = 0;
    std::vector<std::vector<int>> steps; // monster ids
};

enum class FloorKind { Normal, Special, Weekly };

struct Floor {
    FloorKind kind = FloorKind::Normal;
    int id = 0;
    std::string name;
    int background = 0;
    Effect effect;
    std::vector<int> weekdays;   // of a weekly floor's effect; 0 is Sunday
    std::vector<Element> stones; // empty: every kind
    std::vector<Room> rooms;     // room 1 first

    // Null when there is no such room.
    const Room* room(int number) const;
    int staminaCost(const Room& room) const;
    // A weekly floor can always be entered, but its drops are raised only on its days, by local time.
    bool isEventDay(std::int64_t now) const;
    int dropPercent(const MonsterKind& monster, std::int64_t now) const;
};

// Cards of one rarity in a draw; each of them is as likely as the others.
struct DrawTier {
    int weight = 0;
    std::vector<int> cards;
};

enum class Draw { FriendCards, CoinCards, FriendWeapons, CoinWeapons };

struct Common {
    int boxExtendCoins = 0;
    int boxExtendSlots = 0;
    int firstClearCoins = 0;
    int drawCoins = 0;
    int drawPoints = 0;
    int maxPoints = 0;
    int staminaRefillCoins = 0;
    int reviveCoins = 0;
    int staminaMinutes = 0; // per point regained
    int friendHelpPoints = 0;
    int strangerHelpPoints = 0;
    std::string drawNoticePage;
    std::string helpPage;
    std::string aboutPage;
    std::string pushMessage;
    int pushSeconds = 0;
};

struct Tutorial {
    std::map<int, std::vector<int>> teams; // by kingdom; the leader first
    int drawnCard = 0;
    int material = 0;
    std::vector<std::vector<int>> battles; // the monsters that the game fields in its two scripted battles
    int gold = 0;                          // what a new player starts with
    int coins = 0;
    int points = 0;
    int boxSlots = 0;
};

// The world's fixed data, read once from the embedded files of localserver/content.
class Content {
public:
    static const Content& get();

    // The look-ups by id give null for an unknown one.
    const CardKind* card(int id) const;
    const Skill* skill(int id) const;
    const MonsterKind* monster(int id) const;
    const Floor* floor(FloorKind kind, int id) const;

    const std::vector<CardKind>& cards() const { return m_cards; }
    const std::vector<Skill>& skills() const { return m_skills; }
    const std::vector<MonsterKind>& monsters() const { return m_monsters; }
    const std::vector<Floor>& floors(FloorKind kind) const;
    const std::vector<DrawTier>& pool(Draw draw) const;
    const Common& common() const { return m_common; }
    const Tutorial& tutorial() const { return m_tutorial; }

    // Levels outside a table count as its nearest end.
    int cardExp(const CardKind& kind, int level) const;
    const PlayerLevel& playerLevel(int level) const;
    int skillValueNeeded(const Skill& skill, int level) const;

    // At most the kind's, or the players', highest level.
    int cardLevelAt(const CardKind& kind, int exp) const;
    int playerLevelAt(int exp) const;
    int maxPlayerLevel() const { return static_cast<int>(m_playerLevels.size()); }

    using Tables = std::map<std::string, std::vector<int>>;
    const Tables& cardExpTables() const { return m_cardExpTables; }
    const Tables& skillTables() const { return m_skillTables; }

private:
    Content();

    std::vector<CardKind> m_cards;
    std::vector<Skill> m_skills;
    std::vector<MonsterKind> m_monsters;
    std::array<std::vector<Floor>, 3> m_floors;
    std::array<std::vector<DrawTier>, 4> m_pools;
    std::vector<PlayerLevel> m_playerLevels;
    Tables m_cardExpTables;
    Tables m_skillTables;
    Common m_common;
    Tutorial m_tutorial;
};

// The names on the wire: "12_card", "3_monster", "weekly".
std::string cardKey(int id);
std::string monsterKey(int id);
std::string floorKindKey(FloorKind kind);

// The body of a configuration reply. `held` maps a section's name to the version that the device has, and may hold
// other pairs too; a section that is current is left out. The player's own "help_reward" is the caller's to add.
Json::Value configuration(const std::map<std::string, std::string>& held, std::int64_t now);

const Json::Value& languageBag();
const std::string& languageVersion();

} // namespace localserver
