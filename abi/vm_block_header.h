// A VM string or byte buffer: this header, then the data. A handle is the
// data pointer. A free block keeps its list link in `allocator`.
#pragma once
#include <cstdint>

namespace cabi {

struct VMBlockHeader {
    void* allocator;
    uint32_t flags;
    uint32_t refCount;
    uint32_t capacity;
    uint32_t length;
};

static_assert(sizeof(VMBlockHeader) == 24);

}  // namespace cabi
