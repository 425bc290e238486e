// BlockPool: fixed-size blocks taken from chunks kept in a ring; requests
// above the block size go to the heap. Every block is preceded by a header
// {next free block, owning chunk}; a heap block's header is two zero words.
// A chunk is freed once all its blocks are back, unless it is the last one.
//
// The string pool is one global pool of 20-byte blocks, 100 per chunk, made
// when the component loads and freed when it unloads. It has no lock: one
// compile runs at a time.
#pragma once
#include <cstddef>
#include <cstdint>

namespace compiler {

class BlockPool {
public:
    // Null when the first chunk cannot be made.
    static BlockPool* Create(uint32_t blockSize, uint32_t blocksPerChunk);
    static void Destroy(BlockPool* pool);

    void* Alloc(size_t size);
    void Free(void* block);

    uint32_t ChunkCount() const;
    uint32_t BlockSize() const { return blockSize_; }

private:
    struct Chunk;
    BlockPool(uint32_t blockSize, uint32_t blocksPerChunk) : blockSize_(blockSize), blocksPerChunk_(blocksPerChunk) {}
    Chunk* MakeChunk();
    Chunk* NextWithFreeBlock(Chunk* from) const;

    Chunk* first_ = nullptr;
    Chunk* current_ = nullptr;
    uint32_t blockSize_;
    uint32_t blocksPerChunk_;
};

bool CreateStringPool();
void FreeStringPool();
BlockPool* TheStringPool();

// Pool strings: null when the pool cannot give a block.
char16_t* sPoolStringDup(const char16_t* text);
char16_t* sPoolStringAlloc(size_t n);
char16_t* sPoolStringDupN(size_t n, const char16_t* text);
char16_t* sPoolStringConcat(const char16_t* a, const char16_t* b);
void PoolStringFree(char16_t* text);

// The hexadecimal digits at the start of text; the first character is always taken as a digit.
int64_t nHexToInt64(const char16_t* text);

}  // namespace compiler
