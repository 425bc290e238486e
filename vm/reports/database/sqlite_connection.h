// One SQLite connection of a database context: opened read-only on the VM's
// data file, its statements prepared once and kept by their text. SQL texts
// are built from names the description table holds, quoted; values always
// go through bound parameters.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace vm::database {

// A name as an SQL identifier: in double quotes, inner quotes doubled.
std::string QuotedName(const std::string& name);

// A prepared statement borrowed from the cache, reset and unbound when
// the borrower is done with it, so no read transaction stays open.
class Statement {
public:
    explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
    Statement(Statement&& other) noexcept : statement_(other.statement_) { other.statement_ = nullptr; }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    explicit operator bool() const { return statement_ != nullptr; }
    sqlite3_stmt* get() const { return statement_; }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();

private:
    sqlite3_stmt* statement_;
};

// A statement the caller owns, finalized with it.
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using OwnedStatement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

class SqliteConnection {
public:
    SqliteConnection() = default;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    // Opens the file at a host path; SQLite's result code.
    int Open(const std::string& hostPath);
    bool IsOpen() const { return db_ != nullptr; }
    void Close();

    // A statement for the text, prepared on first use; empty on failure
    // (the code is then LastCode()).
    Statement Prepare(const std::string& sql);
    // A statement the caller owns, not cached; empty on failure.
    OwnedStatement PrepareOwned(const std::string& sql);
    // One reading statement with columns, not cached: empty with `problem`
    // set for anything else (a second statement after it included).
    OwnedStatement PrepareQuery(const std::string& sql, std::string& problem);
    // Finalizes the cached statements whose text holds `text`.
    void Forget(const std::string& text);
    // Runs statements that answer no rows; SQLite's result code.
    int Execute(const std::string& sql);
    int LastCode() const;
    std::string LastMessage() const;

private:
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace vm::database
