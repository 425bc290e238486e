#include "compiler/codegen/code_buffer.h"

#include <atomic>
#include <cstring>
#include <new>

#include "frame/memory/block_heap.h"

namespace compiler {
namespace {

uint64_t NewStamp() {
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

CodeBuffer* CodeBuffer::Create(uint32_t capacity, bool growable) {
    auto* buffer = new (std::nothrow) CodeBuffer;
    if (!buffer) return nullptr;
    buffer->data_ = static_cast<uint8_t*>(frame::HeapAllocate(capacity ? capacity : 1));
    if (!buffer->data_) {
        delete buffer;
        return nullptr;
    }
    buffer->capacity_ = capacity;
    buffer->growable_ = growable;
    buffer->stamp_ = NewStamp();
    return buffer;
}

CodeBuffer::~CodeBuffer() { frame::HeapFree(data_); }

void CodeBuffer::Release() {
    if (--refs_ == 0) delete this;
}

void CodeBuffer::Empty() {
    used_ = 0;
    failed_ = false;
    stamp_ = NewStamp();
}

int32_t CodeBuffer::Reserve(uint32_t n) {
    if (uint64_t(used_) + n < capacity_) return 1;
    if (uint64_t(used_) + n > UINT32_MAX) {
        failed_ = true;
        return 0;
    }
    return Grow(used_ + n);
}

int32_t CodeBuffer::Grow(uint32_t needed) {
    if (!growable_) {
        failed_ = true;
        return 0;
    }
    uint64_t capacity = capacity_ ? capacity_ : 1;
    while (capacity < needed) capacity *= 2;
    if (capacity > UINT32_MAX) capacity = UINT32_MAX;
    auto* data = static_cast<uint8_t*>(frame::HeapResize(data_, size_t(capacity)));
    if (!data) {
        failed_ = true;
        return 0;
    }
    data_ = data;
    capacity_ = uint32_t(capacity);
    return 1;
}

int64_t CodeBuffer::ReserveSlots(uint32_t n) {
    const uint32_t offset = used_;
    uint8_t* at = ReserveSpace(n * 4);
    if (!at) return -1;
    std::memset(at, 0, size_t(n) * 4);
    return offset;
}

int32_t EmitBytes(CodeBuffer& buffer, const void* bytes, uint32_t count) {
    if (count == 0) return 1;
    uint8_t* at = buffer.ReserveSpace(count);
    if (!at) return 0;
    std::memcpy(at, bytes, count);
    return 1;
}

int32_t AppendBuffer(CodeBuffer& buffer, const CodeBuffer& other) {
    return EmitBytes(buffer, other.Data(), other.Used());
}

void PatchSlotDistance(CodeBuffer& buffer, uint32_t tableOffset, uint32_t i) {
    buffer.PatchAt(tableOffset + 4 * i, buffer.Used() - tableOffset);
}

void PatchSlot(CodeBuffer& buffer, uint32_t tableOffset, uint32_t i, uint32_t value) {
    buffer.PatchAt(tableOffset + 4 * i, value);
}

void PatchU32(CodeBuffer& buffer, const uint32_t& offsetHolder, uint32_t base, uint32_t value) {
    buffer.PatchAt(base + offsetHolder, value);
}

}  // namespace compiler
