/*
 * Converts the evaluator's values between their truth, number and text readings, and carries them
 * in and out of script value cells. A cell enters through ValueOfCell, which picks the alternative
 * by the cell's type class. The reading methods then test which alternative is held and leave it
 * unchanged. StoreInCell writes each alternative back under one fixed type code.
 */
#include "vm/procedures/procedure_value.h"

#include <cstdio>
#include <cstdlib>

#include "values/value.h"
#include "vm/procedures/procedure_names.h"
#include "vm/values/argument_cells.h"
#include "vm/values/script_value.h"
#include "vm/values/type_matrix.h"

namespace vm::procedures {

// A text is true when it has any character, so "0" is true while the integer 0 is false; nothing
// is false.
bool Value::Truth() const {
    if (auto* truth = std::get_if<bool>(&data)) return *truth;
    if (auto* integer = std::get_if<int64_t>(&data)) return *integer != 0;
    if (auto* real = std::get_if<double>(&data)) return *real != 0;
    if (auto* text = std::get_if<std::u16string>(&data)) return !text->empty();
    return false;
}

// Texts are not parsed: "12" gives 0, just as nothing does. Integers beyond 2^53 may be rounded.
double Value::Real() const {
    if (auto* truth = std::get_if<bool>(&data)) return *truth ? 1 : 0;
    if (auto* integer = std::get_if<int64_t>(&data)) return double(*integer);
    if (auto* real = std::get_if<double>(&data)) return *real;
    return 0;
}

std::string Value::NumberText() const {
    if (auto* truth = std::get_if<bool>(&data)) return *truth ? "1" : "0";
    if (auto* integer = std::get_if<int64_t>(&data)) return std::to_string(*integer);
    if (auto* real = std::get_if<double>(&data)) {
        char buffer[40];
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3" and 2.0 gives
        // "2". The longest results take some 22 characters, well inside the buffer.
        std::snprintf(buffer, sizeof buffer, "%.15g", *real);
        return buffer;
    }
    return std::string();
}

std::u16string Value::Text() const {
    if (auto* text = std::get_if<std::u16string>(&data)) return *text;
    const std::string narrow = NumberText();
    // NumberText yields ASCII only, so widening it char by char is exact.
    return std::u16string(narrow.begin(), narrow.end());
}

void AppendNarrowText(std::string& out, const Value& value) {
    if (auto* text = std::get_if<std::u16string>(&value.data)) return AppendNarrow(out, *text);
    out.append(value.NumberText());
}

Value ValueOfCell(const cabi::ValueCell& cell) {
    Value value;
    if ((cell.code & ::values::kNullFlag) || uint8_t(cell.code) == 0) return value;
    values::Number number;
    switch (values::ClassOf(cell.code)) {
        case values::TypeClass::Boolean:
            values::NumberOf(cell.payload, cell.code, number);
            value.data = !values::IsZero(number);
            return value;
        case values::TypeClass::Unsigned:
        case values::TypeClass::Signed:
            values::NumberOf(cell.payload, cell.code, number);
            value.data = int64_t(number.integer);
            return value;
        case values::TypeClass::Real:
        case values::TypeClass::Currency:
        case values::TypeClass::Object:
            values::NumberOf(cell.payload, cell.code, number);
            value.data = values::RealOf(number);
            return value;
        default: {
            std::u16string text;
            // A status of 100 or more means the text could not be read, and the value stays
            // nothing.
            if (values::TextOf(cell.payload, cell.code, text) < 100) value.data = text;
            return value;
        }
    }
}

void StoreInCell(const Value& value, cabi::ValueCell* cell) {
    if (!cell) return;
    if (auto* truth = std::get_if<bool>(&value.data)) {
        const uint32_t word = *truth ? 1 : 0;
        values::FillArgumentCell(cell, &word, 1, 1);
    } else if (auto* integer = std::get_if<int64_t>(&value.data)) {
        values::FillArgumentCell(cell, integer, 9, 9);
    } else if (auto* real = std::get_if<double>(&value.data)) {
        values::FillArgumentCell(cell, real, 12, 12);
    } else if (auto* text = std::get_if<std::u16string>(&value.data)) {
        // The cell is filled from the address of a pointer to the characters, not from the
        // characters' own address.
        const char16_t* pointer = text->c_str();
        values::FillArgumentCell(cell, &pointer, 18, 18);
    } else {
        CXValue::Clear(static_cast<CXValue*>(cell));
    }
}

}  // namespace vm::procedures
