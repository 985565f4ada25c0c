/*
 * Wraps one SQLite connection so that a failed open, prepare, bind or step surfaces as a DbError
 * with SQLite's own message. A statement is prepared, bound, stepped and then read by column, and
 * is finalized when it goes out of scope. Statements and transactions hold only a reference to the
 * connection, so they must be gone before it closes.
 */
#include "localserver/Db.h"

#include <sqlite3.h>

namespace localserver {
namespace {

constexpr int kBusyMilliseconds = 2000;

} // namespace

Db::Db(const std::string& path) {
    if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, so the message is copied
        // before the close frees it.
        const std::string reason = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DbError("cannot open " + path + ": " + reason);
    }
    // A committed change survives the process being killed; only a crash of the system could lose the last ones.
    exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
    // Another process on the same saves holds its write lock only for one request.
    sqlite3_busy_timeout(m_db, kBusyMilliseconds);
}

Db::~Db() {
    sqlite3_close(m_db);
}

void Db::fail(const std::string& what) const {
    throw DbError(what + ": " + sqlite3_errmsg(m_db));
}

void Db::exec(std::string_view sql) {
    const std::string text(sql);
    if (sqlite3_exec(m_db, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail("statement failed");
    }
}

std::int64_t Db::lastRowId() const {
    return sqlite3_last_insert_rowid(m_db);
}

Statement::Statement(Db& db, std::string_view sql) : m_db(db) {
    if (sqlite3_prepare_v2(db.handle(), sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr) != SQLITE_OK) {
        db.fail("cannot prepare");
    }
}

Statement::~Statement() {
    sqlite3_finalize(m_statement);
}

Statement& Statement::bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK) {
        m_db.fail("cannot bind");
    }
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the caller's text may be
    // gone when the statement steps.
    if (sqlite3_bind_text(m_statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        m_db.fail("cannot bind");
    }
    return *this;
}

bool Statement::step() {
    const int result = sqlite3_step(m_statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result != SQLITE_DONE) {
        m_db.fail("query failed");
    }
    return false;
}

void Statement::run() {
    while (step()) {
    }
}

std::int64_t Statement::integer(int column) const {
    return sqlite3_column_int64(m_statement, column);
}

std::string Statement::text(int column) const {
    const auto* bytes = sqlite3_column_text(m_statement, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes),
                               static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                 : std::string();
}

Transaction::Transaction(Db& db) : m_db(db) {
    // Taking the write lock up front puts the wait for another writer here, up to 2000 ms, not
    // between a read and a later write.
    m_db.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (m_open) {
        // Db::exec could throw, and an exception leaving a destructor ends the program.
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit() {
    m_db.exec("COMMIT");
    // Cleared only once COMMIT has succeeded; if it throws, the destructor still rolls back.
    m_open = false;
}

} // namespace localserver
