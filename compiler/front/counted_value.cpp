#include "compiler/front/counted_value.h"

#include <cstdio>
#include <new>
#include <utility>

namespace compiler {
namespace {

std::u16string Widen(const char* ascii) {
    std::u16string out;
    for (; *ascii; ++ascii) out.push_back(static_cast<unsigned char>(*ascii));
    return out;
}

}  // namespace

CountedValue* NewCountedValue(ConstantValue value) {
    auto* counted = new (std::nothrow) CountedValue;
    if (counted) counted->value = std::move(value);
    return counted;
}

std::u16string ValueToText(const ConstantValue& value) {
    char buffer[40];
    switch (value.type) {
        case ValueType::Integer4:
        case ValueType::Integer8:
            std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value.integer));
            return Widen(buffer);
        case ValueType::Real8:
            std::snprintf(buffer, sizeof buffer, "%.17g", value.real);
            return Widen(buffer);
        case ValueType::Currency: {
            char16_t text[CXDecimal::kTextCapacity];
            CXDecimal::GetText(&value.currency, text);
            return text;
        }
        case ValueType::BinaryString: {
            std::u16string out;
            for (unsigned char b : value.bytes) out.push_back(b);
            return out;
        }
        case ValueType::String:
        case ValueType::Numeric:
            return value.text;
        case ValueType::None:
            break;
    }
    return {};
}

}  // namespace compiler
