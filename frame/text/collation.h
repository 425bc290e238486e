// Collation by weight tables: sort keys, ordered table comparisons and
// natural (numeric-aware) order.
#pragma once
#include <cstdint>

namespace frame {

// Each unit becomes its 16-bit weight, low byte first; the rest of the key
// (size in units) is zero-filled.
void SortKeyText(uint8_t* key, int32_t size, const char16_t* text, int32_t length,
                 int32_t useCurrentSet);
// One byte per unit: the low 8 bits of its weight.
void SortKeyText8(uint8_t* key, int32_t size, const char* text, int32_t length,
                  int32_t useCurrentSet);

// Negative, 0 or positive.
int32_t nCompareCharWeight(char16_t a, char16_t b, uint32_t flags);
int32_t nCompareCharSortForm(char16_t a, char16_t b);

// Built-in set, mode 0-7 as nMapText; answers 1 (a first), 2 (equal), 3 (a last).
int32_t nCompareTextMode(uint32_t mode, const char16_t* a, int32_t lengthA, const char16_t* b,
                         int32_t lengthB);

// The three-argument form: NUL-terminated texts, the mode taken from the
// flags' bits 1, 2 and 4 (the other bits are ignored); -1, 0 or 1.
int32_t nCompareTextSigned(const char16_t* a, const char16_t* b, uint32_t flags);

// Flag of nCompareNatural: compare non-digit units by weight.
constexpr uint32_t kNaturalByWeight = 0x20000000;

int32_t nCompareDigitRuns(const char16_t* a, int32_t countA, const char16_t* b, int32_t countB,
                          int32_t* tieBreak);
int32_t nCompareNatural(const char16_t* a, int32_t countA, const char16_t* b, int32_t countB,
                        uint32_t flags);

int32_t bIsIgnorableChar(char16_t unit);

// The two bytes of a unit compared as stored: low byte first.
int32_t CompareUnitBytes(char16_t a, char16_t b);

}  // namespace frame
