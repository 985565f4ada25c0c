/*
 * Keeps friendships and friend requests in two tables and turns players into the JSON of the
 * friend and team lists. A friendship is two rows, one for each direction, so lookups need to
 * check one direction only; befriend and unfriend keep the pair together. A request is a single
 * row under the player who is asked, with the asker in fid. No state is held outside the database,
 * and createTables has to run before the functions that use these tables.
 */
#include "localserver/Social.h"

#include "localserver/Account.h"
#include "localserver/Cards.h"
#include "localserver/Content.h"
#include "localserver/Db.h"

namespace localserver::social {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kGeneratedLoginSpread = 20; // generated players seem to have logged in up to this many hours ago

// The SQL needs one parameter, the uid, and the wanted id as its first column. SQLite counts
// parameters from 1 but columns from 0.
std::vector<std::int64_t> ids(Db& db, const char* sql, std::int64_t uid) {
    Statement statement(db, sql);
    statement.bind(1, uid);
    std::vector<std::int64_t> list;
    while (statement.step()) {
        list.push_back(statement.integer(0));
    }
    return list;
}

} // namespace

// The primary keys are what makes INSERT OR IGNORE below skip a pair that is stored already.
void createTables(Db& db) {
    db.exec("CREATE TABLE IF NOT EXISTS friends (uid INTEGER NOT NULL, fid INTEGER NOT NULL, since INTEGER NOT NULL, "
            "PRIMARY KEY (uid, fid))");
    db.exec("CREATE TABLE IF NOT EXISTS requests (uid INTEGER NOT NULL, fid INTEGER NOT NULL, time INTEGER NOT NULL, "
            "PRIMARY KEY (uid, fid))");
}

bool areFriends(Db& db, std::int64_t uid, std::int64_t other) {
    return db.scalar("SELECT COUNT(*) FROM friends WHERE uid = ? AND fid = ?", 0, uid, other) > 0;
}

std::vector<std::int64_t> friends(Db& db, std::int64_t uid) {
    // The fid settles the order of friends made at the same time, so the list comes out the same
    // on every call.
    return ids(db, "SELECT fid FROM friends WHERE uid = ? ORDER BY since, fid", uid);
}

// Calling it again for friends changes nothing: the rows keep their first since. Requests are
// dropped both ways, because each may have asked the other. The player's friendSlots are not
// looked at here.
void befriend(Db& db, std::int64_t uid, std::int64_t other, std::int64_t now) {
    db.run("INSERT OR IGNORE INTO friends (uid, fid, since) VALUES (?, ?, ?)", uid, other, now);
    db.run("INSERT OR IGNORE INTO friends (uid, fid, since) VALUES (?, ?, ?)", other, uid, now);
    dropRequest(db, uid, other);
    dropRequest(db, other, uid);
}

void unfriend(Db& db, std::int64_t uid, std::int64_t other) {
    // The numbered parameters let two bound values serve both directions, so the pair of rows goes
    // in one statement.
    db.run("DELETE FROM friends WHERE (uid = ?1 AND fid = ?2) OR (uid = ?2 AND fid = ?1)", uid, other);
}

std::vector<std::int64_t> requesters(Db& db, std::int64_t uid) {
    return ids(db, "SELECT fid FROM requests WHERE uid = ? ORDER BY time, fid", uid);
}

bool hasRequest(Db& db, std::int64_t uid, std::int64_t from) {
    return db.scalar("SELECT COUNT(*) FROM requests WHERE uid = ? AND fid = ?", 0, uid, from) > 0;
}

// A repeated request keeps its first time and with it its place in the list of requesters.
void addRequest(Db& db, std::int64_t uid, std::int64_t from, std::int64_t now) {
    db.run("INSERT OR IGNORE INTO requests (uid, fid, time) VALUES (?, ?, ?)", uid, from, now);
}

void dropRequest(Db& db, std::int64_t uid, std::int64_t from) {
    db.run("DELETE FROM requests WHERE uid = ? AND fid = ?", uid, from);
}

// An empty slot, or one whose card is gone, still gets an entry with an empty cardId and level 0,
// so the place in the list matches the slot.
Json::Value teamCards(Db& db, const Player& player) {
    Json::Value list(Json::arrayValue);
    for (const std::string& ucid : player.deckSlots()) {
        const std::optional<OwnedCard> card = cards::find(db, player.uid, ucid);
        Json::Value entry;
        entry["cardId"] = card ? cardKey(card->cid) : std::string();
        entry["level"] = card ? card->level : 0;
        list.append(entry);
    }
    return list;
}

Json::Value entry(Db& db, const Player& player, std::int64_t now) {
    Json::Value entry;
    entry["name"] = player.name;
    entry["fid"] = std::to_string(player.uid);
    entry["country"] = player.country;
    entry["lv"] = account::level(player);
    // A generated player gets a time made from the uid: uid 45 gives 45 % 20 = 5, so five hours
    // before now. The distance runs from 0 to 19 hours and stays the same for a player on every
    // call.
    entry["login_time"] = static_cast<Json::Int64>(
        player.generated ? now - (player.uid % kGeneratedLoginSpread) * kSecondsPerHour : player.lastLogin);
    // A reference into the entry, so the writes below land in the result. The zero figures stand
    // when slot 0 holds no owned card; unlike in teamCards, the id is then cardKey(0) and not an
    // empty text.
    Json::Value& leader = entry["leader_card"];
    leader["cid"] = cardKey(0);
    leader["lv"] = 0;
    leader["sk_lv"] = 0;
    if (const std::optional<OwnedCard> card = cards::find(db, player.uid, player.deckSlots()[0])) {
        leader["cid"] = cardKey(card->cid);
        leader["lv"] = card->level;
        leader["sk_lv"] = card->skillLevel;
    }
    return entry;
}

} // namespace localserver::social
