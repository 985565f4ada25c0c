/*
 * Stores the cards that players own, and an album of the card kinds they have met, in two database
 * tables. Rows are read into OwnedCard values, which are copies: a change to one reaches the table
 * through update. Both add and update also mark the card's kind as owned in the album, while
 * remove leaves the album alone, so a kind stays known after its last card is gone. The tables
 * must exist before anything else here runs, which is the task of createTables.
 */
#include "localserver/Cards.h"

#include "localserver/Call.h"
#include "localserver/Content.h"
#include "localserver/Db.h"

#include <algorithm>

namespace localserver {
namespace {

// readCard picks these columns by position, so this order and the indexes there must change
// together.
constexpr const char* kColumns = "ucid, uid, cid, lv, exp, sk_lv, upd_time";
constexpr int kOwned = 2;
constexpr int kFirstUcid = 100000;

OwnedCard readCard(const Statement& row) {
    return {
        .ucid = row.integer(0),
        .uid = row.integer(1),
        .cid = row.number(2),
        .level = row.number(3),
        .exp = row.number(4),
        .skillLevel = row.number(5),
        .time = row.integer(6),
    };
}

} // namespace

// The cid must be one that the content knows, because the pointer from the look-up is dereferenced
// as it is.
const CardKind& OwnedCard::kind() const {
    return *Content::get().card(cid);
}

Json::Value OwnedCard::entry() const {
    Json::Value entry;
    entry["cid"] = cardKey(cid);
    entry["lv"] = level;
    entry["exp"] = exp;
    entry["sk_lv"] = skillLevel;
    entry["upd_time"] = static_cast<Json::Int64>(time);
    return entry;
}

Json::Value OwnedCard::drawn(bool first) const {
    Json::Value card = entry();
    card["ucid"] = ucidText();
    card["is_first"] = first ? 1 : 0;
    return card;
}

namespace cards {

void createTables(Db& db) {
    db.exec("CREATE TABLE IF NOT EXISTS cards (ucid INTEGER PRIMARY KEY, uid INTEGER NOT NULL, cid INTEGER NOT NULL, "
            "lv INTEGER NOT NULL, exp INTEGER NOT NULL, sk_lv INTEGER NOT NULL, upd_time INTEGER NOT NULL)");
    db.exec("CREATE INDEX IF NOT EXISTS cards_uid ON cards(uid)");
    // The pair (uid, cid) has to be the primary key: the ON CONFLICT clause in meet relies on it
    // to find the row to raise.
    db.exec("CREATE TABLE IF NOT EXISTS collection (uid INTEGER NOT NULL, cid INTEGER NOT NULL, "
            "state INTEGER NOT NULL, PRIMARY KEY (uid, cid))");
}

std::vector<OwnedCard> all(Db& db, std::int64_t uid) {
    Statement statement(db, std::string("SELECT ") + kColumns + " FROM cards WHERE uid = ? ORDER BY ucid");
    statement.bind(1, uid);
    std::vector<OwnedCard> list;
    while (statement.step()) {
        list.push_back(readCard(statement));
    }
    return list;
}

int count(Db& db, std::int64_t uid) {
    return static_cast<int>(db.scalar("SELECT COUNT(*) FROM cards WHERE uid = ?", 0, uid));
}

std::optional<OwnedCard> find(Db& db, std::int64_t uid, const std::string& ucid) {
    // Lets nothing but plain digits reach the query, so an empty text, a sign or a space counts as
    // a card that is not there.
    if (ucid.empty() || !std::all_of(ucid.begin(), ucid.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // With the uid in the condition, another player's card looks the same as one that does not
    // exist.
    Statement statement(db, std::string("SELECT ") + kColumns + " FROM cards WHERE ucid = ? AND uid = ?");
    statement.with(std::string_view(ucid), uid);
    if (!statement.step()) {
        return std::nullopt;
    }
    return readCard(statement);
}

std::vector<OwnedCard> owned(Db& db, std::int64_t uid, const std::vector<std::string>& ucids) {
    std::vector<OwnedCard> list;
    for (const std::string& ucid : ucids) {
        const std::optional<OwnedCard> card = find(db, uid, ucid);
        if (!card) {
            refuse(kRcNotYours, "That card is not yours.");
        }
        // Compares the ids that were read, not the texts, so two texts that lead to the same row
        // are caught. The search is linear for each card, which suits short lists.
        if (std::any_of(list.begin(), list.end(), [&](const OwnedCard& other) { return other.ucid == card->ucid; })) {
            refuse(kRcBadInput, "A card was named twice.");
        }
        list.push_back(*card);
    }
    return list;
}

OwnedCard add(Db& db, std::int64_t uid, int cid, int level, std::int64_t now) {
    const CardKind& kind = *Content::get().card(cid);
    OwnedCard card{.uid = uid, .cid = cid, .level = std::clamp(level, 1, kind.maxLevel), .time = now};
    // Sets the exp to the table's total for the clamped level, so that level and exp agree from
    // the start. With a maxLevel of 50, a requested level of 99 is stored as 50 with the exp of
    // level 50.
    card.exp = Content::get().cardExp(kind, card.level);
    // Ucids keep six digits, so that the byte order in which the game walks them is the order they were made in.
    db.run("INSERT INTO cards (ucid, uid, cid, lv, exp, sk_lv, upd_time) "
           "VALUES ((SELECT MAX(COALESCE(MAX(ucid), 0) + 1, ?) FROM cards), ?, ?, ?, ?, ?, ?)",
           kFirstUcid, uid, cid, card.level, card.exp, card.skillLevel, now);
    // The INSERT picks the ucid itself: 100000 in an empty table, or 100042 when the highest is
    // 100041. It has to be read back before meet runs, whose own insert can change the last row
    // id.
    card.ucid = db.lastRowId();
    meet(db, uid, cid, kOwned);
    return card;
}

// Leaves uid and upd_time as they are in the row. The cid is written, so a card can turn into
// another kind under the same ucid, and that is why the album is brought up to date here too.
void update(Db& db, const OwnedCard& card) {
    db.run("UPDATE cards SET cid = ?, lv = ?, exp = ?, sk_lv = ? WHERE ucid = ?", card.cid, card.level, card.exp,
           card.skillLevel, card.ucid);
    meet(db, card.uid, card.cid, kOwned);
}

void remove(Db& db, const OwnedCard& card) {
    db.run("DELETE FROM cards WHERE ucid = ?", card.ucid);
}

Json::Value entries(Db& db, std::int64_t uid) {
    // Starts as an object, so that a player without cards gets {} and not null.
    Json::Value list(Json::objectValue);
    for (const OwnedCard& card : all(db, uid)) {
        list[card.ucidText()] = card.entry();
    }
    return list;
}

// The state can rise but not fall: a kind stored as 2 stays 2 when it is met again with 1.
void meet(Db& db, std::int64_t uid, int cid, int state) {
    db.run("INSERT INTO collection (uid, cid, state) VALUES (?, ?, ?) "
           "ON CONFLICT (uid, cid) DO UPDATE SET state = MAX(state, excluded.state)",
           uid, cid, state);
}

Json::Value collection(Db& db, std::int64_t uid) {
    Statement statement(db, "SELECT cid, state FROM collection WHERE uid = ?");
    statement.bind(1, uid);
    Json::Value list(Json::objectValue);
    while (statement.step()) {
        list[cardKey(statement.number(0))] = statement.number(1);
    }
    return list;
}

bool everOwned(Db& db, std::int64_t uid, int cid) {
    // A kind without an album row reads as 0, which is below the owned state.
    return db.scalar("SELECT state FROM collection WHERE uid = ? AND cid = ?", 0, uid, cid) >= kOwned;
}

} // namespace cards
} // namespace localserver
