// A value of the evaluator: nothing, a truth value, an integer, a real or a
// text, and its conversions to and from script value cells.
#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace cabi {
struct ValueCell;
}

namespace vm::procedures {

struct Value {
    std::variant<std::monostate, bool, int64_t, double, std::u16string> data;

    bool IsNothing() const { return std::holds_alternative<std::monostate>(data); }
    bool IsText() const { return std::holds_alternative<std::u16string>(data); }
    bool IsNumber() const { return !IsNothing() && !IsText(); }
    bool Truth() const;
    double Real() const;
    std::u16string Text() const;
    // Text's answer for a truth value or a number, in ASCII; empty otherwise.
    std::string NumberText() const;
};

// Appends the value's text with non-ASCII units as "?", as Narrow shows it.
void AppendNarrowText(std::string& out, const Value& value);

// A cell's value: numbers as integers or reals, every other type as its
// text; a null or empty cell is nothing.
Value ValueOfCell(const cabi::ValueCell& cell);
// Writes the value into the cell (types 1, 9, 12 and 18); nothing clears it.
void StoreInCell(const Value& value, cabi::ValueCell* cell);

}  // namespace vm::procedures
