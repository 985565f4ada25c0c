/*
 * Maps a Player to its row of the players table through one list of columns, from which the table,
 * the queries, the binding and the reading are all built. The uid stands outside that list as the
 * key and comes first: parameter 1 when writing, result column 0 when reading. A loaded Player is
 * a copy, so changes to it reach the table only through save. The deck is kept as one comma-joined
 * text, which the slot methods split and join.
 */
#include "localserver/Player.h"

#include "localserver/Db.h"

#include <array>
#include <variant>

namespace localserver {
namespace {

constexpr int kDeckSlots = 5;

using Field = std::variant<std::int64_t Player::*, int Player::*, std::string Player::*>;

// The type of the member pointer decides the SQL type of the column and how its value is bound and
// read, so a new field needs only an entry in kColumns besides its member.
struct Column {
    const char* name;
    Field field;
};

// The order of the table's columns after "uid".
const std::array kColumns{
    Column{"login", &Player::login},
    Column{"account", &Player::account},
    Column{"generated", &Player::generated},
    Column{"name", &Player::name},
    Column{"invite_code", &Player::inviteCode},
    Column{"country", &Player::country},
    Column{"newbie", &Player::newbie},
    Column{"step", &Player::step},
    Column{"exp", &Player::exp},
    Column{"gold", &Player::gold},
    Column{"coins", &Player::coins},
    Column{"points", &Player::points},
    Column{"stamina", &Player::stamina},
    Column{"stamina_time", &Player::staminaTime},
    Column{"box", &Player::box},
    Column{"friend_slots", &Player::friendSlots},
    Column{"free_draw_time", &Player::freeDrawTime},
    Column{"first_charge", &Player::firstCharge},
    Column{"login_day", &Player::loginDay},
    Column{"login_days", &Player::loginDays},
    Column{"total_logins", &Player::totalLogins},
    Column{"reward_time", &Player::rewardTime},
    Column{"prev_reward_time", &Player::prevRewardTime},
    Column{"login_reward", &Player::loginReward},
    Column{"deck", &Player::deck},
    Column{"floor", &Player::floor},
    Column{"room", &Player::room},
    Column{"room_status", &Player::roomStatus},
    Column{"run", &Player::run},
    Column{"enemies", &Player::enemies},
    Column{"spent", &Player::spent},
    Column{"bought", &Player::bought},
    Column{"arena_score", &Player::arenaScore},
    Column{"arena_times", &Player::arenaTimes},
    Column{"arena_day", &Player::arenaDay},
    Column{"benefit", &Player::benefit},
    Column{"help_friend_times", &Player::helpFriendTimes},
    Column{"help_other_times", &Player::helpOtherTimes},
    Column{"created", &Player::created},
    Column{"last_login", &Player::lastLogin},
};

// readRow counts on this order: uid at 0, login at 1, and so on through kColumns.
std::string columnList() {
    std::string list = "uid";
    for (const Column& column : kColumns) {
        list += std::string(", ") + column.name;
    }
    return list;
}

// Fills the parameters from 2 on, as the index is raised before each use; the caller binds the uid
// as parameter 1. The statement must number its columns in the order of kColumns.
void bindAll(Statement& statement, const Player& player) {
    int index = 1;
    for (const Column& column : kColumns) {
        std::visit(
            [&](auto member) {
                // The choice has to be made at compile time, because the cast to an integer in the
                // other branch would not compile for a string.
                if constexpr (std::is_same_v<decltype(member), std::string Player::*>) {
                    statement.bind(++index, std::string_view(player.*member));
                } else {
                    statement.bind(++index, static_cast<std::int64_t>(player.*member));
                }
            },
            column.field);
    }
}

// The statement must stand on a row, after a step that returned true, and must have selected
// columnList.
Player readRow(const Statement& statement) {
    Player player;
    player.uid = statement.integer(0);
    int index = 0;
    for (const Column& column : kColumns) {
        ++index;
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), std::string Player::*>) {
                    player.*member = statement.text(index);
                } else {
                    using Value = std::remove_reference_t<decltype(player.*member)>;
                    // The type of the member expression is a reference, which is stripped for the
                    // cast. An int field is narrowed here from the 64 bits that the statement
                    // gives.
                    player.*member = static_cast<Value>(statement.integer(index));
                }
            },
            column.field);
    }
    return player;
}

} // namespace

