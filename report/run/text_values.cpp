/*
 * Compares two texts by walking both pointers together; a value that yields no text equals
 * nothing, not even itself.
 */
#include "report/run/text_values.h"

namespace report {

bool SameTextValues(const CXValue& a, const CXValue& b) {
    const char16_t *left = nullptr, *right = nullptr;
    if (CXValue::nGetString(&a, &left) != 0 || CXValue::nGetString(&b, &right) != 0 || !left || !right) return false;
    while (*left && *left == *right) ++left, ++right;
    return *left == *right;
}

}  // namespace report
