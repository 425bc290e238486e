// The database context's last error: status 1 when the call failed only
// because there is no record, otherwise one of the kinds below with its
// identifier, status and text (database_errors.cpp holds the table).
#pragma once
#include <cstdint>
#include <string>

class CXError;

namespace vm::database {

enum class DatabaseFault : uint8_t {
    CannotOpen,    // the data file is missing or cannot be read
    NotDataFile,   // corrupt, or no description table
    Locked,        // another writer holds the file
    UnknownFile,   // the description lacks the file
    UnknownItem,   // the description lacks the item, or its element
    NotKey,        // browsing or seeking on an item that is not a key
    BadValue,      // a value of a type the item cannot be compared with
    BadPosition,   // a position handle that was never given or was freed
    Query,         // SQLite refused a statement
    Unavailable,   // an operation not built yet
    UnknownQuery,  // the project has no query of that name
};

// The status of an error that is a real failure.
constexpr uint32_t kFaultStatus = 3;
// The status meaning no error.
constexpr uint32_t kNoErrorStatus = 1;

// Sets the error to the fault, its text followed by `detail` when given.
void RaiseFault(CXError& error, DatabaseFault fault, const std::string& detail = {});
// The fault an SQLite result code stands for.
DatabaseFault FaultOfSqliteCode(int code);

}  // namespace vm::database
