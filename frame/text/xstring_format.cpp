/*
 * Formatted text is produced in two ways: printf-style directly into the string's own buffer, and
 * message inserts through a buffer the system allocates and AssignN copies. Format and FromFormat
 * only wrap FormatV. When a message or a temporary name cannot be made, the string keeps its old
 * text, while a failed printf-style measurement empties it.
 */
#include "frame/text/xstring.h"

#include "platform/core/local_memory.h"
#include "platform/files/file_api.h"
#include "platform/text/format_message.h"
#include "platform/text/format_print.h"

// The formatter is bounded: the length is measured first, then the text is
// written into a buffer of exactly that size.
void CXString::FormatV(const char16_t* format, va_list args) {
    va_list measure;
    // Measuring uses up its argument list, so it works on a copy and args stays fresh for the
    // second pass.
    va_copy(measure, args);
    const int length = _vscwprintf(format, measure);
    va_end(measure);
    if (length < 0) return Empty();
    Resize(length);
    _vsnwprintf(pszText, size_t(length) + 1, format, args);
    pszText[length] = 0;
}

void CXString::Format(const char16_t* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

CXString CXString::FromFormat(const char16_t* format, ...) {
    CXString result;
    va_list args;
    va_start(args, format);
    result.FormatV(format, args);
    va_end(args);
    return result;
}

int32_t CXString::FormatMessageArray(const char16_t* format, const uintptr_t* inserts,
                                     uint32_t count) {
    char16_t* buffer = nullptr;
    // With the allocate flag the system expects the address of a pointer in place of a buffer,
    // hence the cast.
    const DWORD length =
        FormatMessageArrayW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER, format, 0,
                            0, reinterpret_cast<LPWSTR>(&buffer), 0, inserts, count);
    if (length > 0 && buffer) AssignN(buffer, int32_t(length));
    if (buffer) LocalFree(buffer);
    return int32_t(length);
}

int32_t CXString::MakeTempFileName(const char16_t* prefix) {
    char16_t folder[MAX_PATH];
    char16_t path[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, folder);
    if (length == 0 || length >= MAX_PATH) return 0;
    // A unique number of 0 makes the system choose an unused name and create the file, so removing
    // it falls to the caller.
    if (GetTempFileNameW(folder, prefix, 0, path) == 0) return 0;
    Assign(path);
    return 1;
}
