/*
 * Runs a query into a temporary table and describes the table's columns as items. FillResult puts
 * a savepoint around Copy, which creates the table, has Insert fill it and then describes each
 * column from its source item or from its first value. The caller chooses the table name in
 * result.table before the call. The filled result is searched with FindResultItem and given up
 * with DropResult.
 */
#include "vm/reports/database/query_results.h"

#include <sqlite3.h>

#include "vm/binding/utf8_text.h"
#include "vm/reports/database/sqlite_connection.h"

namespace vm::database {
namespace {

struct StorageType {
    const char* storage;
    uint32_t type;
    uint32_t size;
};
const StorageType kStorageTypes[] = {{"integer", 9, 8}, {"real", 12, 8}, {"text", 18, 0}, {"blob", 28, 0}};

std::string Text(const char* text) { return text ? text : ""; }

// The column names, each once.
std::vector<std::string> ColumnNames(sqlite3_stmt* query) {
    std::vector<std::string> names;
    const int columns = sqlite3_column_count(query);
    for (int c = 0; c < columns; ++c) {
        const std::string name = Text(sqlite3_column_name(query, c));
        std::string unique = name;
        // Tries the plain name, then :1, :2 and so on until none matches, ignoring case as SQLite
        // does for column names: ID, id, ID become ID, id:1, ID:2.
        for (int n = 1;; ++n) {
            bool taken = false;
            for (const std::string& other : names) taken = taken || sqlite3_stricmp(other.c_str(), unique.c_str()) == 0;
            if (!taken) break;
            unique = name + ":" + std::to_string(n);
        }
        names.push_back(unique);
    }
    return names;
}

// The item a column comes from, when a data file's description names it.
ItemDescription Described(SqliteConnection& connection, sqlite3_stmt* query, int column, const std::string& name) {
    ItemDescription item;
    const std::string database = Text(sqlite3_column_database_name(query, column));
    const std::string table = Text(sqlite3_column_table_name(query, column));
    const std::string origin = Text(sqlite3_column_origin_name(query, column));
    // An expression has no origin names, and a column of a temporary table does not belong to
    // "main", so neither is looked up in the description.
    if (database == "main" && !table.empty() && !origin.empty()) {
        if (std::optional<ItemDescription> found = FindItemNamed(connection, table, origin)) item = *found;
    }
    // The source item's name, element count and key flag do not hold for the result: its column
    // has its own unique name, holds one value per row and has no index.
    item.item = name;
    item.elements = 1;
    item.key = false;
    return item;
}

// The type of a column no item describes, from its first value.
bool TypeFromValues(SqliteConnection& connection, ItemDescription& item) {
    // Row ids follow the order of insertion, so this finds the first value that is not null.
    Statement statement = connection.Prepare("SELECT typeof(" + QuotedName(item.item) + ") FROM " +
                                             QuotedName(item.file) + " WHERE " + QuotedName(item.item) +
                                             " IS NOT NULL ORDER BY rowid LIMIT 1");
    if (!statement) return false;
    const int code = statement.Step();
    if (code != SQLITE_ROW && code != SQLITE_DONE) return false;
    // No row means the table is empty or the column holds nulls alone; it then counts as text.
    const std::string storage = code == SQLITE_ROW ? Text(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0))) : "text";
    for (const StorageType& row : kStorageTypes) {
        if (storage != row.storage) continue;
        item.type = row.type;
        item.size = row.size;
    }
    return true;
}

// Reads the connection's last error, so it must be called before anything else runs on that
// connection.
SqlProblem Problem(SqliteConnection& connection) { return {connection.LastCode(), connection.LastMessage()}; }

// The query's column on its current row as the insert's parameter, as
// sqlite3_bind_value binds it but without copying texts and blobs: the
// insert runs before the query steps on.
void BindColumn(sqlite3_stmt* insert, int parameter, sqlite3_stmt* query, int column) {
    switch (sqlite3_column_type(query, column)) {
        case SQLITE_INTEGER: sqlite3_bind_int64(insert, parameter, sqlite3_column_int64(query, column)); return;
        case SQLITE_FLOAT: sqlite3_bind_double(insert, parameter, sqlite3_column_double(query, column)); return;
        case SQLITE_TEXT: {
            // Asked for before the byte count, so that the count belongs to the UTF-8 text.
            const unsigned char* text = sqlite3_column_text(query, column);
            sqlite3_bind_text(insert, parameter, reinterpret_cast<const char*>(text),
                              sqlite3_column_bytes(query, column), SQLITE_STATIC);
            return;
        }
        case SQLITE_BLOB: {
            // An empty blob has no bytes pointer, which would bind NULL.
            const void* bytes = sqlite3_column_blob(query, column);
            const int size = sqlite3_column_bytes(query, column);
            if (size) sqlite3_bind_blob(insert, parameter, bytes, size, SQLITE_STATIC);
            else sqlite3_bind_zeroblob(insert, parameter, 0);
            return;
        }
        default: sqlite3_bind_null(insert, parameter); return;
    }
}

