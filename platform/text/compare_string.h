// Locale comparison and mapping of UTF-16 text. Every locale the system
// knows uses the same French rules (see collation.h); locales made to fail
// by device_locale::SetLocaleFailing answer 0 with ERROR_INVALID_PARAMETER.
#pragma once
#include "platform/win_types.h"

constexpr DWORD NORM_IGNORECASE = 0x00000001;
constexpr DWORD NORM_IGNORENONSPACE = 0x00000002;
constexpr DWORD NORM_IGNORESYMBOLS = 0x00000004;
constexpr DWORD LCMAP_LOWERCASE = 0x00000100;
constexpr DWORD LCMAP_UPPERCASE = 0x00000200;
constexpr DWORD SORT_STRINGSORT = 0x00001000;
constexpr DWORD NORM_IGNOREKANATYPE = 0x00010000;
constexpr DWORD NORM_IGNOREWIDTH = 0x00020000;
constexpr DWORD LCMAP_LINGUISTIC_CASING = 0x01000000;

constexpr int CSTR_LESS_THAN = 1;
constexpr int CSTR_EQUAL = 2;
constexpr int CSTR_GREATER_THAN = 3;

// Lengths of -1: up to the terminator. Answers CSTR_*, or 0 on failure
// (ERROR_INVALID_PARAMETER, ERROR_INVALID_FLAGS).
int CompareStringW(LCID locale, DWORD flags, LPCWSTR a, int lengthA, LPCWSTR b, int lengthB);

// Flags: LCMAP_UPPERCASE or LCMAP_LOWERCASE, NORM_IGNORENONSPACE (drops
// accents and combining marks), NORM_IGNORESYMBOLS (drops punctuation,
// spaces and symbols), in any combination. A source length of -1 includes
// the terminator; an output size of 0 answers the size needed. Source and
// output may be the same buffer.
int LCMapStringW(LCID locale, DWORD flags, LPCWSTR source, int sourceLength, LPWSTR output,
                 int outputSize);
