#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace localserver {

class Db;
struct CardKind;

// A card that a player owns, as its row of the cards table.
struct OwnedCard {
    std::int64_t ucid = 0;
    std::int64_t uid = 0;
    int cid = 0;
    int level = 1;
    int exp = 0;
    int skillLevel = 1;
    std::int64_t time = 0;

    const CardKind& kind() const;
    std::string ucidText() const { return std::to_string(ucid); }
    // The five members of an entry of "user_cards".
    Json::Value entry() const;
    // The seven members of a drawn card.
    Json::Value drawn(bool first) const;
};

namespace cards {

void createTables(Db& db);

std::vector<OwnedCard> all(Db& db, std::int64_t uid);
int count(Db& db, std::int64_t uid);
// Null when the player does not own a card of that ucid text.
std::optional<OwnedCard> find(Db& db, std::int64_t uid, const std::string& ucid);
// The player's card for each ucid text; refuses a card that is not theirs or is named twice.
std::vector<OwnedCard> owned(Db& db, std::int64_t uid, const std::vector<std::string>& ucids);

OwnedCard add(Db& db, std::int64_t uid, int cid, int level, std::int64_t now);
void update(Db& db, const OwnedCard& card);
void remove(Db& db, const OwnedCard& card);

// "user_cards" of a reply.
Json::Value entries(Db& db, std::int64_t uid);

// The album: 1 a card kind met, 2 one owned.
void meet(Db& db, std::int64_t uid, int cid, int state);
Json::Value collection(Db& db, std::int64_t uid);
bool everOwned(Db& db, std::int64_t uid, int cid);

} // namespace cards
} // namespace localserver
