// A VM block: the 24-byte header (abi/vm_block_header.h), then `capacity`
// data bytes, two zero bytes at capacity and capacity + 1, two spare bytes.
// A handle is the data pointer, stored at any address, so it is copied
// byte by byte.
#pragma once
#include <cstdint>
#include <cstring>

#include "abi/component_allocator.h"
#include "abi/vm_block_header.h"

namespace frame {

// Heap bytes of a block beyond its capacity: the header and four trailing bytes.
constexpr uint32_t kBlockOverhead = sizeof(cabi::VMBlockHeader) + 4;

inline cabi::VMBlockHeader* HeaderOf(void* data) {
    return reinterpret_cast<cabi::VMBlockHeader*>(static_cast<uint8_t*>(data) - sizeof(cabi::VMBlockHeader));
}
inline void* DataOf(cabi::VMBlockHeader* header) { return header + 1; }

inline cabi::ComponentAllocator* OwnerOf(void* data) {
    return static_cast<cabi::ComponentAllocator*>(HeaderOf(data)->allocator);
}

inline void* LoadHandle(const void* location) {
    void* data;
    std::memcpy(&data, location, sizeof data);
    return data;
}
inline void StoreHandle(void* location, void* data) { std::memcpy(location, &data, sizeof data); }

// Zero bytes at data offsets capacity and capacity + 1.
inline void TerminateBlock(void* data) {
    auto* bytes = static_cast<uint8_t*>(data);
    uint32_t capacity = HeaderOf(data)->capacity;
    bytes[capacity] = 0;
    bytes[capacity + 1] = 0;
}

}  // namespace frame
