// TreeArena: the memory of one syntax tree. Nodes, leaves and texts are
// carved from fixed-size aligned chunks (tree_chunks.h) and go back whole
// with the tree, so no node is freed alone: an arena node's delete does
// nothing, and arena nodes never join the orphan list. What nodes hold
// outside the arena goes with it too: values from its list of the nodes
// that hold one, attachments from its table of them.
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

class CXRefCounted;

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

    static TreeArena* Current() { return gCurrent == &gNone ? nullptr : gCurrent; }
    // The arena a parse's node builders carve from on their short path: the
    // current one, or one that never has room when none is current.
    static TreeArena* Carving() { return gCurrent; }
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
    // Whether the short path may carve `size` bytes from the newest chunk.
    // Never in an arena opened while the heap's failure hook was armed,
    // which counts each allocation: its builders take their full path.
    bool HasRoom(size_t size) const { return carveEnd_ - bump_ >= static_cast<ptrdiff_t>(Rounded(size) + kRedZone); }
    // A block of the room HasRoom found.
    void* CarveRoom(size_t size) {
        void* block = bump_;
        bump_ += Rounded(size) + kRedZone;
        Unpoison(block, size);
        return block;
    }
    // The node holds a value; false when memory is short.
    bool KeepReleased(AstNode* node) {
        if (!released_ || released_->count == Released::kCapacity) return KeepReleasedInNewBlock(node);
        released_->nodes[released_->count++] = node;
        return true;
    }
    // The attachments of its nodes, each at a place its node keeps, released
    // from this table with the arena: a new place holding `attachment`,
    // false when memory is short.
    bool NewAttachmentPlace(CXRefCounted* attachment, uint32_t* place);
    CXRefCounted*& AttachmentAt(uint32_t place) { return attachments_[place]; }
    // The bytes carved so far, big blocks included.
    size_t Bytes() const { return carved_ + (chunks_ ? bump_ - reinterpret_cast<const char*>(chunks_) : 0); }

private:
    struct Chunk;
    struct BigBlock;
    // The nodes that hold a value, in blocks carved from it.
    struct Released {
        static constexpr uint32_t kCapacity = 30;
        Released* next;
        uint32_t count;
        AstNode* nodes[kCapacity];
    };

    static constexpr size_t kAlign = 8;
#ifdef VERBIX_POOL_BYPASS
    // Address-sanitized builds keep a poisoned gap after each block.
    static constexpr size_t kRedZone = 16;
#else
    static constexpr size_t kRedZone = 0;
#endif

    TreeArena() = default;
    ~TreeArena();
    static constexpr size_t Rounded(size_t size) { return (size + kAlign - 1) & ~(kAlign - 1); }
    // A block of the newest chunk; null when it has no room.
    void* Carve(size_t size) {
        if (static_cast<size_t>(end_ - bump_) < Rounded(size) + kRedZone) return nullptr;
        return CarveRoom(size);
    }
    void LetGo();
    void* AllocateSlow(size_t size);
    bool KeepReleasedInNewBlock(AstNode* node);
    static void Unpoison([[maybe_unused]] void* block, [[maybe_unused]] size_t size) {
#ifdef VERBIX_POOL_BYPASS
        ASAN_UNPOISON_MEMORY_REGION(block, size);
#endif
    }

    static TreeArena gNone;  // current when no arena is
    static TreeArena* gCurrent;

    TreeArena* outer_ = nullptr;  // current before this one opened
    Chunk* chunks_ = nullptr;
    BigBlock* big_ = nullptr;
    Released* released_ = nullptr;
    char* bump_ = nullptr;
    char* end_ = nullptr;
    // The end of the short path's room: end_, or the chunk's start in an
    // arena that counts its allocations.
    char* carveEnd_ = nullptr;
    CXRefCounted** attachments_ = nullptr;  // from the frame heap
    uint32_t attachmentCount_ = 0;
    uint32_t attachmentCapacity_ = 0;
    bool counted_ = false;  // opened while the failure hook was armed
    size_t carved_ = 0;  // by big blocks and the chunks before the newest
    int holders_ = 1;
};

}  // namespace compiler
