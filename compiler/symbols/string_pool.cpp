#include "compiler/symbols/string_pool.h"

#include <cstring>
#include <new>

#include "frame/memory/block_heap.h"

namespace compiler {
namespace {

struct BlockHeader {
    BlockHeader* nextFree;
    void* chunk;  // null: a heap block
};

BlockPool* gStringPool = nullptr;

size_t Length(const char16_t* text) {
    size_t n = 0;
    while (text && text[n]) ++n;
    return n;
}

int HexDigit(char16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

struct BlockPool::Chunk {
    unsigned char* storage;
    BlockHeader* freeList;
    uint32_t freeCount;
    uint32_t blockCount;
    Chunk* next;
    Chunk* previous;
};

BlockPool* BlockPool::Create(uint32_t blockSize, uint32_t blocksPerChunk) {
    auto* pool = new (std::nothrow) BlockPool(blockSize, blocksPerChunk ? blocksPerChunk : 1);
    if (!pool) return nullptr;
    pool->first_ = pool->MakeChunk();
    if (!pool->first_) {
        delete pool;
        return nullptr;
    }
    pool->first_->next = pool->first_->previous = pool->first_;
    pool->current_ = pool->first_;
    return pool;
}

void BlockPool::Destroy(BlockPool* pool) {
    if (!pool) return;
    Chunk* chunk = pool->first_;
    while (chunk) {
        Chunk* next = chunk->next == pool->first_ ? nullptr : chunk->next;
        frame::HeapFree(chunk->storage);
        delete chunk;
        chunk = next;
    }
    delete pool;
}

BlockPool::Chunk* BlockPool::MakeChunk() {
    // Blocks stay aligned for their headers and for what callers store in them.
    const size_t pitch = sizeof(BlockHeader) + (blockSize_ + alignof(BlockHeader) - 1) / alignof(BlockHeader) * alignof(BlockHeader);
    auto* storage = static_cast<unsigned char*>(frame::HeapAllocate(pitch * blocksPerChunk_));
    auto* chunk = storage ? new (std::nothrow) Chunk{} : nullptr;
    if (!chunk) {
        frame::HeapFree(storage);
        return nullptr;
    }
    chunk->storage = storage;
    for (uint32_t i = 0; i < blocksPerChunk_; ++i) {
        auto* header = reinterpret_cast<BlockHeader*>(storage + i * pitch);
        header->nextFree = i + 1 < blocksPerChunk_ ? reinterpret_cast<BlockHeader*>(storage + (i + 1) * pitch) : nullptr;
        header->chunk = chunk;
    }
    chunk->freeList = reinterpret_cast<BlockHeader*>(storage);
    chunk->freeCount = chunk->blockCount = blocksPerChunk_;
    return chunk;
}

BlockPool::Chunk* BlockPool::NextWithFreeBlock(Chunk* from) const {
    for (Chunk* c = from->next; c != from; c = c->next)
        if (c->freeCount) return c;
    return from->freeCount ? from : nullptr;
}

void* BlockPool::Alloc(size_t size) {
    if (size > blockSize_) {
        auto* header = static_cast<BlockHeader*>(frame::HeapAllocate(sizeof(BlockHeader) + size));
        if (!header) return nullptr;
        *header = {nullptr, nullptr};
        return header + 1;
    }
    if (!current_) {
        Chunk* chunk = MakeChunk();
        if (!chunk) return nullptr;
        chunk->next = first_;
        chunk->previous = first_->previous;
        first_->previous->next = chunk;
        first_->previous = chunk;
        current_ = chunk;
    }
    BlockHeader* block = current_->freeList;
    current_->freeList = block->nextFree;
    if (--current_->freeCount == 0) current_ = NextWithFreeBlock(current_);
    return block + 1;
}

void BlockPool::Free(void* pointer) {
    if (!pointer) return;
    BlockHeader* header = static_cast<BlockHeader*>(pointer) - 1;
    auto* chunk = static_cast<Chunk*>(header->chunk);
    if (!chunk) {
        frame::HeapFree(header);
        return;
    }
    header->nextFree = chunk->freeList;
    chunk->freeList = header;
    ++chunk->freeCount;
    if (!current_) current_ = chunk;
    if (chunk->freeCount < chunk->blockCount || chunk->next == chunk) return;
    chunk->freeCount = 0;  // hides the chunk from the search below
    current_ = NextWithFreeBlock(chunk);
    chunk->previous->next = chunk->next;
    chunk->next->previous = chunk->previous;
    if (first_ == chunk) first_ = chunk->previous;
    frame::HeapFree(chunk->storage);
    delete chunk;
}

uint32_t BlockPool::ChunkCount() const {
    uint32_t n = 1;
    for (Chunk* c = first_->next; c != first_; c = c->next) ++n;
    return n;
}

bool CreateStringPool() {
    if (!gStringPool) gStringPool = BlockPool::Create(20, 100);
    return gStringPool != nullptr;
}

void FreeStringPool() {
    BlockPool::Destroy(gStringPool);
    gStringPool = nullptr;
}

BlockPool* TheStringPool() { return gStringPool; }

char16_t* sPoolStringAlloc(size_t n) {
    if (!gStringPool) return nullptr;
    auto* text = static_cast<char16_t*>(gStringPool->Alloc((n + 1) * sizeof(char16_t)));
    if (text) text[0] = 0;
    return text;
}

char16_t* sPoolStringDupN(size_t n, const char16_t* text) {
    const size_t length = Length(text);
    if (n > length) n = length;
    char16_t* copy = sPoolStringAlloc(n);
    if (!copy) return nullptr;
    if (n) std::memcpy(copy, text, n * sizeof(char16_t));
    copy[n] = 0;
    return copy;
}

char16_t* sPoolStringDup(const char16_t* text) { return sPoolStringDupN(Length(text), text); }

char16_t* sPoolStringConcat(const char16_t* a, const char16_t* b) {
    const size_t na = Length(a), nb = Length(b);
    char16_t* out = sPoolStringAlloc(na + nb);
    if (!out) return nullptr;
    if (na) std::memcpy(out, a, na * sizeof(char16_t));
    if (nb) std::memcpy(out + na, b, nb * sizeof(char16_t));
    out[na + nb] = 0;
    return out;
}

void PoolStringFree(char16_t* text) {
    if (text && gStringPool) gStringPool->Free(text);
}

int64_t nHexToInt64(const char16_t* text) {
    if (!text || !*text) return 0;
    uint64_t value = 0;
    for (const char16_t* p = text; *p; ++p) {
        const int d = HexDigit(*p);
        if (d < 0 && p != text) break;
        value = (value << 4) | static_cast<uint64_t>(d < 0 ? 0 : d);
    }
    return static_cast<int64_t>(value);
}

}  // namespace compiler
