#include "frame/memory/component_allocator.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "frame/memory/allocator_settings.h"
#include "frame/memory/block_header.h"
#include "frame/memory/block_heap.h"
#include "platform/system/threads.h"

namespace frame {
namespace {

// A listed block keeps the next block in its allocator field, so its owner
// moves to the first data bytes while it waits.
void* OwnerStash(void* data) { return LoadHandle(data); }

void PushFree(void** head, void* data) {
    StoreHandle(data, HeaderOf(data)->allocator);
    HeaderOf(data)->allocator = *head;
    *head = data;
}

void* PopFree(void** head) {
    void* data = *head;
    *head = HeaderOf(data)->allocator;
    HeaderOf(data)->allocator = OwnerStash(data);
    return data;
}

void Initialise(void* data) {
    cabi::VMBlockHeader* header = HeaderOf(data);
    header->refCount = 1;
    header->flags = 0;
    header->length = 0;
    static_cast<uint8_t*>(data)[0] = 0;
    static_cast<uint8_t*>(data)[1] = 0;
    TerminateBlock(data);
}

constexpr uint64_t kLargestCapacity = 0xFFFFFFFFull - kBlockOverhead;

uint32_t gThreadSlot = 0;
const uint32_t* gThreadModeFlag = nullptr;

}  // namespace

// Here, beside the allocator, so that every allocation inlines it.
cabi::CXBlockPool* PoolInUse(cabi::CXBlockPool* self) {
    if (!gThreadModeFlag) return nullptr;
    if (*gThreadModeFlag) return static_cast<cabi::CXBlockPool*>(TlsGetValue(gThreadSlot));
    return self;
}

void SetThreadSlotIndex(uint32_t index) { gThreadSlot = index; }
void SetThreadModeFlag(const uint32_t* flag) { gThreadModeFlag = flag; }

uint64_t GrowCapacity(uint32_t request, uint32_t capacity) {
    uint32_t d = request - capacity;
    if (d < capacity / 10) return uint64_t(capacity) + capacity / 5;
    if (d < capacity / 5) return uint64_t(capacity) + capacity / 2;
    if (d < capacity / 2) return uint64_t(capacity) * 2;
    return uint64_t(request) * 2;
}

uint64_t BlockCapacityFor(uint32_t request, uint32_t current) {
    if (request <= kSmallBlock) return kSmallBlock;
    if (request <= kLargeBlock) return kLargeBlock;
    return GrowCapacity(request, current);
}

ComponentAllocatorBase::ComponentAllocatorBase(const char* name, uint32_t listLimit)
    : name_(name), listLimit_(listLimit) {}

void** ComponentAllocatorBase::ListFor(uint32_t capacity, uint32_t** count) {
    if (capacity == kSmallBlock) {
        *count = &smallCount_;
        return &smallHead_;
    }
    if (capacity == kLargeBlock) {
        *count = &largeCount_;
        return &largeHead_;
    }
    return nullptr;
}

uint32_t ComponentAllocatorBase::ListCount(uint32_t capacity) const {
    if (capacity == kSmallBlock) return smallCount_;
    if (capacity == kLargeBlock) return largeCount_;
    return 0;
}

void* ComponentAllocatorBase::TakeBlock(uint32_t capacity) {
    uint32_t* count;
    void** head = ListFor(capacity, &count);
    if (!head || !*head) return nullptr;
    --*count;
    return PopFree(head);
}

uint32_t ComponentAllocatorBase::GiveBackBlock(void* data) {
    uint32_t* count;
    void** head = ListFor(HeaderOf(data)->capacity, &count);
    if (!head || *count >= listLimit_) return 0;
    PushFree(head, data);
    ++*count;
    return 1;
}

void ComponentAllocatorBase::FreePooledBlocks() {
    for (void** head : {&smallHead_, &largeHead_}) {
        while (*head) {
            void* data = PopFree(head);
            OwnerOf(data)->FreeBlockMemory(data);
        }
    }
    smallCount_ = 0;
    largeCount_ = 0;
}

void ComponentAllocatorBase::DeleteThis(uint32_t flags) {
    FreePooledBlocks();
    this->~ComponentAllocatorBase();
    if (flags & 1) ::operator delete(this);
}

uint32_t ComponentAllocatorBase::QueryOne() { return 1; }

cabi::CXBlockPool* ComponentAllocatorBase::PoolInUse() { return frame::PoolInUse(this); }

uint32_t ComponentAllocatorBase::AllocateBlock(void* handle, uint32_t size) {
    uint64_t capacity = BlockCapacityFor(size, 0);
    if (capacity > kLargestCapacity) return cabi::kBlockNoMemory;
    cabi::CXBlockPool* pool = PoolInUse();
    void* data = pool ? pool->TakeBlock(uint32_t(capacity)) : nullptr;
    if (!data) {
        auto* header = static_cast<cabi::VMBlockHeader*>(HeapAllocate(capacity + kBlockOverhead));
        if (!header) return cabi::kBlockNoMemory;
        liveBlocks_.fetch_add(1, std::memory_order_relaxed);
        header->allocator = static_cast<cabi::ComponentAllocator*>(this);
        header->capacity = uint32_t(capacity);
        data = DataOf(header);
    }
    Initialise(data);
    StoreHandle(handle, data);
    return cabi::kBlockOk;
}

uint32_t ComponentAllocatorBase::ReallocateBlock(void* handle, uint32_t newSize) {
    void* old = LoadHandle(handle);
    cabi::VMBlockHeader* oldHeader = HeaderOf(old);
    uint64_t capacity = BlockCapacityFor(newSize, oldHeader->capacity);
    if (capacity > kLargestCapacity) return cabi::kBlockNoMemory;
    cabi::CXBlockPool* pool = PoolInUse();
    void* data = pool ? pool->TakeBlock(uint32_t(capacity)) : nullptr;
    if (data) {
        cabi::VMBlockHeader* header = HeaderOf(data);
        header->refCount = 1;
        header->flags = oldHeader->flags;
        header->length = oldHeader->length;
        // Never past either block: a smaller new block takes what fits.
        uint64_t bytes = std::min<uint64_t>({uint64_t(oldHeader->length) * 2, oldHeader->capacity, capacity});
        std::memcpy(data, old, bytes);
        ReleaseInto(pool, old);
    } else {
        auto* header = static_cast<cabi::VMBlockHeader*>(HeapResize(oldHeader, capacity + kBlockOverhead));
        if (!header) return cabi::kBlockNoMemory;
        header->capacity = uint32_t(capacity);
        data = DataOf(header);
    }
    TerminateBlock(data);
    StoreHandle(handle, data);
    return cabi::kBlockOk;
}

void ComponentAllocatorBase::ReleaseBlock(void* data) { ReleaseInto(PoolInUse(), data); }

void ComponentAllocatorBase::ReleaseInto(cabi::CXBlockPool* pool, void* data) {
    if (pool && pool->GiveBackBlock(data)) return;
    OwnerOf(data)->FreeBlockMemory(data);
}

void ComponentAllocatorBase::FreeBlockMemory(void* data) {
    liveBlocks_.fetch_sub(1, std::memory_order_relaxed);
    HeapFree(HeaderOf(data));
}

}  // namespace frame
