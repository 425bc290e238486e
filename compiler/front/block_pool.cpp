#include "compiler/front/block_pool.h"

namespace compiler::pool {
namespace {

// Chunks double from the first size to the largest: a small compile keeps
// little, a large one asks the heap seldom.
constexpr size_t kFirstChunk = 16 * 1024;
constexpr size_t kLargestChunk = 1024 * 1024;

}  // namespace

struct alignas(16) Chunk {
    Chunk* next;
};

SizeClass gClasses[kLargestBlock / kGrain + 1];

void* CarveFromNewChunk(SizeClass& c, size_t bytes) {
    const size_t chunkBytes = c.nextChunk ? c.nextChunk : kFirstChunk;
    auto* chunk = static_cast<Chunk*>(frame::HeapAllocate(chunkBytes));
    if (!chunk) return nullptr;
    chunk->next = c.chunks;
    c.chunks = chunk;
    c.bump = reinterpret_cast<char*>(chunk + 1) + bytes;
    c.end = reinterpret_cast<char*>(chunk) + chunkBytes;
    c.nextChunk = chunkBytes < kLargestChunk ? chunkBytes * 2 : chunkBytes;
    ++c.live;
    return chunk + 1;
}

void ReleaseChunks(SizeClass& c) {
    while (Chunk* chunk = c.chunks) {
        c.chunks = chunk->next;
        frame::HeapFree(chunk);
    }
    c = SizeClass{};
}

}  // namespace compiler::pool
