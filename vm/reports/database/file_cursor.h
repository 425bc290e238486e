// Where a database context stands in one data file: the key it browses on,
// the current record (its row id and key value), a record number read that
// holds no record (inactive), or whether the last move went out of the file.
#pragma once
#include <cstdint>
#include <string>

struct sqlite3_stmt;
struct sqlite3_value;

namespace vm::database {

// A record's key value as SQLite stored it, kept in the cursor's own
// buffers (a move to the next record reuses them).
class KeyValue {
public:
    void Keep(sqlite3_value* value);
    bool IsNull() const;
    // Binds the value as it was stored.
    void Bind(sqlite3_stmt* statement, int parameter) const;

private:
    int type_ = 0;  // SQLite's storage class
    int64_t integer_ = 0;
    double real_ = 0;
    std::string bytes_;  // a text in UTF-8, or a blob
};

class FileCursor {
public:
    enum class State : uint8_t { Unread, Current, Inactive, Out };

    State state() const { return state_; }
    int64_t record() const { return state_ == State::Current ? record_ : -1; }
    // The record number stood on, current or inactive.
    int64_t number() const { return state_ == State::Current || state_ == State::Inactive ? record_ : -1; }
    const std::string& key() const { return key_; }
    // The key value of the current record (NULL without a key); null off a record.
    const KeyValue* keyValue() const { return state_ == State::Current ? &keyValue_ : nullptr; }

    // On a record, browsing on `key` (empty: the row id), with its value.
    void Place(int64_t record, const std::string& key, sqlite3_value* keyValue);
    void GoOut();
    // On a record number inside the file that holds no record.
    void GoInactive(int64_t number);

private:
    State state_ = State::Unread;
    int64_t record_ = -1;
    std::string key_;
    KeyValue keyValue_;
};

}  // namespace vm::database
