#include "vm/reports/database/file_cursor.h"

#include <sqlite3.h>

namespace vm::database {

FileCursor::FileCursor(const FileCursor& other)
    : state_(other.state_), record_(other.record_), key_(other.key_), keyValue_(sqlite3_value_dup(other.keyValue_)) {}

FileCursor& FileCursor::operator=(const FileCursor& other) {
    if (this == &other) return *this;
    sqlite3_value_free(keyValue_);
    state_ = other.state_;
    record_ = other.record_;
    key_ = other.key_;
    keyValue_ = sqlite3_value_dup(other.keyValue_);
    return *this;
}

FileCursor::~FileCursor() { sqlite3_value_free(keyValue_); }

void FileCursor::Place(int64_t record, const std::string& key, sqlite3_value* keyValue) {
    sqlite3_value_free(keyValue_);
    state_ = State::Current;
    record_ = record;
    key_ = key;
    keyValue_ = sqlite3_value_dup(keyValue);
}

void FileCursor::GoInactive(int64_t number) {
    GoOut();
    state_ = State::Inactive;
    record_ = number;
}

void FileCursor::GoOut() {
    sqlite3_value_free(keyValue_);
    keyValue_ = nullptr;
    state_ = State::Out;
    record_ = -1;
}

}  // namespace vm::database
