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
    auto* sep = static_cast<const uint8_t*>(separator);
    auto* bytes = static_cast<const uint8_t*>(piece);
    if (!sep) separatorCount = 0;
    if (!bytes) pieceCount = 0;
    uint32_t length = Length();
    bool endsWithSeparator =
        separatorCount == 0 ||
        (length >= separatorCount && std::memcmp(Bytes() + length - separatorCount, sep, separatorCount) == 0);
    bool pieceStartsWithSeparator = pieceCount >= separatorCount && std::memcmp(bytes, sep, separatorCount) == 0;
    bool pieceAlone = (IsEmpty() && noSeparatorWhenEmpty) || endsWithSeparator || pieceCount == 0 ||
                      pieceStartsWithSeparator;
    if (!pieceAlone) {
        uint32_t code = AppendBytes(sep, separatorCount);
        if (code != kScriptOk) return code;
    }
    return AppendBytes(bytes, pieceCount);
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

void CXScriptBuffer::SetLength(uint32_t n) {
    if (!Data()) return;
    SetLengthRaw(std::min(n, Capacity()));
}

uint32_t CXScriptBuffer::CopyBytes(const void* source, uint32_t count, uint32_t offset) {
    if (uint64_t(offset) + count >= kScriptLengthLimit) return kScriptTooLong;
    uint32_t code = MakePrivate(offset + count);
    if (code != kScriptOk || !Data()) return code;
    std::memmove(Mutable() + offset, source, count);
    SetLengthRaw(offset + count);
    return kScriptOk;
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
