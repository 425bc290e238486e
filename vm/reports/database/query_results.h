// The results of a database context's executed queries and views: each is
// a temporary table of the context's connection (kept in a temporary file,
// not in memory), filled once by stepping the query, then browsed by its
// row ids in the query's order, both ways. Its items are the query's
// columns.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vm/reports/database/data_file_description.h"

struct sqlite3_stmt;

namespace vm::database {

class SqliteConnection;

struct QueryResult {
    std::u16string name;                // as executed
    std::string table;                  // the temporary table
    std::vector<ItemDescription> items;  // file = the table
    std::u16string text;                // the text the execution was given
    uint32_t mode = 0;
};

// SQLite's code and message of a failed step.
struct SqlProblem {
    int code = 0;
    std::string message;
};

// Binds the query's parameters to a statement (the query's or one whose
// text holds the query's); false when a value cannot be bound.
using BindParameters = std::function<bool(sqlite3_stmt*)>;

// Runs the query (parameters bound by `bind`) into a new temporary table
// named `result.table` and describes its columns: a column taken from an
// item of a data file keeps that item's description, any other takes the
// storage class of its first value (integer 9, real 12, text 18, binary 28;
// none 18). A name the query gives twice gets ":n" after it. The code is
// SQLITE_OK on success; on failure nothing is left behind.
SqlProblem FillResult(SqliteConnection& connection, sqlite3_stmt* query, const BindParameters& bind,
                      QueryResult& result);

// Drops the result's table and the statements kept over it.
void DropResult(SqliteConnection& connection, const QueryResult& result);

// The item of a result, ignoring ASCII case; null when it has none.
const ItemDescription* FindResultItem(const QueryResult& result, const char16_t* item);

// A name in UTF-8 with ASCII case folded, as the description compares names.
std::string FoldedName(const char16_t* name);

}  // namespace vm::database
