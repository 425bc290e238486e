#include "print/engine/zone_stream.h"

#include <algorithm>

#include "frame/streams/memory_stream.h"
#include "platform/text/code_page_1252.h"

namespace print {
void WriteZoneChunks(const char16_t* text, int32_t length, CXMemoryStream& stream) {
    for (int32_t at = 0; text && at < length; at += kZoneChunkCharacters) {
        const int32_t count = std::min(kZoneChunkCharacters, length - at);
        stream.WriteUInt32(uint32_t(count));
        for (int32_t i = 0; i < count; ++i) {
            const int byte = UnicodeToCp1252(text[at + i]);
            stream.WriteByte(uint8_t(byte < 0 ? '?' : byte));
        }
    }
    stream.WriteUInt32(0xFFFFFFFFu);
}

}  // namespace print
