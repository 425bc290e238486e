// Code page 1252 as Windows maps it.
#pragma once
#include <cstdint>

char16_t Cp1252ToUnicode(uint8_t byte);
// The byte of a UTF-16 unit, or -1 when the code page lacks it.
int UnicodeToCp1252(char16_t unit);
