#include "vm/reports/database/column_values.h"

#include <sqlite3.h>

#include <string>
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
    if (number.kind == values::Number::Kind::Integer && number.integer >= INT64_MIN && number.integer <= INT64_MAX)
        return sqlite3_bind_int64(statement, parameter, int64_t(number.integer)) == SQLITE_OK;
    return sqlite3_bind_double(statement, parameter, values::RealOf(number)) == SQLITE_OK;
}

bool BindText(sqlite3_stmt* statement, int parameter, const cabi::ValueCell& cell) {
    std::u16string text;
    if (values::TextOf(cell.payload, cell.code, text) >= 100) return false;
    return sqlite3_bind_text16(statement, parameter, text.data(), int(text.size() * 2), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

// The bytes in a VM buffer, whose one reference the cell takes.
bool FillBlob(cabi::ValueCell* out, sqlite3_value* value) {
    auto* bytes = static_cast<const uint8_t*>(sqlite3_value_blob(value));
    const std::vector<uint8_t> copy(bytes, bytes + sqlite3_value_bytes(value));
    void* block = copy.empty() ? nullptr : values::NewBuffer(copy);
    if (!copy.empty() && !block) return false;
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

bool IsStorageText(const std::u16string& text, uint8_t code) {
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

bool FillCell(cabi::ValueCell* out, sqlite3_value* stored, uint32_t code) {
    auto* cell = static_cast<CXValue*>(out);
    switch (sqlite3_value_type(stored)) {
        case SQLITE_NULL:
            CXValue::Clear(cell);
            cell->SetNullFlag(true);
            return true;
        case SQLITE_INTEGER: {
            const int64_t value = sqlite3_value_int64(stored);
            return values::FillArgumentCell(out, &value, 9, code) < 100;
        }
        case SQLITE_FLOAT: {
            const double value = sqlite3_value_double(stored);
            return values::FillArgumentCell(out, &value, 12, code) < 100;
        }
        case SQLITE_BLOB:
            if (uint8_t(code) != 28) return false;
            return FillBlob(out, stored);
        default: {
            auto* units = static_cast<const char16_t*>(sqlite3_value_text16(stored));
            const std::u16string text(units ? units : u"", size_t(sqlite3_value_bytes16(stored)) / 2);
            if (!IsStorageText(text, uint8_t(code))) return false;
            const char16_t* pointer = text.c_str();
            return values::FillArgumentCell(out, &pointer, 18, code) < 100;
        }
    }
}

}  // namespace vm::database
