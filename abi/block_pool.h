// A pool of free VM string blocks. The VM hands one per thread through the
// thread slot; the component's allocator is one too. Called by slot.
#pragma once
#include <cstdint>

namespace cabi {

class CXBlockPool {
public:
    // A free block of exactly that capacity (104 or 1000), last in first out; null when none.
    virtual void* TakeBlock(uint32_t capacity) = 0;
    // 1 when the block was kept, 0 when the caller must free it.
    virtual uint32_t GiveBackBlock(void* data) = 0;
    // Every listed block goes to its owner's FreeBlockMemory.
    virtual void FreePooledBlocks() = 0;
    // Destructor; bit 0 frees the object.
    virtual void DeleteThis(uint32_t flags) = 0;
};

}  // namespace cabi
