// A forward move's query left running: while the context holds its read
// transaction the file cannot change, so the next record in the same order
// is the query's next row, and a run of moves steps one statement instead
// of seeking again for each record.
#pragma once
#include <cstdint>
#include <string>

#include "vm/reports/database/file_cursor.h"
#include "vm/reports/database/sqlite_connection.h"

namespace vm::database {

class ForwardStream {
public:
    // Whether the stream's last row is where the cursor of the file stands,
    // all browsing on the key: its next row is then the next record.
    bool Follows(const std::string& file, const std::string& key, const FileCursor& cursor) const;
    // The statement for the query, its old run reset and its values
    // unbound (prepared again only when the text changed); null on failure.
    sqlite3_stmt* Start(SqliteConnection& connection, const std::string& sql, const std::string& file,
                        const std::string& key);
    sqlite3_stmt* statement() const { return statement_.get(); }
    // Counts the starts: the rows of one run come from one statement.
    uint64_t run() const { return run_; }
    // The row just placed on, or none: the stream stops.
    void Placed(int64_t record);
    void Stop();

private:
    OwnedStatement statement_;
    std::string sql_, file_, key_;
    int64_t record_ = -1;
    uint64_t run_ = 0;
};

}  // namespace vm::database
