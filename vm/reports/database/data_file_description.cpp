/*
 * Answers lookups about data files and their items by running short prepared queries on the
 * description table. Each lookup prepares a statement, binds the names it was given and steps it;
 * if preparing fails, the caller gets an empty or default answer. FindItem and FindItemNamed share
 * one query and differ only in the encoding of their names. They and FileItems build descriptions
 * through FoundItem, and results carry the table's own spelling of names.
 */
#include "vm/reports/database/data_file_description.h"

#include <sqlite3.h>

#include "vm/reports/database/sqlite_connection.h"

namespace vm::database {
namespace {

// The text is copied because SQLite's pointer lasts only until the statement steps again or ends.
// NULL becomes an empty string.
std::string Text(sqlite3_stmt* statement, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? text : "";
}

// Keeps the low 32 bits; NULL reads as 0.
uint32_t Word(sqlite3_stmt* statement, int column) { return uint32_t(sqlite3_column_int64(statement, column)); }

}  // namespace

const char kDescriptionTable[] = "nx_description";

// With 3 elements, an item NOM gives NOM[1] for index 0 or 1 and NOM[3] for 3; with one element it
// gives plain NOM. The upper bound is not checked here, so HasElement has to be asked first.
std::string ItemDescription::Column(int32_t index) const {
    if (elements <= 1) return item;
    return item + "[" + std::to_string(index < 1 ? 1 : index) + "]";
}

bool HasTable(SqliteConnection& connection, const char* table) {
    Statement statement = connection.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    if (!statement) return false;
    // SQLITE_STATIC skips the copy: the caller's string outlasts the single step made in this
    // function.
    sqlite3_bind_text(statement.get(), 1, table, -1, SQLITE_STATIC);
    return statement.Step() == SQLITE_ROW;
}

bool HasDescriptionTable(SqliteConnection& connection) { return HasTable(connection, kDescriptionTable); }

std::optional<std::string> FindFile(SqliteConnection& connection, const char16_t* file) {
    if (!file) return std::nullopt;
    // Only the table name is spliced in, quoted, since SQL cannot bind identifiers; the file name
    // is bound.
    Statement statement = connection.Prepare(std::string("SELECT file FROM ") + QuotedName(kDescriptionTable) +
                                             " WHERE file = ?1 COLLATE NOCASE LIMIT 1");
    if (!statement) return std::nullopt;
    sqlite3_bind_text16(statement.get(), 1, file, -1, SQLITE_TRANSIENT);
    if (statement.Step() != SQLITE_ROW) return std::nullopt;
    return Text(statement.get(), 0);
}

namespace {

// FoundItem reads these columns by position, so both must change together.
const char kItemColumns[] = "SELECT file, item, type, size, kind, db_type, elements, key, key_options FROM ";

Statement ItemQuery(SqliteConnection& connection) {
    return connection.Prepare(kItemColumns + QuotedName(kDescriptionTable) +
                              " WHERE file = ?1 COLLATE NOCASE AND item = ?2 COLLATE NOCASE LIMIT 1");
}

// Each call advances the statement by one row, which lets FileItems call it in a loop until no row
// comes. The names must be bound before the first call.
std::optional<ItemDescription> FoundItem(Statement& statement) {
    if (statement.Step() != SQLITE_ROW) return std::nullopt;
    sqlite3_stmt* s = statement.get();
    ItemDescription found;
    found.file = Text(s, 0);
    found.item = Text(s, 1);
    found.type = Word(s, 2);
    found.size = Word(s, 3);
    found.kind = Word(s, 4);
    found.databaseType = Word(s, 5);
    // A zero or NULL count is read as one element, a plain item.
    found.elements = Word(s, 6) ? Word(s, 6) : 1;
    found.key = Word(s, 7) != 0;
    found.keyOptions = Word(s, 8);
    return found;
}

}  // namespace

std::optional<ItemDescription> FindItem(SqliteConnection& connection, const char16_t* file, const char16_t* item) {
    if (!file || !item) return std::nullopt;
    Statement statement = ItemQuery(connection);
    if (!statement) return std::nullopt;
    sqlite3_bind_text16(statement.get(), 1, file, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text16(statement.get(), 2, item, -1, SQLITE_TRANSIENT);
    return FoundItem(statement);
}

uint32_t FileObjectType(SqliteConnection& connection, const std::string& file) {
    constexpr uint32_t kDataFileType = 55;
    // Without the optional table, or without a row for the file, the type is 55.
    if (!HasTable(connection, "nx_file")) return kDataFileType;
    Statement statement = connection.Prepare("SELECT object_type FROM \"nx_file\" WHERE file = ?1 COLLATE NOCASE");
    if (!statement) return kDataFileType;
    sqlite3_bind_text(statement.get(), 1, file.c_str(), -1, SQLITE_TRANSIENT);
    return statement.Step() == SQLITE_ROW ? Word(statement.get(), 0) : kDataFileType;
}

std::vector<std::string> DescribedFiles(SqliteConnection& connection) {
    std::vector<std::string> files;
    // A file is placed by its earliest row: one with rows 1 and 5 comes before one with row 2.
    Statement statement = connection.Prepare(std::string("SELECT file FROM ") + QuotedName(kDescriptionTable) +
                                             " GROUP BY file ORDER BY min(rowid)");
    if (!statement) return files;
    while (statement.Step() == SQLITE_ROW) files.push_back(Text(statement.get(), 0));
    return files;
}

std::vector<ItemDescription> FileItems(SqliteConnection& connection, const std::string& file) {
    std::vector<ItemDescription> items;
    // Unlike ItemQuery, this comparison does not ask for NOCASE, so pass the file name as FindFile
    // or DescribedFiles returned it.
    Statement statement =
        connection.Prepare(kItemColumns + QuotedName(kDescriptionTable) + " WHERE file = ?1 ORDER BY rowid");
    if (!statement) return items;
    sqlite3_bind_text(statement.get(), 1, file.c_str(), -1, SQLITE_TRANSIENT);
    while (std::optional<ItemDescription> item = FoundItem(statement)) items.push_back(std::move(*item));
    return items;
}

std::optional<ItemDescription> FindItemNamed(SqliteConnection& connection, const std::string& file,
                                             const std::string& item) {
    // The shared query still ignores ASCII case, even though these names come in the table's
    // spelling.
    Statement statement = ItemQuery(connection);
    if (!statement) return std::nullopt;
    sqlite3_bind_text(statement.get(), 1, file.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(statement.get(), 2, item.c_str(), -1, SQLITE_TRANSIENT);
    return FoundItem(statement);
}

}  // namespace vm::database
