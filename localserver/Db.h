#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace localserver {

// Thrown on any failure of the database; the request that met it changes nothing.
struct DbError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Db;

// A prepared statement whose parameters are always bound, never pasted into the text.
class Statement {
public:
    Statement(Db& db, std::string_view sql);
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    // Parameters count from 1.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, std::string_view value);

    // Binds the arguments in order from the first parameter.
    template <typename... Values>
    Statement& with(const Values&... values) {
        int index = 0;
        (bind(++index, values), ...);
        return *this;
    }

    // True while there is a row to read.
    bool step();
    // Runs a statement that returns no rows.
    void run();

    std::int64_t integer(int column) const;
    int number(int column) const { return static_cast<int>(integer(column)); }
    std::string text(int column) const;

private:
    Db& m_db;
    sqlite3_stmt* m_statement = nullptr;
};

class Db {
public:
    // Creates the file when it is missing.
    explicit Db(const std::string& path);
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    ~Db();

    void exec(std::string_view sql);
    std::int64_t lastRowId() const;
    // The one integer that a query gives, or `fallback` when it gives no row.
    template <typename... Values>
    std::int64_t scalar(std::string_view sql, std::int64_t fallback, const Values&... values) {
        Statement statement(*this, sql);
        statement.with(values...);
        return statement.step() ? statement.integer(0) : fallback;
    }
    template <typename... Values>
    void run(std::string_view sql, const Values&... values) {
        Statement statement(*this, sql);
        statement.with(values...);
        statement.run();
    }

    sqlite3* handle() { return m_db; }
    [[noreturn]] void fail(const std::string& what) const;

private:
    sqlite3* m_db = nullptr;
};

// Commits when `commit` is called, else rolls back when it goes.
class Transaction {
public:
    explicit Transaction(Db& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void commit();

private:
    Db& m_db;
    bool m_open = true;
};

} // namespace localserver
