// FormatMessageW: a message text (given, or the system's text of an error
// code) with its inserts filled in.
//
// Text rules: %1 ... %99 are inserts, "%1!d!" gives an insert its printf
// conversion (the default is "!s!", a UTF-16 text), with * taking the width
// or precision from the next inserts; %0 ends the text, %n is CR LF, %r a
// CR, %t a tab, and %% % . ! or a blank after % stand for themselves.
//
// Inserts are bounded by the arguments given: an insert whose number is
// beyond the count of arguments is copied to the output as it stands. A C
// va_list cannot tell its length, so FormatMessageW, which takes no count,
// trusts the text; callers that format texts they do not control use
// FormatMessageCountedW (argument list or array with its count), or
// FormatMessageArrayW. Array entries are integers or pointers (floating
// conversions need the va_list form). With FORMAT_MESSAGE_ALLOCATE_BUFFER,
// buffer is a LPWSTR* that receives a LocalAlloc block (release it with
// LocalFree). A result beyond 65536 units fails with ERROR_MORE_DATA, so
// an insert width cannot make it grow without end. The result is the
// length without terminator, 0 on failure or for an empty text.
#pragma once
#include "platform/win_types.h"

#include <cstdarg>

constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x00000100;
constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
constexpr DWORD FORMAT_MESSAGE_FROM_STRING = 0x00000400;
constexpr DWORD FORMAT_MESSAGE_FROM_HMODULE = 0x00000800;
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;
constexpr DWORD FORMAT_MESSAGE_ARGUMENT_ARRAY = 0x00002000;
// Low byte: 0 keeps the text's line breaks, 0xFF turns them into blanks,
// other values wrap lines at that width.
constexpr DWORD FORMAT_MESSAGE_MAX_WIDTH_MASK = 0x000000FF;

// With FORMAT_MESSAGE_ARGUMENT_ARRAY, arguments is a uintptr_t array cast to
// va_list*, as on Windows.
DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId,
                     LPWSTR buffer, DWORD size, va_list* arguments);
DWORD FormatMessageCountedW(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId,
                            LPWSTR buffer, DWORD size, va_list* arguments, DWORD argumentCount);
DWORD FormatMessageArrayW(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId,
                          LPWSTR buffer, DWORD size, const uintptr_t* arguments,
                          DWORD argumentCount);
