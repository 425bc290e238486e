// The Windows C library's bounded formatting, for UTF-16 (char16_t) and
// 8-bit (code page 1252) text. The conversions follow that library (see
// print_formatter.h): in the wide functions %s is wide and %S narrow, %hs
// narrow and %ls wide; %I64d, %I32d, %lld, * widths and precisions; numbers
// in the C locale whatever the process locale. No call writes more than
// count units, whatever the format or arguments.
#pragma once
#include <cstdarg>
#include <cstddef>

// _snwprintf and _snprintf: when the text and its terminator fit, both are
// written and the length is returned; when exactly the text fits, it is
// written without terminator and its length returned; when it is longer,
// count units are written without terminator and -1 is returned. With a
// null buffer and a count of 0 the length needed is returned.
int _snwprintf(char16_t* buffer, size_t count, const char16_t* format, ...);
int _vsnwprintf(char16_t* buffer, size_t count, const char16_t* format, va_list arguments);
int _snprintf(char* buffer, size_t count, const char* format, ...);
int _vsnprintf(char* buffer, size_t count, const char* format, va_list arguments);

// swprintf_s and vswprintf_s: always terminated within count; a text that
// does not fit is cut there and -1 returned.
int swprintf_s(char16_t* buffer, size_t count, const char16_t* format, ...);
int vswprintf_s(char16_t* buffer, size_t count, const char16_t* format, va_list arguments);

// The length the text would have, without terminator (-1 for a null format).
int _scwprintf(const char16_t* format, ...);
int _vscwprintf(const char16_t* format, va_list arguments);
int _scprintf(const char* format, ...);
int _vscprintf(const char* format, va_list arguments);
