// The compiler's own French message texts, a plain block stored in the
// library (layout in build_message_block.py), and the lookups the rest of
// the compiler uses: the VM's message callback first, then the block.
#pragma once
#include <cstdint>

class CXString;

namespace compiler {

extern const uint32_t kMessageRecordCount;
extern const uint16_t kMessageLengths[];
extern const uint8_t kMessageRecords[];
extern const uint32_t kMessageRecordBytes;

inline constexpr uint32_t kStartMarkerId = 0;
inline constexpr uint32_t kStopMarkerId = 65024;

// The record (its two id bytes, then the zero-terminated code page 1252
// text) of the id's low 16 bits, or null.
const uint8_t* LookupMessageText(uint32_t id);
// UTF-16 characters written including the terminator (at most `size`), or
// 0 when the id is unknown.
int32_t CopyMessageTextW(uint32_t id, char16_t* buffer, int32_t size);
// 1 with the text in `out`, or 0 with `out` unchanged.
int32_t sGetMessageText(uint32_t id, CXString& out);

}  // namespace compiler

namespace frame {
struct MessageSource;
}

namespace compiler {
// The lookups the frame forwards to (the component descriptor's messageSource).
extern const frame::MessageSource kCompilerMessageSource;
}  // namespace compiler
