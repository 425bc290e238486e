/*
 * Records where a cursor stands and keeps a copy of the key value found there. Keep copies a value
 * out of SQLite by storage class, and Bind hands it to a later statement in that same class.
 * Place, GoInactive and GoOut switch the state, which decides what the accessors give out.
 */
#include "vm/reports/database/file_cursor.h"

#include <sqlite3.h>

namespace vm::database {

void KeyValue::Keep(sqlite3_value* value) {
    // Only the member belonging to the type is written; the others keep old contents, so type_
    // must be checked before reading one.
    type_ = sqlite3_value_type(value);
    switch (type_) {
        case SQLITE_INTEGER: integer_ = sqlite3_value_int64(value); return;
        case SQLITE_FLOAT: real_ = sqlite3_value_double(value); return;
        case SQLITE_NULL: return;
        case SQLITE_BLOB: {
            const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
            bytes_.assign(data ? data : "", data ? size_t(sqlite3_value_bytes(value)) : 0);
            return;
        }
        default: {
            // The text is asked for before its length, since the call may convert the value and so
            // change its byte count.
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            bytes_.assign(text ? text : "", text ? size_t(sqlite3_value_bytes(value)) : 0);
            return;
        }
    }
}

bool KeyValue::IsNull() const { return type_ == SQLITE_NULL; }

void KeyValue::Bind(sqlite3_stmt* statement, int parameter) const {
    switch (type_) {
        case SQLITE_INTEGER: sqlite3_bind_int64(statement, parameter, integer_); return;
        case SQLITE_FLOAT: sqlite3_bind_double(statement, parameter, real_); return;
        case SQLITE_NULL: sqlite3_bind_null(statement, parameter); return;
        case SQLITE_BLOB:
            // An empty blob has no bytes pointer, which would bind NULL.
            if (bytes_.empty()) sqlite3_bind_zeroblob(statement, parameter, 0);
            else sqlite3_bind_blob(statement, parameter, bytes_.data(), int(bytes_.size()), SQLITE_TRANSIENT);
            return;
        default:
            // SQLite takes its own copy, so a later Keep may overwrite bytes_ while the statement
            // is still bound.
            sqlite3_bind_text(statement, parameter, bytes_.data(), int(bytes_.size()), SQLITE_TRANSIENT);
            return;
    }
}

void FileCursor::Place(int64_t record, const std::string& key, sqlite3_value* keyValue) {
    state_ = State::Current;
    record_ = record;
    key_ = key;
    keyValue_.Keep(keyValue);
}

void FileCursor::GoInactive(int64_t number) {
    state_ = State::Inactive;
    // The old key value stays in its buffer, but keyValue() gives null in this state.
    record_ = number;
}

void FileCursor::GoOut() {
    state_ = State::Out;
    record_ = -1;
}

}  // namespace vm::database
