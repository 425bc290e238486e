#include "compiler/front/tree_chunks.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

#include "compiler/front/tree_arena.h"

namespace compiler::tree_chunks {
namespace {

constexpr size_t kChunk = TreeArena::kChunkBytes;
constexpr size_t kChunksPerSlab = 256;
// One chunk more than the slab holds, for the alignment.
constexpr size_t kMapped = kChunk * (kChunksPerSlab + 1);

struct FreeChunk {
    FreeChunk* next;
};

FreeChunk* gFree = nullptr;
// The chunks of the newest slab not carved yet.
char* gFresh = nullptr;
char* gFreshEnd = nullptr;

// Mapped pages leave no hole in the heap and are touched only when carved.
bool Grow() {
    void* mapping = mmap(nullptr, kMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) return false;
    const auto at = reinterpret_cast<uintptr_t>(mapping);
    gFresh = reinterpret_cast<char*>((at + kChunk - 1) & ~(uintptr_t{kChunk} - 1));
    gFreshEnd = gFresh + kChunksPerSlab * kChunk;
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
