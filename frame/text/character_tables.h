// The built-in collation set: case, accent, class and weight tables of the
// Windows-1252 repertoire, applied to UTF-16 units of the same value.
#pragma once
#include <cstdint>

#include "abi/collation_set.h"

namespace frame {

// Class bits.
constexpr uint8_t kClassDigit = 1;
constexpr uint8_t kClassLower = 2;
constexpr uint8_t kClassAccented = 4;
constexpr uint8_t kClassIgnorable = 8;
constexpr uint8_t kClassSpace = 16;

constexpr uint32_t kUserDefaultLocale = 1024;
constexpr uint32_t kSystemDefaultLocale = 2048;
constexpr uint32_t kFrenchLocale = 1036;

const cabi::CollationSet& BuiltInCollationSet();

// Lookups through a set. Codes above 255 map to themselves, have class 0 and
// weigh their own value, so they sort after the whole table.
inline uint16_t UpperOf(const cabi::CollationSet& set, uint32_t code) {
    return code < 256 ? set.upper[code] : uint16_t(code);
}
inline uint16_t LowerOf(const cabi::CollationSet& set, uint32_t code) {
    return code < 256 ? set.lower[code] : uint16_t(code);
}
inline uint16_t AccentFreeOf(const cabi::CollationSet& set, uint32_t code) {
    return code < 256 ? set.accentFree[code] : uint16_t(code);
}
inline uint8_t ClassOf(const cabi::CollationSet& set, uint32_t code) {
    return code < 256 ? set.classes[code] : 0;
}
inline uint16_t WeightOf(const cabi::CollationSet& set, uint32_t code) {
    return code < 256 ? set.weights[code] : uint16_t(code);
}

}  // namespace frame
