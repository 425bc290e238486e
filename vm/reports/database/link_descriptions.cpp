/*
 * Builds the link lines of one file from the foreign keys of every described file. All of them are
 * read because SQLite lists a foreign key under the child table, while the file asked for may be
 * the parent.
 */
#include "vm/reports/database/link_descriptions.h"

#include <sqlite3.h>

#include <optional>
#include <vector>

#include "vm/reports/database/data_file_description.h"
#include "vm/reports/database/sqlite_connection.h"

namespace vm::database {
namespace {

std::string Text(sqlite3_stmt* statement, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? text : "";
}

// The described file a table name stands for.
std::optional<std::string> Described(const std::vector<std::string>& files, const std::string& table) {
    // Returns the description's own spelling, which may differ in case from the foreign key's.
    for (const std::string& file : files)
        if (sqlite3_stricmp(file.c_str(), table.c_str()) == 0) return file;
    return std::nullopt;
}

}  // namespace

bool DescribeLinks(SqliteConnection& connection, const std::string& file, std::string& text) {
    text.clear();
    const std::vector<std::string> files = DescribedFiles(connection);
    for (const std::string& child : files) {
        Statement keys = connection.Prepare("SELECT \"table\", \"from\", \"to\" FROM pragma_foreign_key_list(?1)");
        if (!keys) return false;
        sqlite3_bind_text(keys.get(), 1, child.c_str(), -1, SQLITE_TRANSIENT);
        int code = SQLITE_ROW;
        while ((code = keys.Step()) == SQLITE_ROW) {
            const std::optional<std::string> parent = Described(files, Text(keys.get(), 0));
            const std::string item = Text(keys.get(), 1), key = Text(keys.get(), 2);
            // SQLite gives a null target column when a foreign key names only its parent table;
            // Text makes that empty and the link is passed over.
            if (!parent || key.empty()) continue;
            if (sqlite3_stricmp(child.c_str(), file.c_str()) != 0 && sqlite3_stricmp(parent->c_str(), file.c_str()) != 0)
                continue;
            // A foreign key of several columns gives one line per column, all under the same link
            // name.
            text += *parent + "_" + child + "\t" + *parent + "\t" + key + "\t1:n\t" + child + "\t" + item + "\n";
        }
        // The loop also ends on an error, and text may then hold lines already gathered.
        if (code != SQLITE_DONE) return false;
    }
    return true;
}

}  // namespace vm::database
