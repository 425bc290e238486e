#include "compiler/front/block_pool.h"

#include "frame/memory/block_heap.h"

#if defined(__SANITIZE_ADDRESS__)
#define VERBIX_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VERBIX_POOL_BYPASS 1
#endif
#endif

namespace compiler {
namespace {

constexpr size_t kGrain = 8;
constexpr size_t kLargestBlock = 128;
// Chunks double from the first size to the largest: a small compile keeps
// little, a large one asks the heap seldom.
constexpr size_t kFirstChunk = 16 * 1024;
constexpr size_t kLargestChunk = 1024 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct alignas(16) Chunk {
    Chunk* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    char* bump = nullptr;
    char* end = nullptr;
    Chunk* chunks = nullptr;
    size_t live = 0;
    size_t nextChunk = kFirstChunk;
};

SizeClass gClasses[kLargestBlock / kGrain + 1];

bool Pooled(size_t size) {
#ifdef VERBIX_POOL_BYPASS
    (void)size;
    return false;
#else
    return size > 0 && size <= kLargestBlock;
#endif
}

// The slow paths stay out of line, so that the fast ones save few registers.
[[gnu::noinline]] bool AddChunk(SizeClass& c) {
    auto* chunk = static_cast<Chunk*>(frame::HeapAllocate(c.nextChunk));
    if (!chunk) return false;
    chunk->next = c.chunks;
    c.chunks = chunk;
    c.bump = reinterpret_cast<char*>(chunk + 1);
    c.end = reinterpret_cast<char*>(chunk) + c.nextChunk;
    if (c.nextChunk < kLargestChunk) c.nextChunk *= 2;
    return true;
}

[[gnu::noinline]] void ReleaseChunks(SizeClass& c) {
    while (Chunk* chunk = c.chunks) {
        c.chunks = chunk->next;
        frame::HeapFree(chunk);
    }
    c = SizeClass{};
}

}  // namespace

void* PoolAllocate(size_t size) {
    if (!Pooled(size)) return frame::HeapAllocate(size);
    if (frame::HeapAllocationFails()) return nullptr;
    const size_t rounded = (size + kGrain - 1) / kGrain;
    SizeClass& c = gClasses[rounded];
    void* block = c.free;
    if (block) {
        c.free = c.free->next;
    } else {
        const size_t bytes = rounded * kGrain;
        if (static_cast<size_t>(c.end - c.bump) < bytes && !AddChunk(c)) return nullptr;
        block = c.bump;
        c.bump += bytes;
    }
    ++c.live;
    return block;
}

void PoolFree(void* memory, size_t size) {
    if (!memory) return;
    if (!Pooled(size)) {
        frame::HeapFree(memory);
        return;
    }
    SizeClass& c = gClasses[(size + kGrain - 1) / kGrain];
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = c.free;
    c.free = block;
    if (--c.live == 0) ReleaseChunks(c);
}

}  // namespace compiler
