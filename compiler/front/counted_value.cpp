#include "compiler/front/counted_value.h"

#include <new>

#include "values/value_type.h"

namespace compiler {

CountedValue* NewCountedValue() { return new (std::nothrow) CountedValue; }

std::u16string ValueText(const CXValue& value) { return std::u16string(ValueTextView(value)); }

std::u16string_view ValueTextView(const CXValue& value) { return ValueTextData(value); }

const char16_t* ValueTextData(const CXValue& value) {
    const char16_t* text = nullptr;
    if (!value.type || value.type->GetText(&value, &text) != values::kStatusOk || !text) return u"";
    return text;
}

}  // namespace compiler
