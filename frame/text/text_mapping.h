// Table-driven character mappings: case, accent-free forms and dropping of
// ignorable units. Mode bits: 1 case, 2 accent-free, 4 drop ignorable units,
// kUseCurrentSet the current set instead of the built-in one; `upper`
// non-zero maps to upper case, else to lower case.
#pragma once
#include <cstdint>

namespace frame {

constexpr uint32_t kMapCase = 1;
constexpr uint32_t kMapAccentFree = 2;
constexpr uint32_t kMapDropIgnorable = 4;

// Modes of nMapTextEx that drop white space (2048 plus case and accent bits).
constexpr uint32_t kMapDropSpaces = 2048;

// `size` counts units with the terminator; `length` -1 reads to the
// terminator. A size of 0 leaves the output untouched. Answers the units
// written.
int32_t nMapText(uint32_t mode, char16_t* out, int32_t size, const char16_t* text,
                 int32_t length, int32_t upper);
int32_t nMapText8(uint32_t mode, char* out, int32_t size, const char* text, int32_t length,
                  int32_t upper);
int32_t nMapTextEx(uint32_t mode, char16_t* out, int32_t size, const char16_t* text,
                   int32_t length);

int32_t bMapChar(uint32_t mode, char16_t* out, char16_t unit, int32_t upper);
int32_t bMapChar8(uint32_t mode, char* out, char byte, int32_t upper);
// Upper case of the accent-free form, built-in set.
char16_t nSortFormChar(char16_t* out, char16_t unit);

int32_t nMappedLength(uint32_t mode, const char16_t* text, int32_t length);
// Maps the whole text to upper case into a new heap block (FreeText).
int32_t nMapTextAlloc(uint32_t mode, char16_t** out, const char16_t* text);
char16_t* pDupTextSortForm(const char16_t* text);

// Single characters or whole 8-bit texts (in place) through the built-in tables.
uint32_t nUpperCase8(uint32_t character);
char* nUpperCase8(char* text);
uint32_t nLowerCase8(uint32_t character);
char* nLowerCase8(char* text);

}  // namespace frame