// Steps the query, inserting each row.
SqlProblem InsertRows(SqliteConnection& connection, sqlite3_stmt* query, const std::string& table, int count) {
    // One placeholder per column: three columns give "?, ?, ?".
    std::string slots;
    for (int c = 0; c < count; ++c) slots += slots.empty() ? "?" : ", ?";
    OwnedStatement insert = connection.PrepareOwned("INSERT INTO " + QuotedName(table) + " VALUES (" + slots + ")");
    if (!insert) return Problem(connection);
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(query)) == SQLITE_ROW) {
        for (int c = 0; c < count; ++c) BindColumn(insert.get(), c + 1, query, c);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) return Problem(connection);
        // A statement must be reset before it can be bound and run again; old bindings need no
        // clearing because each row binds every parameter anew.
        sqlite3_reset(insert.get());
    }
    // The loop ends on an error as well as on the last row, and only SQLITE_DONE means that all
    // rows were copied.
    if (code != SQLITE_DONE) return Problem(connection);
    return {SQLITE_OK, {}};
}

// A query's text (a SELECT or VALUES) after "INSERT INTO table " fills the
// table in the query's order in one statement, its rows never leaving
// SQLite; any other text (a pragma) is stepped row by row.
SqlProblem Insert(SqliteConnection& connection, sqlite3_stmt* query, const std::string& table, int count,
                  const BindParameters& bind) {
    // sqlite3_sql gives the text with its placeholders, not the bound values, so the new statement
    // needs its own binding below.
    OwnedStatement insert = connection.PrepareOwned("INSERT INTO " + QuotedName(table) + " " + sqlite3_sql(query));
    // A failed prepare is what selects the row-by-row copy. That path does not call bind: the
    // query is stepped with the bindings it already has.
    if (!insert) return InsertRows(connection, query, table, count);
    if (!bind(insert.get())) return {SQLITE_MISUSE, "the parameters cannot be bound"};
    if (sqlite3_step(insert.get()) != SQLITE_DONE) return Problem(connection);
    return {SQLITE_OK, {}};
}

SqlProblem Copy(SqliteConnection& connection, sqlite3_stmt* query, QueryResult& result,
                const std::vector<std::string>& names, const BindParameters& bind) {
    std::string columns;
    for (const std::string& name : names) columns += (columns.empty() ? "" : ", ") + QuotedName(name);
    // The columns are declared without a type, so SQLite converts no value on its way in and each
    // keeps its storage class.
    if (connection.Execute("CREATE TEMP TABLE " + QuotedName(result.table) + " (" + columns + ")") != SQLITE_OK)
        return Problem(connection);
    const int count = int(names.size());
    if (SqlProblem problem = Insert(connection, query, result.table, count, bind); problem.code != SQLITE_OK)
        return problem;
    for (int c = 0; c < count; ++c) {
        ItemDescription item = Described(connection, query, c, names[size_t(c)]);
        // Set before TypeFromValues, which selects from item.file; the table must also be filled
        // by then for a value to be found.
        item.file = result.table;
        if (!item.type && !TypeFromValues(connection, item)) return Problem(connection);
        result.items.push_back(std::move(item));
    }
    return {SQLITE_OK, {}};
}

}  // namespace

SqlProblem FillResult(SqliteConnection& connection, sqlite3_stmt* query, const BindParameters& bind,
                      QueryResult& result) {
    // A savepoint, unlike BEGIN, also works inside a transaction that is already open.
    if (connection.Execute("SAVEPOINT nx_result") != SQLITE_OK) return Problem(connection);
    SqlProblem problem = Copy(connection, query, result, ColumnNames(query), bind);
    // A row-by-row copy that failed leaves the query in mid-run; the reset ends that run before
    // the savepoint is closed.
    sqlite3_reset(query);
    // Releasing an outermost savepoint commits, which can fail, so success is reported only after
    // it.
    if (problem.code == SQLITE_OK && connection.Execute("RELEASE nx_result") == SQLITE_OK) return problem;
    // The error is taken now because the statements below would replace it.
    if (problem.code == SQLITE_OK) problem = Problem(connection);
    // ROLLBACK TO undoes the work but leaves the savepoint open, so a RELEASE has to follow.
    connection.Execute("ROLLBACK TO nx_result");
    connection.Execute("RELEASE nx_result");
    result.items.clear();
    return problem;
}

void DropResult(SqliteConnection& connection, const QueryResult& result) {
    // Kept statements go first, since SQLite refuses to drop a table that a running statement
    // still reads.
    connection.Forget(QuotedName(result.table));
    // The temp prefix keeps a table of the same name in the data file from being dropped instead.
    connection.Execute("DROP TABLE IF EXISTS temp." + QuotedName(result.table));
}

std::string FoldedName(const char16_t* name) {
    std::string folded = Utf8(name);
    for (char& c : folded)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return folded;
}

const ItemDescription* FindResultItem(const QueryResult& result, const char16_t* item) {
    const std::string wanted = FoldedName(item);
    // The pointer returned points into result.items and lasts only until that vector changes.
    for (const ItemDescription& described : result.items)
        if (sqlite3_stricmp(described.item.c_str(), wanted.c_str()) == 0) return &described;
    return nullptr;
}

}  // namespace vm::database
