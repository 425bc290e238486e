// TreeArena: the memory of one syntax tree. Nodes, leaves and texts are
// carved from fixed-size aligned chunks (tree_chunks.h) and go back whole
// with the tree, so no node is freed alone: an arena node's delete does
// nothing, and arena nodes never join the orphan list. What a node holds
// outside the arena (a value, an attachment) is released from the arena's
// list of such nodes.
//
// A parse opens an arena, which becomes the current one until the parse
// ends; the tree's root keeps it after that. Either holder may let go
// first: the last one releases it. Used under the compile lock.
#pragma once
#include <cstddef>
#include <cstdint>

#include "compiler/front/block_pool.h"
#include "frame/memory/block_heap.h"

#ifdef VERBIX_POOL_BYPASS
#include <sanitizer/asan_interface.h>
#endif

namespace compiler {

class AstNode;

class TreeArena {
public:
    static constexpr size_t kChunkBytes = 4 * 1024;

    TreeArena(const TreeArena&) = delete;
    TreeArena& operator=(const TreeArena&) = delete;

    // A new arena made current, or null when memory is short (nodes then
    // come from the heap one by one, as outside a parse).
    static TreeArena* Open();
    // The parse lets go; the arena made current before it is current again.
    void Close();
    // The tree's root takes a hold; DeleteTree lets it go.
    void HoldTree() { ++holders_; }
    void DeleteTree() { LetGo(); }

    static TreeArena* Current() { return gCurrent; }
    // The arena of a block carved by Allocate (not of big blocks).
    static TreeArena* Of(const void* block) {
        const auto base = reinterpret_cast<uintptr_t>(block) & ~(uintptr_t{kChunkBytes} - 1);
        return *reinterpret_cast<TreeArena* const*>(base);
    }

    // Null when the heap refuses; blocks larger than a chunk's share get
    // their own, which Of does not find.
    void* Allocate(size_t size) {
        if (void* block = Carve(size)) return block;
        return AllocateSlow(size);
    }
    // The fast path of a parse's node builders: a block of the current
    // arena's newest chunk, or null, with nothing changed, when there is no
    // current arena, the chunk is full or the heap's failure hook is armed
    // (which counts each allocation): the builder then takes its full path.
    static void* CarveFromCurrent(size_t size) {
        if (!gCurrent || frame::heap_hook::gCallsBeforeFailure.load(std::memory_order_relaxed) >= 0) return nullptr;
        return gCurrent->Carve(size);
    }
    // The node holds a value or an attachment; false when memory is short.
    bool KeepReleased(AstNode* node);
    // The bytes carved so far, big blocks included.
    size_t Bytes() const { return carved_ + (chunks_ ? bump_ - reinterpret_cast<const char*>(chunks_) : 0); }

private:
    struct Chunk;
    struct BigBlock;
    struct Released;

    static constexpr size_t kAlign = 8;
#ifdef VERBIX_POOL_BYPASS
    // Address-sanitized builds keep a poisoned gap after each block.
    static constexpr size_t kRedZone = 16;
#else
    static constexpr size_t kRedZone = 0;
#endif

    TreeArena() = default;
    ~TreeArena();
    // A block of the newest chunk; null when it has no room.
    void* Carve(size_t size) {
        const size_t bytes = (size + kAlign - 1) & ~(kAlign - 1);
        if (static_cast<size_t>(end_ - bump_) < bytes + kRedZone) return nullptr;
        void* block = bump_;
        bump_ += bytes + kRedZone;
        Unpoison(block, size);
        return block;
    }
    void LetGo();
    void* AllocateSlow(size_t size);
    static void Unpoison([[maybe_unused]] void* block, [[maybe_unused]] size_t size) {
#ifdef VERBIX_POOL_BYPASS
        ASAN_UNPOISON_MEMORY_REGION(block, size);
#endif
    }

    static TreeArena* gCurrent;

    TreeArena* outer_ = nullptr;  // current before this one opened
    Chunk* chunks_ = nullptr;
    BigBlock* big_ = nullptr;
    Released* released_ = nullptr;
    char* bump_ = nullptr;
    char* end_ = nullptr;
    size_t carved_ = 0;  // by big blocks and the chunks before the newest
    int holders_ = 1;
};

}  // namespace compiler
