// The project's named queries: the table nx_query of the data file, one row
// per query (name, its SQL text; vm/README.md). A query is named by its
// name or by the path of its query file: directory and extension are
// dropped, ASCII case ignored.
#pragma once
#include <optional>
#include <string>

namespace vm::database {

class SqliteConnection;

extern const char kQueryTable[];

// The name a query or query-file name stands for.
std::u16string QueryBaseName(const char16_t* name);
// The SQL text of the named query, or nothing (the connection's code says
// whether the table could not be read).
std::optional<std::string> FindQuery(SqliteConnection& connection, const std::u16string& name);

}  // namespace vm::database
