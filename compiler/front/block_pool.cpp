#include "compiler/front/block_pool.h"

#include <cstdlib>

namespace compiler::pool {
namespace {

// Chunks double from the first size to the largest: a small compile keeps
// little, a large one asks the heap seldom.
constexpr size_t kFirstChunk = 16 * 1024;
constexpr size_t kLargestChunk = 1024 * 1024;
// The largest chunk kept when a size's last block is freed.
constexpr size_t kKeptChunk = 64 * 1024;

}  // namespace

struct alignas(16) Chunk {
    Chunk* next;
};

SizeClass gClasses[kLargestBlock / kGrain + 1];

void* CarveFromNewChunk(SizeClass& c, size_t bytes) {
    const size_t chunkBytes = c.nextChunk ? c.nextChunk : kFirstChunk;
    // The block asked the failure hook already.
    auto* chunk = static_cast<Chunk*>(std::malloc(chunkBytes));
    if (!chunk) return nullptr;
    chunk->next = c.chunks;
    c.chunks = chunk;
    c.bump = reinterpret_cast<char*>(chunk + 1) + bytes;
    c.end = reinterpret_cast<char*>(chunk) + chunkBytes;
    c.nextChunk = chunkBytes < kLargestChunk ? chunkBytes * 2 : chunkBytes;
    ++c.live;
    return chunk + 1;
}

// The newest chunk, the largest, stays for the next compile when it is
// small: one compile after another then asks the heap for nothing.
void ReleaseChunks(SizeClass& c) {
    Chunk* kept = c.chunks && c.nextChunk <= kKeptChunk * 2 ? c.chunks : nullptr;
    const size_t keptBytes = kept ? c.nextChunk / 2 : 0;
    const size_t nextChunk = c.nextChunk;
    for (Chunk* chunk = kept ? kept->next : c.chunks; chunk;) {
        Chunk* next = chunk->next;
        frame::HeapFree(chunk);
        chunk = next;
    }
    c = SizeClass{};
    if (!kept) return;
    kept->next = nullptr;
    c.chunks = kept;
    c.bump = reinterpret_cast<char*>(kept + 1);
    c.end = reinterpret_cast<char*>(kept) + keptBytes;
    c.nextChunk = nextChunk;
}

}  // namespace compiler::pool
