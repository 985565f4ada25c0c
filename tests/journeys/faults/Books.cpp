/*
 * Turns the server's save files into a sorted set of text lines, so that two states of the server
 * can be compared without knowing its tables. readBooks collects the rows of each realm file that
 * exists, and booksDifference sets two such collections against each other.
 */
#include "tests/journeys/faults/Books.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <vector>

namespace faults {
namespace {

constexpr const char* kRealmFiles[] = {"realm1.db", "realm2.db"};
constexpr int kShownLines = 6;

// Each query starts with a fixed word, which keeps rows of different tables apart in the one set.
// The joins are there to reach the player's generated flag.
constexpr const char* kQueries[] = {
    "SELECT 'player', uid, exp, gold, coins, points, box, friend_slots, newbie, step, arena_score, benefit "
    "FROM players WHERE generated = 0",
    "SELECT 'card', c.ucid, c.uid, c.cid, c.lv, c.exp, c.sk_lv FROM cards c JOIN players p ON p.uid = c.uid "
    "WHERE p.generated = 0",
    "SELECT 'friend', f.uid, f.fid FROM friends f JOIN players p ON p.uid = f.uid WHERE p.generated = 0",
    "SELECT 'claim', k.uid, k.what FROM claims k JOIN players p ON p.uid = k.uid WHERE p.generated = 0",
};

void readRealm(const std::string& file, const std::string& realm, Books& books) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand out a handle even when opening fails, so it is closed here too.
        sqlite3_close(db);
        return;
    }
    // The server may hold a lock on the file; a query then tries for up to a second before it
    // gives up.
    sqlite3_busy_timeout(db, 1000);
    for (const char* query : kQueries) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, query, -1, &statement, nullptr) != SQLITE_OK)
            continue;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // A friend row of the first realm becomes "realm1.db friend 7 9"; the file name keeps
            // equal rows of the two realms apart.
            std::string line = realm;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const unsigned char* text = sqlite3_column_text(statement, column);
                line += ' ';
                line += text ? reinterpret_cast<const char*>(text) : "null";
            }
            books.insert(std::move(line));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
}

} // namespace

Books readBooks(const std::string& serverFolder) {
    Books books;
    for (const char* name : kRealmFiles) {
        const std::string file = serverFolder + "/" + name;
        if (std::filesystem::exists(file))
            readRealm(file, name, books);
    }
    return books;
}

std::string booksDifference(const Books& expected, const Books& found) {
    std::string text;
    int shown = 0;
    // set_difference needs both ranges sorted, which a std::set gives. A row whose gold changed
    // shows up twice, once with each mark.
    const auto list = [&](const Books& from, const Books& without, const char* mark) {
        std::vector<std::string> only;
        std::set_difference(from.begin(), from.end(), without.begin(), without.end(), std::back_inserter(only));
        for (const std::string& line : only)
            if (shown++ < kShownLines)
                text += std::string(mark) + line + "\n";
    };
    // Both calls share one count of shown lines: with four lines missing, at most two added ones
    // still fit.
    list(expected, found, "-");
    list(found, expected, "+");
    return text;
}

} // namespace faults
