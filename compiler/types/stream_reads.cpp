#include "compiler/types/stream_reads.h"

#include "frame/streams/memory_stream.h"

namespace compiler {
namespace {

bool Remains(CXMemoryStream& stream, uint32_t n) {
    stream.PrepareRead(n);
    return stream.GetPosition() <= stream.GetLength() && stream.GetLength() - stream.GetPosition() >= n;
}

}  // namespace

bool ReadByteChecked(CXMemoryStream& stream, uint8_t& out) {
    if (!Remains(stream, 1)) return false;
    out = stream.ReadByte();
    return true;
}

bool ReadUInt16Checked(CXMemoryStream& stream, uint16_t& out) {
    if (!Remains(stream, 2)) return false;
    out = stream.ReadUInt16();
    return true;
}

bool ReadUInt32Checked(CXMemoryStream& stream, uint32_t& out) {
    if (!Remains(stream, 4)) return false;
    out = stream.ReadUInt32();
    return true;
}

bool ReadNameChecked(CXMemoryStream& stream, std::u16string& out) {
    const char16_t* name = stream.ReadWideString();
    if (!name) return false;
    out = name;
    return true;
}

bool OpenBlockChecked(CXMemoryStream& stream, uint32_t& end) {
    const uint32_t start = stream.GetPosition();
    uint32_t length = 0;
    if (!ReadUInt32Checked(stream, length) || length < 4) return false;
    if (length > stream.GetLength() - start) return false;
    end = start + length;
    return true;
}

void CloseBlock(CXMemoryStream& stream, uint32_t end) { stream.CloseLengthBlock(end); }

}  // namespace compiler
