#include "vm/values/vm_blocks.h"

#include <cstring>

#include "abi/component_allocator.h"
#include "abi/vm_block_header.h"
#include "vm/binding/vm_allocator.h"

namespace vm::values {
namespace {

cabi::VMBlockHeader* Header(void* data) { return static_cast<cabi::VMBlockHeader*>(data) - 1; }

void* NewBlock(const void* units, uint32_t bytes, uint32_t terminator, uint32_t length) {
    if (bytes == 0) return nullptr;
    uint8_t handle[8] = {};
    if (TheVMAllocator().AllocateBlock(handle, bytes + terminator) != cabi::kBlockOk) return nullptr;
    void* data = LoadHandle(handle);
    std::memcpy(data, units, bytes);
    std::memset(static_cast<uint8_t*>(data) + bytes, 0, terminator);
    Header(data)->length = length;
    return data;
}

}  // namespace

void* LoadHandle(const void* payload) {
    void* data = nullptr;
    std::memcpy(&data, payload, sizeof(data));
    return data;
}

void StoreHandle(void* payload, void* data) { std::memcpy(payload, &data, sizeof(data)); }

std::u16string StringOf(const void* payload) {
    auto* data = static_cast<const char16_t*>(LoadHandle(payload));
    if (!data) return {};
    return std::u16string(data, Header(const_cast<char16_t*>(data))->length);
}

std::vector<uint8_t> BytesOf(const void* payload) {
    auto* data = static_cast<const uint8_t*>(LoadHandle(payload));
    if (!data) return {};
    return std::vector<uint8_t>(data, data + Header(const_cast<uint8_t*>(data))->length);
}

void* NewString(const std::u16string& text) {
    return NewBlock(text.data(), uint32_t(text.size() * 2), 2, uint32_t(text.size()));
}

void* NewBuffer(const std::vector<uint8_t>& bytes) { return NewBlock(bytes.data(), uint32_t(bytes.size()), 0, uint32_t(bytes.size()));
}

void ReleaseBlock(void* data) {
    if (!data) return;
    cabi::VMBlockHeader* header = Header(data);
    if (--header->refCount == 0) static_cast<cabi::ComponentAllocator*>(header->allocator)->ReleaseBlock(data);
}

}  // namespace vm::values
