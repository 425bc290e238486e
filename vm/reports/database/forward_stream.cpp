/*
 * Keeps one prepared statement running across successive forward moves. Start readies it, Placed
 * notes the record of each row, and Follows tells whether the cursor still stands on that record.
 */
#include "vm/reports/database/forward_stream.h"

#include <sqlite3.h>

namespace vm::database {

bool ForwardStream::Follows(const std::string& file, const std::string& key, const FileCursor& cursor) const {
    // A cursor off a record also reports -1, so a stopped stream must be ruled out first.
    return record_ >= 0 && cursor.record() == record_ && file == file_ && key == key_ && cursor.key() == key;
}

sqlite3_stmt* ForwardStream::Start(SqliteConnection& connection, const std::string& sql, const std::string& file,
                                   const std::string& key) {
    Stop();
    if (!statement_ || sql != sql_) {
        statement_ = connection.PrepareOwned(sql);
        sql_ = statement_ ? sql : std::string();
    }
    file_ = file;
    key_ = key;
    ++run_;
    return statement_.get();
}

void ForwardStream::Placed(int64_t record) {
    record_ = record;
    if (record < 0) Stop();
}

void ForwardStream::Stop() {
    record_ = -1;
    if (!statement_) return;
    // Reset but not finalized, so Start can reuse it for the same text.
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
}

}  // namespace vm::database
