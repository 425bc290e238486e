#include "compiler/front/tree_chunks.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

#include "compiler/front/tree_arena.h"

namespace compiler::tree_chunks {
namespace {

constexpr size_t kChunk = TreeArena::kChunkBytes;
// A slab is one huge page where the system gives them, so that walking a
// tree's chunks costs one address translation per slab, not one per chunk.
constexpr size_t kSlab = 2 * 1024 * 1024;
// Twice the slab, for the alignment; the rest is unmapped again.
constexpr size_t kMapped = 2 * kSlab;

struct FreeChunk {
    FreeChunk* next;
};

FreeChunk* gFree = nullptr;
// The chunks of the newest slab not carved yet.
char* gFresh = nullptr;
char* gFreshEnd = nullptr;

// Mapped pages leave no hole in the heap and are touched only when carved
// (a huge page at its first chunk's).
bool Grow() {
    void* mapping = mmap(nullptr, kMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) return false;
    const auto at = reinterpret_cast<uintptr_t>(mapping);
    const uintptr_t slab = (at + kSlab - 1) & ~(uintptr_t{kSlab} - 1);
    if (slab > at) munmap(mapping, slab - at);
    if (slab + kSlab < at + kMapped) munmap(reinterpret_cast<void*>(slab + kSlab), at + kMapped - slab - kSlab);
    madvise(reinterpret_cast<void*>(slab), kSlab, MADV_HUGEPAGE);
    gFresh = reinterpret_cast<char*>(slab);
    gFreshEnd = gFresh + kSlab;
    return true;
}

}  // namespace

void* Take() {
    if (FreeChunk* chunk = gFree) {
        gFree = chunk->next;
#ifdef VERBIX_POOL_BYPASS
        ASAN_UNPOISON_MEMORY_REGION(chunk, kChunk);
#endif
        return chunk;
    }
    if (gFresh == gFreshEnd && !Grow()) return nullptr;
    char* chunk = gFresh;
    gFresh += kChunk;
    return chunk;
}

void Give(void* chunk) {
#ifdef VERBIX_POOL_BYPASS
    ASAN_POISON_MEMORY_REGION(chunk, kChunk);
    ASAN_UNPOISON_MEMORY_REGION(chunk, sizeof(FreeChunk));
#endif
    auto* free = static_cast<FreeChunk*>(chunk);
    free->next = gFree;
    gFree = free;
}

}  // namespace compiler::tree_chunks
