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
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int Statement::Step() { return sqlite3_step(statement_); }

SqliteConnection::~SqliteConnection() { Close(); }

int SqliteConnection::Open(const std::string& hostPath) {
    Close();
    const int code = sqlite3_open_v2(hostPath.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return code;
    }
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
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
    if (found != statements_.end()) return Statement(found->second);
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return Statement(nullptr);
    }
    statements_.emplace(sql, statement);
    return Statement(statement);
}

int SqliteConnection::LastCode() const { return db_ ? sqlite3_errcode(db_) : SQLITE_CANTOPEN; }

std::string SqliteConnection::LastMessage() const { return db_ ? sqlite3_errmsg(db_) : "no connection"; }

}  // namespace vm::database
