#include "frame/memory/script_buffer.h"

#include <algorithm>
#include <cstring>

namespace frame {

CXScriptBuffer::CXScriptBuffer(const void* bytes, uint32_t count) { SetBytes(bytes, count); }

void CXScriptBuffer::Assign(const CXScriptBuffer& other, uint32_t count) {
    AssignShared(other);
    if (count == 0) {
        Release();
        return;
    }
    Truncate(count);
}

uint32_t CXScriptBuffer::SetBytes(const void* bytes, uint32_t count) {
    return SetUnits(static_cast<const uint8_t*>(bytes), count);
}

uint32_t CXScriptBuffer::AppendBytes(const void* bytes, uint32_t count) {
    return AppendUnits(static_cast<const uint8_t*>(bytes), count);
}

uint32_t CXScriptBuffer::AppendWithSeparator(const void* separator, uint32_t separatorCount, const void* piece,
                                             uint32_t pieceCount, bool noSeparatorWhenEmpty) {
    return AppendSeparated(static_cast<const uint8_t*>(separator), separatorCount, static_cast<const uint8_t*>(piece),
                           pieceCount, noSeparatorWhenEmpty, false);
}

uint32_t CXScriptBuffer::Truncate(uint32_t n) {
    uint32_t length = Length();
    if (n > length || !Data()) return length;
    Cut(n);
    return Length();
}

uint32_t CXScriptBuffer::Reserve(uint32_t n) {
    if (n >= kScriptLengthLimit) return kScriptTooLong;
    if (!Data()) return n ? AllocateUnits(n) : kScriptOk;
    // Never below the content, and never in place while shared.
    uint32_t code = MakePrivate(Length());
    if (code != kScriptOk) return code;
    return Resize(std::max(n, Length()));
}

void CXScriptBuffer::SetLength(uint32_t n) { SetLengthWithin(n); }

uint32_t CXScriptBuffer::CopyBytes(const void* source, uint32_t count, uint32_t offset) {
    return CopyUnits(static_cast<const uint8_t*>(source), count, offset);
}

uint32_t CXScriptBuffer::MidInto(CXScriptBuffer& target, uint32_t start, uint32_t count) const {
    return MidUnits(target, start, count);
}

CXScriptBuffer CXScriptBuffer::Mid(uint32_t start, uint32_t count) const {
    CXScriptBuffer result;
    if (MidInto(result, start, count) != kScriptOk) result.Release();
    return result;
}

int32_t CXScriptBuffer::FindBytes(const void* bytes, uint32_t count, uint32_t from) const {
    return FindUnits(static_cast<const uint8_t*>(bytes), count, from);
}

}  // namespace frame
