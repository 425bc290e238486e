/*
 * Orders version texts by the major number as a value, then by what follows the first point, unit
 * by unit.
 */
#include "frame/support/version_compare.h"

#include "platform/text/number_text.h"

namespace frame {
namespace {

const char16_t* AfterPoint(const char16_t* text) {
    while (*text && *text != u'.') ++text;
    // Without a point the rest is empty, so "12" equals "12." and sorts before "12.0".
    return *text ? text + 1 : text;
}

}  // namespace

int32_t CompareVersionStrings(const char16_t* a, const char16_t* b) {
    const LONG majorA = _wtol(a);
    const LONG majorB = _wtol(b);
    if (majorA != majorB) return majorA > majorB ? 1 : -1;
    const char16_t* restA = AfterPoint(a);
    const char16_t* restB = AfterPoint(b);
    for (;; ++restA, ++restB) {
        // The rest is not read as a number: "12.10" sorts before "12.9".
        if (*restA != *restB) return uint16_t(*restA) < uint16_t(*restB) ? -1 : 1;
        if (!*restA) return 0;
    }
}

int32_t bVersionLess(const char16_t* a, const char16_t* b) {
    return CompareVersionStrings(a, b) == -1;
}

}  // namespace frame
