// CodeBuffer: a growable little-endian byte buffer into which the compiler
// writes its code blocks, counted by references.
//
// Appends answer 1, or 0 when the buffer cannot grow. A failed growth is
// remembered (GrowthFailed) until the buffer is emptied, so that a block
// with lost bytes is never handed out as a success.
#pragma once
#include <cstddef>
#include <cstdint>

#include "frame/support/little_endian.h"

namespace compiler {

class CodeBuffer {
public:
    // Null when the first allocation fails.
    static CodeBuffer* Create(uint32_t capacity, bool growable);
    CodeBuffer(const CodeBuffer&) = delete;
    CodeBuffer& operator=(const CodeBuffer&) = delete;

    void AddRef() { ++refs_; }
    // Frees the buffer at 0.
    void Release();

    uint8_t* Data() const { return data_; }
    uint32_t Used() const { return used_; }
    uint32_t Capacity() const { return capacity_; }
    bool Growable() const { return growable_; }
    bool GrowthFailed() const { return failed_; }
    // Changes whenever the bytes start anew (the buffer made or emptied), and
    // is never the same for two buffers: what was read of the old bytes is stale.
    uint64_t Stamp() const { return stamp_; }
    // Used size 0, capacity kept.
    void Empty();

    // Room for n more bytes: at once when used + n stays below the capacity.
    int32_t Reserve(uint32_t n);
    // Doubles the capacity until it is at least `needed`.
    int32_t Grow(uint32_t needed);
    // Address of n reserved bytes after advancing the used size; null when
    // the buffer cannot grow (the size then stays).
    uint8_t* ReserveSpace(uint32_t n) {
        if (uint64_t(used_) + n >= capacity_ && !Reserve(n)) return nullptr;
        uint8_t* at = data_ + used_;
        used_ += n;
        return at;
    }
    // The offset of n reserved 32-bit slots, or -1.
    int64_t ReserveSlots(uint32_t n);
    uint8_t* CurrentEnd() const { return data_ + used_; }
    void Advance(uint32_t n) { used_ += n; }

    // Write value at offset, 32 bits or 16: nothing unless those bytes are
    // all within the used ones (a placeholder lost to a failed growth is not).
    void PatchAt(uint32_t offset, uint32_t value) {
        if (uint64_t(offset) + 4 <= used_) frame::WriteLe32(data_ + offset, value);
    }
    void PatchU16At(uint32_t offset, uint32_t value) {
        if (uint64_t(offset) + 2 <= used_) frame::WriteLe16(data_ + offset, uint16_t(value));
    }
    uint32_t ReadAt(uint32_t offset) const {
        return uint64_t(offset) + 4 <= used_ ? frame::ReadLe32(data_ + offset) : 0;
    }

private:
    CodeBuffer() = default;
    ~CodeBuffer();

    uint8_t* data_ = nullptr;
    uint32_t used_ = 0;
    uint32_t capacity_ = 0;
    bool growable_ = false;
    bool failed_ = false;
    int32_t refs_ = 1;
    uint64_t stamp_ = 0;
};

// The low `width` bytes of the value, lowest first. Inline: the code
// generators write most of a block a few bytes at a time.
inline int32_t EmitLittleEndian(CodeBuffer& buffer, uint64_t value, uint32_t width) {
    uint8_t* at = buffer.ReserveSpace(width);
    if (!at) return 0;
    for (uint32_t i = 0; i < width; ++i) at[i] = uint8_t(value >> (8 * i));
    return 1;
}
inline int32_t EmitU8(CodeBuffer& buffer, uint32_t value) { return EmitLittleEndian(buffer, value, 1); }
inline int32_t EmitU16(CodeBuffer& buffer, uint32_t value) { return EmitLittleEndian(buffer, value, 2); }
inline int32_t EmitU32(CodeBuffer& buffer, uint32_t value) { return EmitLittleEndian(buffer, value, 4); }
// A 64-bit value is written low word first.
inline int32_t EmitU32Pair(CodeBuffer& buffer, uint32_t low, uint32_t high) {
    return EmitLittleEndian(buffer, uint64_t(high) << 32 | low, 8);
}
int32_t EmitBytes(CodeBuffer& buffer, const void* bytes, uint32_t count);
int32_t AppendBuffer(CodeBuffer& buffer, const CodeBuffer& other);

// Slot i of the 32-bit slot table at tableOffset.
void PatchSlotDistance(CodeBuffer& buffer, uint32_t tableOffset, uint32_t i);
void PatchSlot(CodeBuffer& buffer, uint32_t tableOffset, uint32_t i, uint32_t value);
// Writes value at base + the offset the holder keeps.
void PatchU32(CodeBuffer& buffer, const uint32_t& offsetHolder, uint32_t base, uint32_t value);

}  // namespace compiler
