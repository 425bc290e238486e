// The C library's file streams opened by CE path. The mode is the C
// library's ("r", "w", "a", with "+", "b" or "t"); text and binary streams
// are the same bytes on this system.
#pragma once
#include <cstdio>

#include "platform/win_types.h"

// Null (and the last error set) when the path does not resolve, a folder on
// the way is missing, or the mode is not one of the above.
FILE* _wfopen(const char16_t* path, const char16_t* mode);
