#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

class Db;

// One account, a real player's or a generated one, as its row of the players table.
struct Player {
    std::int64_t uid = 0;
    std::string login;   // what the session request names it by
    std::string account; // the platform account that logs in as it; empty for generated players
    int generated = 0;
    std::string name;
    std::string inviteCode;
    int country = 0;
    int newbie = 1;
    int step = 0;
    std::int64_t exp = 0;
    std::int64_t gold = 0;
    std::int64_t coins = 0;
    std::int64_t points = 0;
    int stamina = 0;
    std::int64_t staminaTime = 0; // when the stamina was last brought up to date
    int box = 0;
    int friendSlots = 0; // bought on top of the level's
    std::int64_t freeDrawTime = 0;
    int firstCharge = 1; // the first-purchase offer still stands
    int loginDay = 0;    // local day number of the last login
    int loginDays = 0;
    int totalLogins = 0;
    std::int64_t rewardTime = 0;
    std::int64_t prevRewardTime = 0;
    std::string loginReward; // the figures of today's rewards, as JSON
    std::string deck;        // five ucids joined by commas
    int floor = 1;           // where the player stands in the normal floors
    int room = 1;
    int roomStatus = 0;
    std::string run;         // the room being fought, as JSON
    std::string enemies;     // the arena opponents on offer, as JSON
    std::int64_t spent = 0;  // coins spent, for the spend rewards
    std::int64_t bought = 0; // coins bought, for the gift packs
    int arenaScore = 0;
    int arenaTimes = 0;
    int arenaDay = 0;
    int benefit = 0;
    int helpFriendTimes = 0;
    int helpOtherTimes = 0;
    std::int64_t created = 0;
    std::int64_t lastLogin = 0;

    static void createTable(Db& db);
    static std::optional<Player> load(Db& db, std::int64_t uid);
    static std::optional<Player> loadBy(Db& db, const char* column, const std::string& value);
    // Inserts the player under its uid.
    void insert(Db& db) const;
    void save(Db& db) const;

    std::vector<std::string> deckSlots() const;
    // "user_deck": the five slots, a free one as an empty text.
    Json::Value deckJson() const;
    void setDeckSlots(const std::vector<std::string>& slots);
};

} // namespace localserver
