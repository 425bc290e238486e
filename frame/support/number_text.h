// Conversions between numbers and texts, and between UTF-16 and 8-bit texts
// (code page 1252). New texts are C-heap blocks.
#pragma once
#include <cstdint>

namespace frame {

// Digits 0-9 then a, b, c...; answers the target.
char16_t* TextFromUInt64(uint64_t value, char16_t* target, uint32_t radix);
char16_t* TextFromInt64(int64_t value, char16_t* target, uint32_t radix);
// The target holds digits + 8 units.
char16_t* TextFromReal(double value, int32_t digits, char16_t* target);
int64_t nTextToInt64(const char16_t* text);
double rTextToReal(const char16_t* text);

// count -1: up to the terminator. Always terminated.
char* pWideToAnsiAlloc(const char16_t* text, int32_t count);
char16_t* pAnsiToWideAlloc(const char* text, int32_t count);
// The whole text when count is below 1, else its first count units.
char16_t* TextDupN(const char16_t* text, int32_t count);

}  // namespace frame
