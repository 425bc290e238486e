/*
 * Formats message texts with their inserts through FormatMessageArrayW. Everything ends in
 * nFormatMessageToBuffer; the functions taking a number first fetch the format with
 * bGetMessageString, and those filling a string copy the system's buffer and free it.
 */
#include "frame/messages/message_format.h"

#include "frame/messages/message_text.h"
#include "frame/text/xstring.h"
#include "platform/core/local_memory.h"
#include "platform/text/format_message.h"

namespace frame {

int32_t nFormatMessageToBuffer(const char16_t* format, char16_t** out,
                               const MessageInserts& inserts) {
    *out = nullptr;
    if (!format) return 0;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system stores a pointer through this argument, hence
    // the cast of `out` itself.
    return int32_t(FormatMessageArrayW(FORMAT_MESSAGE_FROM_STRING | FORMAT_MESSAGE_ALLOCATE_BUFFER,
                                       format, 0, 0, reinterpret_cast<LPWSTR>(out), 0,
                                       inserts.Values(), inserts.Count()));
}

int32_t nFormatMessageText(const char16_t* format, CXString& out, const MessageInserts& inserts) {
    char16_t* buffer = nullptr;
    const int32_t length = nFormatMessageToBuffer(format, &buffer, inserts);
    if (length > 0 && buffer) out.AssignN(buffer, length);
    else out.Empty();
    if (buffer) LocalFree(buffer);
    return length > 0 ? length : 0;
}

int32_t bFormatMessageIdList(uint32_t number, CXString& out, const MessageInserts& inserts) {
    CXString text;
    if (!bGetMessageString(number, text)) {
        out.Empty();
        return 0;
    }
    // A text that formats to nothing answers 0, the same as a number without text.
    return nFormatMessageText(text.GetText(), out, inserts) > 0;
}

int32_t nFormatMessageIdArgs(uint32_t number, char16_t** out, const MessageInserts& inserts) {
    *out = nullptr;
    CXString text;
    if (!bGetMessageString(number, text)) return 0;
    return nFormatMessageToBuffer(text.GetText(), out, inserts);
}

}  // namespace frame
