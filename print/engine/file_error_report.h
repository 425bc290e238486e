// The report a failed file operation makes in an error object: severity 3,
// this component's module information, the system error with its text,
// the handle line for stream operations, the operation's message with its
// inserts and the file's name as item 1 (EIT_SRCFILE).
#pragma once
#include <cstdint>

#include "frame/messages/message_format.h"

class CXError;

namespace print {

constexpr uint32_t kItemSourceFile = 1;

struct FileFailure {
    uint32_t message;        // 0: no message
    uint32_t systemError;
    const char16_t* name;    // the item's text; null leaves the item out
    const void* const* handle;  // null: no handle line
};

void ReportFileError(CXError& error, const FileFailure& failure, const frame::MessageInserts& inserts);

// Clears an error object that may be null (status 1).
void ClearFileError(CXError* error);

}  // namespace print
