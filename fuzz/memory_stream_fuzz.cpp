// Feeds arbitrary bytes to a compressed (and, by the first byte, keyed)
// memory stream as its stored form, then reads it with every reader.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "frame/streams/memory_stream.h"
#include "frame/text/xstring.h"

// Writes the input after its first byte into the stream as already encoded data, rewinds, and lets
// the decoded bytes themselves choose which reader runs next. Bits 0 and 1 of the first byte set
// up the stream before anything is written.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 1 << 20)
        return 0;
    CXMemoryStream stream(data[0] & 1, 1, 0, 64, static_cast<const char16_t*>(nullptr));
    stream.SetWideTexts(data[0] & 2);
    stream.WriteEncoded(data + 1, uint32_t(size - 1));
    stream.Seek(0, 0);
    CXString text;
    char16_t into[8];
    // The cap of 64 rounds ends the loop even when reads stop moving the position forward.
    for (int round = 0; round < 64 && stream.GetPosition() < stream.GetLength(); ++round) {
        switch (stream.ReadByte() % 8) {
        case 0: stream.ReadUInt32(); break;
        case 1: stream.ReadUInt64(); break;
        case 2: stream.ReadString(text); break;
        case 3: std::free(stream.ReadStringAlloc()); break;
        case 4: stream.ReadStringInto(into, 8, -1); break;
        case 5: stream.ReadWideString(); break;
        case 6: {
            uint32_t length = 0;
            // The inner call runs first, and its result is what the close call needs to end the
            // same block.
            stream.CloseLengthBlock(stream.OpenLengthBlock(&length));
            break;
        }
        default: {
            CXMemoryStream inner;
            stream.ReadStream(inner);
        }
        }
    }
    return 0;
}