// A table that already exists is left as it stands: columns added to kColumns later do not appear
// in it.
void Player::createTable(Db& db) {
    std::string sql = "CREATE TABLE IF NOT EXISTS players (uid INTEGER PRIMARY KEY";
    for (const Column& column : kColumns) {
        const bool isText = std::holds_alternative<std::string Player::*>(column.field);
        sql += std::string(", ") + column.name + (isText ? " TEXT NOT NULL DEFAULT ''" : " INTEGER NOT NULL DEFAULT 0");
    }
    sql += ")";
    db.exec(sql);
    // A second player with the same login makes the insert fail. The account index is not unique,
    // so several players may share an account.
    db.exec("CREATE UNIQUE INDEX IF NOT EXISTS players_login ON players(login)");
    db.exec("CREATE INDEX IF NOT EXISTS players_account ON players(account)");
}

std::optional<Player> Player::load(Db& db, std::int64_t uid) {
    Statement statement(db, "SELECT " + columnList() + " FROM players WHERE uid = ?");
    statement.bind(1, uid);
    if (!statement.step()) {
        return std::nullopt;
    }
    return readRow(statement);
}

// The column name is joined into the SQL because a parameter can stand only for a value. The
// second condition makes an empty value match nothing; otherwise an empty account would find a
// generated player. If several rows match, the first one stepped to is returned, in no promised
// order.
std::optional<Player> Player::loadBy(Db& db, const char* column, const std::string& value) {
    // `column` is one of this file's own names, never outside input.
    Statement statement(db,
                        "SELECT " + columnList() + " FROM players WHERE " + column + " = ? AND " + column + " != ''");
    statement.bind(1, std::string_view(value));
    if (!statement.step()) {
        return std::nullopt;
    }
    return readRow(statement);
}

// Writes each column from the struct, so the table's defaults play no part here. A uid that is
// already taken fails on the primary key.
void Player::insert(Db& db) const {
    std::string marks = "?";
    for (std::size_t index = 0; index < kColumns.size(); ++index) {
        marks += ", ?";
    }
    Statement statement(db, "INSERT INTO players (" + columnList() + ") VALUES (" + marks + ")");
    statement.bind(1, uid);
    bindAll(statement, *this);
    statement.run();
}

// Writes the whole row, so an older copy saved late would undo what was saved in between. When no
// row has the uid, nothing is written.
void Player::save(Db& db) const {
    std::string sql = "UPDATE players SET ";
    for (std::size_t index = 0; index < kColumns.size(); ++index) {
        // The first column becomes "login = ?2", since ?1 is the uid. The numbers let the uid be
        // bound first although it stands last in the text.
        sql += std::string(index ? ", " : "") + kColumns[index].name + " = ?" + std::to_string(index + 2);
    }
    sql += " WHERE uid = ?1";
    Statement statement(db, sql);
    statement.bind(1, uid);
    bindAll(statement, *this);
    statement.run();
}

// Gives five texts whatever the deck holds: "7,,9" becomes "7", "", "9", "", "". Anything past the
// fifth is dropped.
std::vector<std::string> Player::deckSlots() const {
    std::vector<std::string> slots;
    std::string_view rest = deck;
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        const std::size_t comma = rest.find(',');
        slots.emplace_back(rest.substr(0, comma));
        // After the last comma the rest becomes empty, and the remaining rounds then yield empty
        // slots.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return slots;
}

Json::Value Player::deckJson() const {
    Json::Value slots(Json::arrayValue);
    for (const std::string& ucid : deckSlots()) {
        slots.append(ucid);
    }
    return slots;
}

// Writes four commas whatever the input: "7" and "9" become "7,9,,,", and an empty list becomes
// ",,,,". A leading comma thus marks a free first slot, which the query in putHelpers looks for.
// Entries past the fifth are ignored.
void Player::setDeckSlots(const std::vector<std::string>& slots) {
    deck.clear();
    for (int slot = 0; slot < kDeckSlots; ++slot) {
        if (slot > 0) {
            deck += ',';
        }
        if (slot < static_cast<int>(slots.size())) {
            deck += slots[static_cast<std::size_t>(slot)];
        }
    }
}

} // namespace localserver
