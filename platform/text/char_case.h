// Case mapping of UTF-16 text as the system does it, from built-in tables
// (ASCII, Latin-1, Latin Extended-A and Additional, Greek, Cyrillic, full
// width forms); no process locale is involved. Each unit maps to one unit:
// the sharp s keeps its form, the micro sign stays the code page 1252
// letter and the long s has no capital of its own.
#pragma once
#include "platform/win_types.h"

#include <cstddef>

char16_t UpperChar16(char16_t unit);
char16_t LowerChar16(char16_t unit);
// The C run-time's wide white-space class (iswspace).
bool IsSpaceChar16(char16_t unit);

// With a pointer whose high bits are zero, the low 16 bits are one
// character and the mapped character comes back the same way; otherwise
// the NUL-terminated text is mapped in place and returned.
LPWSTR CharUpperW(LPWSTR text);
LPWSTR CharLowerW(LPWSTR text);
// Maps length units in place; answers the count.
DWORD CharUpperBuffW(LPWSTR text, DWORD length);
DWORD CharLowerBuffW(LPWSTR text, DWORD length);

// The C run-time's case-blind comparisons: negative, 0 or positive, from the
// small-letter forms. Wide texts fold with the mapping above; 8-bit texts
// (C locale) fold A-Z only.
int _wcsicmp(const char16_t* a, const char16_t* b);
int _wcsnicmp(const char16_t* a, const char16_t* b, size_t count);
int _stricmp(const char* a, const char* b);
int _strnicmp(const char* a, const char* b, size_t count);
