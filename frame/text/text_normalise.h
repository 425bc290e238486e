// Normalised comparison: cut blanks, drop symbols or accents, fold the case,
// then compare by units, by weights or in natural order.
#pragma once
#include <cstdint>

namespace frame {

// Flags of nNormaliseText and nCompareTextFlags.
constexpr uint32_t kNormTrim = 1;
constexpr uint32_t kNormDropSymbols = 2;
constexpr uint32_t kNormDropAccents = 4;
constexpr uint32_t kNormByWeight = 8;
constexpr uint32_t kNormIntermediate = 16;
constexpr uint32_t kNormUpper = 32;
constexpr uint32_t kNormLower = 64;
constexpr uint32_t kNormNatural = 128;

// The output holds at least `count` units; answers the new count.
int32_t nNormaliseText(char16_t* out, const char16_t* text, int32_t count, uint32_t flags);
// Negative, 0 or positive.
int32_t nCompareTextFlags(const char16_t* a, int32_t countA, const char16_t* b, int32_t countB,
                          uint32_t flags);

}  // namespace frame
