// The allocator of VM strings and byte buffers: the component's default one
// or one the VM installs (GeneralParam 2008). Called by slot.
// Other names: the string allocator.
#pragma once
#include <cstdint>

#include "abi/block_pool.h"

namespace cabi {

// Codes the allocating operations answer.
constexpr uint32_t kBlockOk = 0;
constexpr uint32_t kBlockNoMemory = 100;

class ComponentAllocator : public CXBlockPool {
public:
    virtual uint32_t QueryOne() = 0;
    // `handle` is the 8-byte handle location, at any address.
    virtual uint32_t AllocateBlock(void* handle, uint32_t size) = 0;
    virtual uint32_t ReallocateBlock(void* handle, uint32_t newSize) = 0;
    // The block's last reference is gone.
    virtual void ReleaseBlock(void* data) = 0;
    // The whole block, header included, back to the heap.
    virtual void FreeBlockMemory(void* data) = 0;
};

}  // namespace cabi
