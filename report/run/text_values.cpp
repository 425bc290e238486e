#include "report/run/text_values.h"

#include <string_view>

namespace report {

bool SameTextValues(const CXValue& a, const CXValue& b) {
    const char16_t *left = nullptr, *right = nullptr;
    return CXValue::nGetString(&a, &left) == 0 && CXValue::nGetString(&b, &right) == 0 && left && right &&
           std::u16string_view(left) == right;
}

}  // namespace report
