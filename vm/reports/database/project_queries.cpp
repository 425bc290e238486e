/*
 * Reduces a query or query-file name to its base name and looks up the SQL text stored under a
 * name. FindQuery compares the name as given, so a path has to go through QueryBaseName first.
 */
#include "vm/reports/database/project_queries.h"

#include <sqlite3.h>

#include "vm/reports/database/data_file_description.h"
#include "vm/reports/database/sqlite_connection.h"

namespace vm::database {

const char kQueryTable[] = "nx_query";

std::u16string QueryBaseName(const char16_t* name) {
    std::u16string base = name ? name : u"";
    // The directory goes before the extension, so a dot in a directory name does no harm:
    // dir.v2\Sales.sql gives Sales.
    const size_t slash = base.find_last_of(u"\\/");
    if (slash != std::u16string::npos) base.erase(0, slash + 1);
    const size_t dot = base.rfind(u'.');
    if (dot != std::u16string::npos) base.erase(dot);
    return base;
}

std::optional<std::string> FindQuery(SqliteConnection& connection, const std::u16string& name) {
    if (!HasTable(connection, kQueryTable)) return std::nullopt;
    Statement statement = connection.Prepare(std::string("SELECT sql FROM ") + QuotedName(kQueryTable) +
                                             " WHERE name = ?1 COLLATE NOCASE LIMIT 1");
    if (!statement) return std::nullopt;
    // The length is in bytes, two for each UTF-16 unit.
    sqlite3_bind_text16(statement.get(), 1, name.data(), int(name.size() * 2), SQLITE_TRANSIENT);
    if (statement.Step() != SQLITE_ROW) return std::nullopt;
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    // A row with a null text gives an empty string, not nothing.
    return std::string(text ? text : "");
}

}  // namespace vm::database
