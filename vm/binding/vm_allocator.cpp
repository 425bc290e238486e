#include "vm/binding/vm_allocator.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "abi/vm_block_header.h"
#include "platform/system/threads.h"

namespace vm {
namespace {

constexpr uint32_t kSmall = 104;
constexpr uint32_t kLarge = 1000;
constexpr uint64_t kOverhead = sizeof(cabi::VMBlockHeader) + 4;
constexpr uint64_t kLargest = 0xFFFFFFFFull - kOverhead;

std::atomic<int64_t> gLiveBlocks{0};
std::atomic<int64_t> gHeapAllocations{0};
uint32_t gThreadMode = 1;

cabi::VMBlockHeader* Header(void* data) { return static_cast<cabi::VMBlockHeader*>(data) - 1; }

void* LoadHandle(const void* location) {
    void* data;
    std::memcpy(&data, location, sizeof data);
    return data;
}
void StoreHandle(void* location, void* data) { std::memcpy(location, &data, sizeof data); }

// Sizes up to the pool sizes take them; larger ones get half as much again.
uint64_t CapacityFor(uint32_t size) {
    if (size <= kSmall) return kSmall;
    if (size <= kLarge) return kLarge;
    return uint64_t(size) + size / 2;
}

void Terminate(void* data) {
    auto* bytes = static_cast<uint8_t*>(data);
    uint32_t capacity = Header(data)->capacity;
    bytes[capacity] = 0;
    bytes[capacity + 1] = 0;
}

cabi::CXBlockPool* CurrentPool() {
    if (!gThreadMode) return nullptr;
    return static_cast<cabi::CXBlockPool*>(TlsGetValue(ThreadSlotIndex()));
}

}  // namespace

size_t ThreadBlockPool::Count(uint32_t capacity) const {
    return capacity == kSmall ? small_.count : capacity == kLarge ? large_.count : 0;
}

void* ThreadBlockPool::TakeBlock(uint32_t capacity) {
    List* list = capacity == kSmall ? &small_ : capacity == kLarge ? &large_ : nullptr;
    if (!list || list->count == 0) return nullptr;
    return list->blocks[--list->count];
}

uint32_t ThreadBlockPool::GiveBackBlock(void* data) {
    uint32_t capacity = Header(data)->capacity;
    List* list = capacity == kSmall ? &small_ : capacity == kLarge ? &large_ : nullptr;
    if (!list || list->count >= kLimit) return 0;
    list->blocks[list->count++] = data;
    return 1;
}

void ThreadBlockPool::FreePooledBlocks() {
    for (List* list : {&small_, &large_}) {
        while (list->count) {
            void* data = list->blocks[--list->count];
            static_cast<cabi::ComponentAllocator*>(Header(data)->allocator)->FreeBlockMemory(data);
        }
    }
}

void ThreadBlockPool::DeleteThis(uint32_t flags) {
    FreePooledBlocks();
    this->~ThreadBlockPool();
    if (flags & 1) ::operator delete(this);
}

uint32_t VMAllocator::AllocateBlock(void* handle, uint32_t size) {
    uint64_t capacity = CapacityFor(size);
    if (capacity > kLargest) return cabi::kBlockNoMemory;
    cabi::CXBlockPool* pool = CurrentPool();
    void* data = pool ? pool->TakeBlock(uint32_t(capacity)) : nullptr;
    if (!data) {
        auto* header = static_cast<cabi::VMBlockHeader*>(std::malloc(capacity + kOverhead));
        if (!header) return cabi::kBlockNoMemory;
        ++gLiveBlocks;
        ++gHeapAllocations;
        header->allocator = static_cast<cabi::ComponentAllocator*>(this);
        header->capacity = uint32_t(capacity);
        data = header + 1;
    }
    cabi::VMBlockHeader* header = Header(data);
    header->refCount = 1;
    header->flags = 0;
    header->length = 0;
    static_cast<uint8_t*>(data)[0] = 0;
    static_cast<uint8_t*>(data)[1] = 0;
    Terminate(data);
    StoreHandle(handle, data);
    return cabi::kBlockOk;
}

// A pooled block of the new capacity takes the whole old data area that
// fits; otherwise the block is resized on the heap.
uint32_t VMAllocator::ReallocateBlock(void* handle, uint32_t newSize) {
    void* data = LoadHandle(handle);
    uint64_t capacity = CapacityFor(newSize);
    if (capacity > kLargest) return cabi::kBlockNoMemory;
    cabi::CXBlockPool* pool = CurrentPool();
    if (void* pooled = pool ? pool->TakeBlock(uint32_t(capacity)) : nullptr) {
        cabi::VMBlockHeader* old = Header(data);
        cabi::VMBlockHeader* header = Header(pooled);
        std::memcpy(pooled, data, std::min<uint64_t>(old->capacity, capacity));
        header->refCount = 1;
        header->flags = old->flags;
        header->length = old->length;
        ReleaseBlock(data);
        Terminate(pooled);
        StoreHandle(handle, pooled);
        return cabi::kBlockOk;
    }
    auto* header = static_cast<cabi::VMBlockHeader*>(std::realloc(Header(data), capacity + kOverhead));
    if (!header) return cabi::kBlockNoMemory;
    header->capacity = uint32_t(capacity);
    data = header + 1;
    Terminate(data);
    StoreHandle(handle, data);
    return cabi::kBlockOk;
}

void VMAllocator::ReleaseBlock(void* data) {
    cabi::CXBlockPool* pool = CurrentPool();
    if (pool && pool->GiveBackBlock(data)) return;
    static_cast<cabi::ComponentAllocator*>(Header(data)->allocator)->FreeBlockMemory(data);
}

void VMAllocator::FreeBlockMemory(void* data) {
    --gLiveBlocks;
    std::free(Header(data));
}

int64_t VMAllocator::LiveHeapBlocks() const { return gLiveBlocks.load(); }
int64_t VMAllocator::HeapAllocations() const { return gHeapAllocations.load(); }

VMAllocator& TheVMAllocator() {
    static VMAllocator allocator;
    return allocator;
}

uint32_t ThreadSlotIndex() {
    static const uint32_t slot = TlsAlloc();
    return slot;
}

uint32_t* ThreadModeFlag() { return &gThreadMode; }

cabi::CXBlockPool* AttachThreadPool() {
    if (auto* pool = static_cast<cabi::CXBlockPool*>(TlsGetValue(ThreadSlotIndex()))) return pool;
    auto* pool = new ThreadBlockPool();
    TlsSetValue(ThreadSlotIndex(), static_cast<cabi::CXBlockPool*>(pool));
    return pool;
}

void DetachThreadPool() {
    auto* pool = static_cast<cabi::CXBlockPool*>(TlsGetValue(ThreadSlotIndex()));
    TlsSetValue(ThreadSlotIndex(), nullptr);
    if (pool) pool->DeleteThis(1);
}

}  // namespace vm
