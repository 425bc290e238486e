// Fixed-size blocks for the syntax tree's nodes and leaves, carved out of
// growing chunks of the frame heap with one free list per size. Each block
// still counts as one heap allocation for the failure hook. A size's chunks
// go back to the heap when its last block is freed, but for its newest when
// that one is small, kept for the next compile. Used under the compile
// lock, like the orphan list. Address-sanitized builds take every block
// from the heap itself, so that the sanitizer sees each one.
#pragma once
#include <cstddef>
#include <cstdlib>

#include "frame/memory/block_heap.h"

#if defined(__SANITIZE_ADDRESS__)
#define VERBIX_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VERBIX_POOL_BYPASS 1
#endif
#endif

namespace compiler {
namespace pool {

struct FreeBlock {
    FreeBlock* next;
};

struct Chunk;

struct SizeClass {
    FreeBlock* free = nullptr;
    char* bump = nullptr;
    char* end = nullptr;
    Chunk* chunks = nullptr;
    size_t live = 0;
    size_t nextChunk = 0;  // 0 until the first chunk
};

inline constexpr size_t kGrain = 8;
inline constexpr size_t kLargestBlock = 128;
#ifdef VERBIX_POOL_BYPASS
inline constexpr bool kBypassed = true;
#else
inline constexpr bool kBypassed = false;
#endif

extern SizeClass gClasses[kLargestBlock / kGrain + 1];

// The slow paths: a block from a new chunk (null when malloc refuses),
// and all chunks of a size back to the heap.
void* CarveFromNewChunk(SizeClass& c, size_t bytes);
void ReleaseChunks(SizeClass& c);

inline bool Pooled(size_t size) { return !kBypassed && size > 0 && size <= kLargestBlock; }

// A block of a pooled size from its free list or chunk; null when the heap refuses.
inline void* TakeBlock(size_t size) {
    const size_t rounded = (size + kGrain - 1) / kGrain;
    SizeClass& c = gClasses[rounded];
    if (FreeBlock* block = c.free) {
        c.free = block->next;
        ++c.live;
        return block;
    }
    const size_t bytes = rounded * kGrain;
    if (static_cast<size_t>(c.end - c.bump) < bytes) return CarveFromNewChunk(c, bytes);
    void* block = c.bump;
    c.bump += bytes;
    ++c.live;
    return block;
}

}  // namespace pool

// Null when the failure hook or the heap refuses.
inline void* PoolAllocate(size_t size) {
    if (!pool::Pooled(size)) return frame::HeapAllocate(size);
    if (frame::HeapAllocationFails()) return nullptr;
    return pool::TakeBlock(size);
}

// Null when the heap refuses; the failure hook is not asked.
inline void* PoolAllocateBlock(size_t size) { return pool::Pooled(size) ? pool::TakeBlock(size) : std::malloc(size); }

// `size` is the one the block was allocated with.
inline void PoolFree(void* memory, size_t size) {
    if (!memory) return;
    if (!pool::Pooled(size)) {
        frame::HeapFree(memory);
        return;
    }
    pool::SizeClass& c = pool::gClasses[(size + pool::kGrain - 1) / pool::kGrain];
    auto* block = static_cast<pool::FreeBlock*>(memory);
    block->next = c.free;
    c.free = block;
    if (--c.live == 0) pool::ReleaseChunks(c);
}

}  // namespace compiler
