// The chart component's French message texts, a plain block stored in the
// library (layout in build_message_block.py), and their lookup: the VM's
// message callback first, then the block.
#pragma once
#include <cstdint>

class CXString;

namespace frame {
struct MessageSource;
}

namespace chart {

extern const uint32_t kMessageRecordCount;
extern const uint16_t kMessageLengths[];
extern const uint8_t kMessageRecords[];
extern const uint32_t kMessageRecordBytes;

// The zero-terminated code page 1252 text of the id, or null.
const char* FindMessageText(uint32_t id);
// UTF-16 characters written, terminator included; 0, the buffer left as it
// was, when the id has no text or the buffer cannot hold it whole.
int32_t CopyMessageText(uint32_t id, char16_t* buffer, int32_t size);
// 1 with the text in `out`, else 0.
int32_t GetMessageString(uint32_t id, CXString& out);

// The lookups the frame forwards to (the component descriptor's messageSource).
extern const frame::MessageSource kChartMessageSource;

}  // namespace chart
