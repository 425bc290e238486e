// Script values to and from SQLite: a value cell bound as a parameter by
// its type code, and a column read into a cell of the item's script type.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace cabi {
struct ValueCell;
}

namespace vm::database {

// Binds the cell (numbers as integers or reals, texts, dates and times as
// their storage texts, durations as milliseconds, binary strings as
// blobs, a null cell as NULL); false for a type that has no SQL form.
bool BindCell(sqlite3_stmt* statement, int parameter, const cabi::ValueCell& cell);

// A column of a record as SQLite stores it: a number, a text (in UTF-16)
// or bytes, in buffers kept from one record to the next.
struct StoredColumn {
    int type = 0;  // SQLite's storage class
    int64_t integer = 0;
    double real = 0;
    std::u16string text;
    std::vector<uint8_t> bytes;

    // Takes the statement's column on its current row.
    void Take(sqlite3_stmt* statement, int column);
    bool IsNull() const;
};

// Reads a stored value into the cell as `code`; NULL gives an empty cell
// with the null flag. False when the stored value is not a value of that
// type.
bool FillCell(cabi::ValueCell* cell, const StoredColumn& stored, uint32_t code);

}  // namespace vm::database
