/*
 * Maps fault kinds to the identifier, text and status of a CXError, and sorts SQLite result codes
 * into the same kinds. The two functions meet in DatabaseFault: the kind FaultOfSqliteCode returns
 * can be handed to RaiseFault, which finds its row in a table.
 */
#include "vm/reports/database/database_errors.h"

#include <sqlite3.h>

#include "frame/errors/xerror.h"

namespace vm::database {
namespace {

struct FaultRow {
    DatabaseFault fault;
    uint32_t id;
    const char16_t* text;
};

// Rows are found by kind, not by position, so their order is free; a kind without a row would
// leave the error with no identifier.
const FaultRow kFaults[] = {
    {DatabaseFault::CannotOpen, 76001, u"The data file cannot be opened"},
    {DatabaseFault::NotDataFile, 76002, u"The data file is damaged or holds no description"},
    {DatabaseFault::Locked, 76003, u"The data file is locked"},
    {DatabaseFault::UnknownFile, 76004, u"The description has no such file"},
    {DatabaseFault::UnknownItem, 76005, u"The description has no such item"},
    {DatabaseFault::NotKey, 76006, u"The item is not a key"},
    {DatabaseFault::BadValue, 76007, u"The value cannot be compared with the item"},
    {DatabaseFault::BadPosition, 76008, u"No such position"},
    {DatabaseFault::Query, 76009, u"The data file refused a request"},
    {DatabaseFault::Unavailable, 76010, u"Operation not available on this platform"},
    {DatabaseFault::UnknownQuery, 76011, u"The project has no such query"},
};

std::u16string Widened(const std::string& text) {
    std::u16string wide;
    // Works byte by byte, so a character of two UTF-8 bytes becomes two question marks.
    for (unsigned char c : text) wide += char16_t(c < 0x80 ? c : u'?');
    return wide;
}

}  // namespace

void RaiseFault(CXError& error, DatabaseFault fault, const std::string& detail) {
    error.Clear();
    for (const FaultRow& row : kFaults) {
        if (row.fault != fault) continue;
        error.SetErrorId(row.id);
        error.AppendMessageText(row.text);
        break;
    }
    if (!detail.empty()) {
        error.AppendMessageText(u": ");
        error.AppendMessageText(Widened(detail).c_str());
    }
    error.SetStatus(kFaultStatus);
}

DatabaseFault FaultOfSqliteCode(int code) {
    // The low byte is the primary code: the extended SQLITE_BUSY_SNAPSHOT, 517, masks to 5,
    // SQLITE_BUSY, and gives Locked.
    switch (code & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return DatabaseFault::Locked;
        case SQLITE_CANTOPEN: return DatabaseFault::CannotOpen;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return DatabaseFault::NotDataFile;
        default: return DatabaseFault::Query;
    }
}

}  // namespace vm::database
