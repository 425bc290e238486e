// Where a database context stands in one data file: the key it browses on,
// the current record (its row id and key value), a record number read that
// holds no record (inactive), or whether the last move went out of the file.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct sqlite3_value;

namespace vm::database {

class FileCursor {
public:
    enum class State : uint8_t { Unread, Current, Inactive, Out };

    State state() const { return state_; }
    int64_t record() const { return state_ == State::Current ? record_ : -1; }
    // The record number stood on, current or inactive.
    int64_t number() const { return state_ == State::Current || state_ == State::Inactive ? record_ : -1; }
    const std::string& key() const { return key_; }
    // The key value of the current record; null without a key.
    sqlite3_value* keyValue() const { return keyValue_.get(); }

    // On a record, browsing on `key` (empty: the row id), with its value.
    void Place(int64_t record, const std::string& key, sqlite3_value* keyValue);
    void GoOut();
    // On a record number inside the file that holds no record.
    void GoInactive(int64_t number);

private:
    State state_ = State::Unread;
    int64_t record_ = -1;
    std::string key_;
    // Shared by the cursor's copies (saved positions): it is never changed.
    std::shared_ptr<sqlite3_value> keyValue_;
};

}  // namespace vm::database
