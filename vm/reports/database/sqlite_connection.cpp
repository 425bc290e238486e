/*
 * Keeps one SQLite handle and the statements prepared on it. Prepare lends statements from a map
 * keyed by their exact SQL text, and the destructor of Statement readies them for the next
 * borrower, while PrepareOwned and PrepareQuery hand out statements that stay out of the map.
 * Close finalizes the mapped ones before the handle; owned ones have to be gone by then too, as
 * sqlite3_close refuses a handle with statements left.
 */
#include "vm/reports/database/sqlite_connection.h"

#include <sqlite3.h>

namespace vm::database {
namespace {

// A locked file is waited for this long, then reported.
constexpr int kBusyMilliseconds = 200;

}  // namespace

std::string QuotedName(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

Statement::~Statement() {
    if (!statement_) return;
    // A reset keeps the bound values, so they are cleared separately.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int Statement::Step() { return sqlite3_step(statement_); }

SqliteConnection::~SqliteConnection() { Close(); }

int SqliteConnection::Open(const std::string& hostPath) {
    Close();
    const int code = sqlite3_open_v2(hostPath.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and that one must be closed
        // too.
        sqlite3_close(db_);
        db_ = nullptr;
        return code;
    }
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    // Query results go to temporary files, not memory.
    Execute("PRAGMA temp_store = FILE");
    return SQLITE_OK;
}

void SqliteConnection::Close() {
    for (auto& [text, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
    sqlite3_close(db_);
    db_ = nullptr;
}

Statement SqliteConnection::Prepare(const std::string& sql) {
    if (!db_) return Statement(nullptr);
    auto found = statements_.find(sql);
    // Two borrowers of one text share the same sqlite3_stmt, so the first must be done before the
    // second steps it.
    if (found != statements_.end()) return Statement(found->second);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return Statement(nullptr);
    }
    statements_.emplace(sql, statement);
    return Statement(statement);
}

void StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

OwnedStatement SqliteConnection::PrepareOwned(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (!db_ || sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return OwnedStatement(statement);
}

OwnedStatement SqliteConnection::PrepareQuery(const std::string& sql, std::string& problem) {
    if (!db_) {
        problem = "no connection";
        return nullptr;
    }
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int code = sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &raw, &tail);
    OwnedStatement statement(raw);
    // A text that is empty or just a comment compiles without an error but gives no statement.
    if (code != SQLITE_OK || !statement) {
        problem = code != SQLITE_OK ? sqlite3_errmsg(db_) : "no statement";
        return nullptr;
    }
    // "SELECT 1; " passes, while "SELECT 1; SELECT 2" stops at the second S. A comment after the
    // semicolon is refused as well.
    for (; tail && *tail; ++tail) {
        if (*tail == ' ' || *tail == '\t' || *tail == '\r' || *tail == '\n' || *tail == ';') continue;
        problem = "more than one statement";
        return nullptr;
    }
    if (!sqlite3_stmt_readonly(raw) || sqlite3_column_count(raw) == 0) {
        problem = "not a query";
        return nullptr;
    }
    return statement;
}

void SqliteConnection::Forget(const std::string& text) {
    for (auto entry = statements_.begin(); entry != statements_.end();) {
        // The match is a plain substring, so a table name also hits statements on longer names
        // that contain it.
        if (entry->first.find(text) == std::string::npos) {
            ++entry;
            continue;
        }
        sqlite3_finalize(entry->second);
        entry = statements_.erase(entry);
    }
}

int SqliteConnection::Execute(const std::string& sql) {
    return db_ ? sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) : SQLITE_CANTOPEN;
}

int SqliteConnection::LastCode() const { return db_ ? sqlite3_errcode(db_) : SQLITE_CANTOPEN; }

std::string SqliteConnection::LastMessage() const { return db_ ? sqlite3_errmsg(db_) : "no connection"; }

}  // namespace vm::database
