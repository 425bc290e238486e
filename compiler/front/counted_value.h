// The value a syntax-tree leaf carries: a literal's value, or a constant
// computed by later stages. Reference counted; each leaf holds one reference.
#pragma once
#include <cstdint>
#include <string>

#include "frame/object/ref_counted.h"
#include "values/decimal/decimal.h"

namespace compiler {

// Script type codes of the values the front end makes.
enum class ValueType : uint16_t {
    None = 0,
    Integer4 = 8,
    Integer8 = 9,
    Currency = 10,
    Real8 = 12,
    Numeric = 13,
    String = 18,
    BinaryString = 28,
};

struct ConstantValue {
    ValueType type = ValueType::None;
    int64_t integer = 0;         // Integer4, Integer8
    double real = 0;             // Real8
    CXDecimal currency{};        // Currency
    std::u16string text;         // String; the digits of a Numeric
    std::string bytes;           // BinaryString
};

class CountedValue : public CXRefCounted {
public:
    ConstantValue value;
};

// A new counted value with no reference taken yet.
CountedValue* NewCountedValue(ConstantValue value);
// The value as text: strings as they are, numbers in decimal, bytes as one character each.
std::u16string ValueToText(const ConstantValue& value);

}  // namespace compiler
