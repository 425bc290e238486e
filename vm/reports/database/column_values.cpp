/*
 * Carries script values into SQLite parameters and SQLite columns back into script cells. BindCell
 * chooses the binding by the cell's type class. In the other direction StoredColumn::Take copies a
 * column out of the current row, and FillCell turns that copy into a cell of the wanted type, so
 * cells can be filled after the statement has moved on. Results of the value conversions below 100
 * count as success.
 */
#include "vm/reports/database/column_values.h"

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

#include "values/value.h"
#include "vm/values/argument_cells.h"
#include "vm/values/script_value.h"
#include "vm/values/type_matrix.h"
#include "vm/values/vm_blocks.h"

namespace vm::database {
namespace {

using values::TypeClass;

bool BindNumber(sqlite3_stmt* statement, int parameter, const cabi::ValueCell& cell) {
    values::Number number;
    if (values::NumberOf(cell.payload, cell.code, number) >= 100) return false;
    // SQLite integers are signed 64-bit, so a larger number is bound as a real: 2^63 goes in as
    // 9223372036854775808.0, and larger ones may lose their low digits.
    if (number.kind == values::Number::Kind::Integer && number.integer >= INT64_MIN && number.integer <= INT64_MAX)
        return sqlite3_bind_int64(statement, parameter, int64_t(number.integer)) == SQLITE_OK;
    return sqlite3_bind_double(statement, parameter, values::RealOf(number)) == SQLITE_OK;
}

bool BindText(sqlite3_stmt* statement, int parameter, const cabi::ValueCell& cell) {
    std::u16string text;
    if (values::TextOf(cell.payload, cell.code, text) >= 100) return false;
    // The length is in bytes, two per UTF-16 unit. SQLITE_TRANSIENT makes SQLite copy the text,
    // because the local string is gone before the statement is stepped.
    return sqlite3_bind_text16(statement, parameter, text.data(), int(text.size() * 2), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

// The bytes in a VM buffer, whose one reference the cell takes.
bool FillBlob(cabi::ValueCell* out, const std::vector<uint8_t>& bytes) {
    // No bytes means no buffer: the cell becomes type 28 with a null handle. Only a failed buffer
    // allocation returns false, and it does so before the cell is touched.
    void* block = bytes.empty() ? nullptr : values::NewBuffer(bytes);
    if (!bytes.empty() && !block) return false;
    auto* cell = static_cast<CXValue*>(out);
    CXValue::SetType(cell, 28, 0);
    values::StoreHandle(cell->payload, block);
    return true;
}

// Dates, times and date-times are stored as their digits: YYYYMMDD,
// HHMMSSLLL and YYYYMMDDHHMMSSLLL.
struct StorageDigits {
    uint8_t code;
    size_t digits;
};
constexpr StorageDigits kStorageDigits[] = {{24, 8}, {25, 9}, {26, 17}};

// Checks length and digits only, not the calendar: 99999999 passes for code 24, while an empty
// text or one with separators fails. Codes without a row in the table accept any text.
bool IsStorageText(std::u16string_view text, uint8_t code) {
    for (const StorageDigits& row : kStorageDigits) {
        if (row.code != code) continue;
        if (text.size() != row.digits) return false;
        for (char16_t c : text)
            if (c < u'0' || c > u'9') return false;
    }
    return true;
}

}  // namespace

bool BindCell(sqlite3_stmt* statement, int parameter, const cabi::ValueCell& cell) {
    // The flag is tested before the class, so a null cell of any type binds as NULL.
    if (cell.code & ::values::kNullFlag) return sqlite3_bind_null(statement, parameter) == SQLITE_OK;
    switch (values::ClassOf(cell.code)) {
        case TypeClass::Boolean:
        case TypeClass::Unsigned:
        case TypeClass::Signed:
        case TypeClass::Currency:
        case TypeClass::Real:
        case TypeClass::Object:
        case TypeClass::Duration: return BindNumber(statement, parameter, cell);
        case TypeClass::Char:
        case TypeClass::Text:
        case TypeClass::Date:
        case TypeClass::Time:
        case TypeClass::DateTime: return BindText(statement, parameter, cell);
        case TypeClass::Binary: {
            const std::vector<uint8_t> bytes = values::BytesOf(cell.payload);
            return sqlite3_bind_blob(statement, parameter, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT) ==
                   SQLITE_OK;
        }
        case TypeClass::None: return false;
    }
    return false;
}

// The connection serves one thread at a time (no mutex): the row's values
// are read through the column's value, one call into SQLite for the column.
void StoredColumn::Take(sqlite3_stmt* statement, int column) {
    sqlite3_value* value = sqlite3_column_value(statement, column);
    // The type is read before the accessors below, since a conversion by SQLite may leave it
    // undefined. Only the field for this type is refreshed; the others keep an earlier record's
    // content, so readers must look at the type first.
    type = sqlite3_value_type(value);
    switch (type) {
        case SQLITE_INTEGER: integer = sqlite3_value_int64(value); return;
        case SQLITE_FLOAT: real = sqlite3_value_double(value); return;
        case SQLITE_NULL: return;
        case SQLITE_BLOB: {
            auto* data = static_cast<const uint8_t*>(sqlite3_value_blob(value));
            // SQLite gives a null pointer for a blob of zero length; the range is then empty and
            // clears the buffer.
            bytes.assign(data, data ? data + sqlite3_value_bytes(value) : data);
            return;
        }
        default: {
            // ASCII widens unit by unit, in the kept buffer; other texts
            // take SQLite's own UTF-16.
            const unsigned char* utf8 = sqlite3_value_text(value);
            // The byte count is asked after the UTF-8 text, so that it measures that form.
            const size_t length = utf8 ? size_t(sqlite3_value_bytes(value)) : 0;
            text.resize(length);
            size_t n = 0;
            // An ASCII text has as many units as bytes, so the resized buffer fits exactly.
            // "Orléans" has 8 bytes: the loop stops at n = 3, and the whole text is then taken
            // again as UTF-16.
            for (; n < length && utf8[n] < 0x80; ++n) text[n] = char16_t(utf8[n]);
            if (utf8 && n == length) return;
            auto* units = static_cast<const char16_t*>(sqlite3_value_text16(value));
            // The explicit length, halved from bytes to units, keeps any zero unit inside the
            // text.
            text.assign(units ? units : u"", units ? size_t(sqlite3_value_bytes16(value)) / 2 : 0);
            return;
        }
    }
}

bool StoredColumn::IsNull() const { return type == SQLITE_NULL; }

bool FillCell(cabi::ValueCell* out, const StoredColumn& stored, uint32_t code) {
    auto* cell = static_cast<CXValue*>(out);
    switch (stored.type) {
        case SQLITE_NULL:
            CXValue::Clear(cell);
            cell->SetNullFlag(true);
            return true;
        // The stored number enters as type 9, or 12 for a real, and is converted to the wanted
        // code; a refused conversion gives false.
        case SQLITE_INTEGER: return values::FillArgumentCell(out, &stored.integer, 9, code) < 100;
        case SQLITE_FLOAT: return values::FillArgumentCell(out, &stored.real, 12, code) < 100;
        case SQLITE_BLOB:
            // Blobs are not converted: type 28 is the only one that takes them. The low byte of
            // the code holds the type.
            if (uint8_t(code) != 28) return false;
            return FillBlob(out, stored.bytes);
        default: {
            // Malformed dates and times are turned away here, before any conversion could read
            // them.
            if (!IsStorageText(stored.text, uint8_t(code))) return false;
            // The text ends with a zero unit, as the cell's text.
            const char16_t* text = stored.text.c_str();
            // Other types are converted from type 18; a type 18 cell needs no conversion and is
            // set directly.
            if (uint8_t(code) != 18) return values::FillArgumentCell(out, &text, 18, code) < 100;
            CXValue::Clear(cell);
            CXValue::SetType18(cell, text);
            return true;
        }
    }
}

}  // namespace vm::database
