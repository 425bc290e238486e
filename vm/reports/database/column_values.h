// Script values to and from SQLite: a value cell bound as a parameter by
// its type code, and a column read into a cell of the item's script type.
#pragma once
#include <cstdint>

struct sqlite3_stmt;
struct sqlite3_value;

namespace cabi {
struct ValueCell;
}

namespace vm::database {

// Binds the cell (numbers as integers or reals, texts, dates and times as
// their storage texts, durations as milliseconds, binary strings as
// blobs, a null cell as NULL); false for a type that has no SQL form.
bool BindCell(sqlite3_stmt* statement, int parameter, const cabi::ValueCell& cell);

// Reads a stored value into the cell as `code`; NULL gives an empty cell
// with the null flag. False when the stored value is not a value of that
// type.
bool FillCell(cabi::ValueCell* cell, sqlite3_value* stored, uint32_t code);

}  // namespace vm::database
