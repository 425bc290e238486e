// The component's own allocator of VM blocks: free lists of 104-byte and
// 1000-byte blocks (the limit per list comes from the descriptor), a growth
// rule that reserves room ahead, and the per-thread pools the VM hands over.
#pragma once
#include <atomic>
#include <cstdint>

#include "abi/component_allocator.h"

namespace frame {

constexpr uint32_t kSmallBlock = 104;
constexpr uint32_t kLargeBlock = 1000;

// The capacity in bytes for a request, growing from `current` (0 for a new
// block). Above 32 bits means no block can hold it.
uint64_t BlockCapacityFor(uint32_t request, uint32_t current);
uint64_t GrowCapacity(uint32_t request, uint32_t capacity);

class ComponentAllocatorBase final : public cabi::ComponentAllocator {
public:
    ComponentAllocatorBase(const char* name, uint32_t listLimit);

    void* TakeBlock(uint32_t capacity) override;
    uint32_t GiveBackBlock(void* data) override;
    void FreePooledBlocks() override;
    void DeleteThis(uint32_t flags) override;
    uint32_t QueryOne() override;
    uint32_t AllocateBlock(void* handle, uint32_t size) override;
    uint32_t ReallocateBlock(void* handle, uint32_t newSize) override;
    void ReleaseBlock(void* data) override;
    void FreeBlockMemory(void* data) override;

    const char* Name() const { return name_; }
    uint32_t ListCount(uint32_t capacity) const;
    // Heap blocks naming this allocator as their owner, listed ones included.
    int64_t LiveBlocks() const { return liveBlocks_.load(std::memory_order_relaxed); }

private:
    ~ComponentAllocatorBase() = default;
    cabi::CXBlockPool* PoolInUse();
    void ReleaseInto(cabi::CXBlockPool* pool, void* data);
    void** ListFor(uint32_t capacity, uint32_t** count);

    void* smallHead_ = nullptr;
    void* largeHead_ = nullptr;
    uint32_t smallCount_ = 0;
    uint32_t largeCount_ = 0;
    const char* name_;
    uint32_t listLimit_;
    std::atomic<int64_t> liveBlocks_{0};
};

}  // namespace frame
