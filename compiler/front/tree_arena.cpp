/*
 * Hands out memory for syntax tree nodes from fixed-size chunks and frees it in one go when the
 * last holder lets go. Open makes an arena current and remembers the one before it, and Close puts
 * that one back and drops a hold. Requests that the current chunk can't serve come to
 * AllocateSlow, which takes a new chunk or, for a large block, a separate allocation. Nodes are
 * not destroyed one by one, so whatever they own outside the arena is recorded in the released
 * lists or the attachment array, and the destructor releases it before the memory goes.
 */
#include "compiler/front/tree_arena.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include "compiler/front/ast_node.h"
#include "compiler/front/tree_chunks.h"
#include "frame/object/ref_counted.h"

namespace compiler {

// The header at the start of a chunk; the space for nodes begins right after it.
struct TreeArena::Chunk {
    TreeArena* owner;  // first: Of reads it at the chunk's base
    Chunk* next;
};

struct TreeArena::BigBlock {
    BigBlock* next;
    size_t pad;  // keeps the block after it 16-aligned
};

TreeArena TreeArena::gNone;
// Starts at gNone and not at null, so the first arena opened has an outer one to go back to.
TreeArena* TreeArena::gCurrent = &TreeArena::gNone;

namespace {

// A block larger than this gets its own allocation: a chunk holds several.
constexpr size_t kLargestCarved = TreeArena::kChunkBytes / 8;

constexpr uint32_t kFirstAttachments = 32;

}  // namespace

// Returns null when memory runs out, with the current arena unchanged.
TreeArena* TreeArena::Open() {
    auto* arena = new (std::nothrow) TreeArena;
    if (!arena) return nullptr;
    arena->outer_ = gCurrent;
    // Read once, so an arena stays counted or uncounted for its whole life even if the hook
    // changes later.
    arena->counted_ = frame::heap_hook::gCallsBeforeFailure.load(std::memory_order_relaxed) >= 0;
    gCurrent = arena;
    return arena;
}

// Nested arenas must be closed innermost first, since each puts back the outer one it saved. The
// arena itself may outlive this call if others still hold it.
void TreeArena::Close() {
    if (gCurrent == this) gCurrent = outer_;
    LetGo();
}

void TreeArena::LetGo() {
    // The object may be gone after this line, so no member may be touched past it.
    if (--holders_ == 0) delete this;
}

// The order matters: the nodes and the released lists lie in the arena's own memory, so their
// values are released while the blocks and chunks still exist. In the loops that free, next is
// read before its block goes.
TreeArena::~TreeArena() {
    for (Released* list = released_; list; list = list->next)
        for (uint32_t i = 0; i < list->count; ++i) list->nodes[i]->ReleaseValue();
    for (uint32_t i = 0; i < attachmentCount_; ++i)
        if (attachments_[i]) attachments_[i]->Release();
    frame::HeapFree(attachments_);
    for (BigBlock* block = big_; block;) {
        BigBlock* next = block->next;
        std::free(block);
        block = next;
    }
    for (Chunk* chunk = chunks_; chunk;) {
        Chunk* next = chunk->next;
        tree_chunks::Give(chunk);
        chunk = next;
    }
}

void* TreeArena::AllocateSlow(size_t size) {
    // A large block leaves the current chunk in use, so the space left in it isn't wasted.
    if (size > kLargestCarved) {
        auto* block = static_cast<BigBlock*>(std::malloc(sizeof(BigBlock) + size));
        if (!block) return nullptr;
        block->next = big_;
        big_ = block;
        carved_ += size;
        // The caller's memory starts just past the header; carved_ counts the requested size
        // without that header.
        return block + 1;
    }
    auto* chunk = static_cast<Chunk*>(tree_chunks::Take());
    if (!chunk) return nullptr;
    // The total is taken while bump_ still points into the old chunk, before it moves to the new
    // one.
    carved_ = Bytes();
    chunk->owner = this;
    chunk->next = chunks_;
    chunks_ = chunk;
    bump_ = reinterpret_cast<char*>(chunk + 1);
    end_ = reinterpret_cast<char*>(chunk) + kChunkBytes;
    // In a counted arena the carving limit sits at the start of the free space, leaving no room
    // below it, while end_ still marks the chunk's real end.
    carveEnd_ = counted_ ? bump_ : end_;
#ifdef VERBIX_POOL_BYPASS
    ASAN_POISON_MEMORY_REGION(bump_, end_ - bump_);
#endif
    // The retry fits: the size is at most an eighth of a chunk, and the new chunk is empty but for
    // its header.
    return Allocate(size);
}

// Appends the attachment and gives back its index, which stays valid when the array moves. No
// reference is added here, yet the destructor releases one per filled place, so the caller hands
// over its own. On false nothing has changed and nothing was taken over.
bool TreeArena::NewAttachmentPlace(CXRefCounted* attachment, uint32_t* place) {
    if (attachmentCount_ == attachmentCapacity_) {
        // Doubling a larger capacity would wrap around in 32 bits. Otherwise it grows 32, 64, 128
        // and so on.
        if (attachmentCapacity_ > UINT32_MAX / 2) return false;
        const uint32_t capacity = attachmentCapacity_ ? attachmentCapacity_ * 2 : kFirstAttachments;
        void* grown = frame::HeapResize(attachments_, capacity * sizeof(CXRefCounted*));
        if (!grown) return false;
        attachments_ = static_cast<CXRefCounted**>(grown);
        attachmentCapacity_ = capacity;
    }
    *place = attachmentCount_;
    attachments_[attachmentCount_++] = attachment;
    return true;
}

// Starts a new list block with this node as its first entry and puts it at the head of released_.
// The block comes from the arena too, so it needs no freeing of its own. On false the node is not
// recorded, and the destructor won't release its value.
bool TreeArena::KeepReleasedInNewBlock(AstNode* node) {
    auto* list = static_cast<Released*>(Allocate(sizeof(Released)));
    if (!list) return false;
    list->next = released_;
    list->count = 1;
    list->nodes[0] = node;
    released_ = list;
    return true;
}

}  // namespace compiler
