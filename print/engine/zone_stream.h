// The chunk stream of a zone text measured as RTF: chunks of at most 255
// characters, each after its length as a 32-bit little-endian integer (the
// chunk's code page 1252 bytes), the last followed by -1.
#pragma once
#include <cstdint>

class CXMemoryStream;

namespace print {

constexpr int32_t kZoneChunkCharacters = 255;

void WriteZoneChunks(const char16_t* text, int32_t length, CXMemoryStream& stream);

}  // namespace print
