#include "vm/reports/database/file_cursor.h"

#include <sqlite3.h>

namespace vm::database {

void FileCursor::Place(int64_t record, const std::string& key, sqlite3_value* keyValue) {
    state_ = State::Current;
    record_ = record;
    key_ = key;
    keyValue_.reset(sqlite3_value_dup(keyValue), sqlite3_value_free);
}

void FileCursor::GoInactive(int64_t number) {
    GoOut();
    state_ = State::Inactive;
    record_ = number;
}

void FileCursor::GoOut() {
    keyValue_.reset();
    state_ = State::Out;
    record_ = -1;
}

}  // namespace vm::database
