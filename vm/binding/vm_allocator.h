// The VM's own allocator of VM string blocks (installed in components with
// GeneralParam 2008) and the per-thread pools of free blocks it hands out
// through a thread slot (GeneralParam 2005 and 2006).
#pragma once
#include <cstddef>
#include <cstdint>

#include "abi/component_allocator.h"

namespace vm {

// A thread's pool: free blocks of 104 and 1000 bytes, last in first out,
// at most kLimit of each.
class ThreadBlockPool final : public cabi::CXBlockPool {
public:
    static constexpr uint32_t kLimit = 64;

    void* TakeBlock(uint32_t capacity) override;
    uint32_t GiveBackBlock(void* data) override;
    void FreePooledBlocks() override;
    void DeleteThis(uint32_t flags) override;

    size_t Count(uint32_t capacity) const;

private:
    struct List {
        void* blocks[kLimit];
        uint32_t count = 0;
    };
    List small_;
    List large_;
};

class VMAllocator final : public cabi::ComponentAllocator {
public:
    void* TakeBlock(uint32_t capacity) override { return nullptr; }
    uint32_t GiveBackBlock(void* data) override { return 0; }
    void FreePooledBlocks() override {}
    void DeleteThis(uint32_t flags) override {}
    uint32_t QueryOne() override { return 1; }
    uint32_t AllocateBlock(void* handle, uint32_t size) override;
    uint32_t ReallocateBlock(void* handle, uint32_t newSize) override;
    void ReleaseBlock(void* data) override;
    void FreeBlockMemory(void* data) override;

    // Blocks taken from the heap and not yet returned to it, and all the
    // heap allocations so far.
    int64_t LiveHeapBlocks() const;
    int64_t HeapAllocations() const;
};

// The VM's allocator, thread slot and thread-mode flag word, as handed to
// components.
VMAllocator& TheVMAllocator();
uint32_t ThreadSlotIndex();
uint32_t* ThreadModeFlag();

// A VM thread's pool: made on first use by the calling thread, freed (with
// its blocks) when the thread ends its work.
cabi::CXBlockPool* AttachThreadPool();
void DetachThreadPool();

}  // namespace vm
