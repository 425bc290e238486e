// The syntax tree: AstNode (up to four children, a leaf, an attachment) and
// AstLeaf (span, text, code, value). A node made with its leaf holds both in
// one block, the leaf right after the node. A parse's nodes, leaves and texts
// come from its tree arena and go with it; nodes made outside a parse come
// from the block pool and own their subtree. Pool nodes without a parent yet
// sit on one global orphan list, so that whatever a failed parse leaves is
// deleted in one sweep (arena nodes go with their arena); the list is an
// array, and a node leaving it gives its slot to the last one. Only one
// parse runs at a time (the compile lock).
//
// Shapes: a token node's leaf has code n and no text; the code of a form is
// the code of child1's leaf; a list holds its element in child1 and the rest
// in child2.
#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>

#include "compiler/front/block_pool.h"
#include "compiler/front/tree_arena.h"
#include "compiler/symbols/source_span.h"

class CXRefCounted;
class CXValue;

namespace compiler {

class AstNode;
class CountedValue;

inline void UntrackOrphan(AstNode* node);

// A block for a node or leaf from the arena, or from the pool without one;
// null when the frame heap's failure hook or the heap refuses.
inline void* NewTreeBlock(TreeArena* arena, size_t size) {
    if (!arena) return PoolAllocate(size);
    if (frame::HeapAllocationFails()) return nullptr;
    return arena->Allocate(size);
}

// Nodes and leaves made by new come from the block pool over the frame
// heap, whose failure hook tests use.
inline void* PoolAllocateOrThrow(size_t size) {
    if (void* memory = PoolAllocate(size)) return memory;
    throw std::bad_alloc();
}

struct FrameHeapAllocated {
    static void* operator new(size_t size) { return PoolAllocateOrThrow(size); }
    static void* operator new(size_t size, const std::nothrow_t&) noexcept { return PoolAllocate(size); }
    static void operator delete(void* memory, size_t size) noexcept { PoolFree(memory, size); }
};

class AstLeaf final : public FrameHeapAllocated {
public:
    AstLeaf() = default;
    AstLeaf(const AstLeaf&) = delete;
    AstLeaf& operator=(const AstLeaf&) = delete;
    ~AstLeaf();

    // Null value is refused.
    void SetValue(CountedValue* value) { SetPayload(value); }
    void SetPayload(CountedValue* value);

    // The fillers of an empty leaf: the factories below use the first two.
    void FillText(uint32_t code, const char* text);
    // unquote: the text from its second byte, without its last, unquoted as a
    // string literal. maxLength >= 0 cuts the text at that many characters.
    void FillSpanText(const SourceSpan& span, const char* text, bool unquote, int32_t maxLength);
    void FillSpanBytes(const SourceSpan& span, std::string_view text);
    // The same for a name's bytes, which widen as they are (SourceSpan::SetLatin1Text).
    void FillSpanName(const SourceSpan& span, std::string_view name);

    static AstLeaf* AstLeafText(uint32_t code, const char* text);
    static AstLeaf* AstLeafSpanText(const SourceSpan& span, const char* text, bool unquote, int32_t maxLength);

    SourceSpan span;
    CountedValue* value = nullptr;
};

// The span from `from`'s start to `to`'s end.
inline void PositionSpan(SourceSpan& span, const Location& from, const Location& to) {
    span.line = static_cast<uint16_t>(from.firstLine);
    span.column = static_cast<uint16_t>(from.firstColumn);
    span.endLine = static_cast<uint16_t>(to.lastLine);
    span.endColumn = static_cast<uint16_t>(to.lastColumn);
}

// No virtual members: the node stays at 48 bytes, and nothing derives from it.
// Its attachment is kept in a table: its arena's, or the one beside the tree.
class AstNode final {
public:
    explicit AstNode(AstLeaf* leaf = nullptr) : leaf(leaf) {}
    AstNode(AstNode* c1, AstNode* c2, AstNode* c3 = nullptr, AstNode* c4 = nullptr);
    // A node carved from an arena, whose children are not on the orphan list.
    enum Carved { kCarved };
    AstNode(Carved, AstNode* c1, AstNode* c2, AstNode* c3, AstNode* c4)
        : child1(c1), child2(c2), child3(c3), child4(c4), inArena(true) {}
    AstNode(const AstNode&) = delete;
    AstNode& operator=(const AstNode&) = delete;
    // Deletes the whole subtree without recursion, up to arena nodes.
    ~AstNode();
    // A node in the current arena (from the pool outside a parse); null when memory is short.
    static inline AstNode* New(AstNode* c1 = nullptr, AstNode* c2 = nullptr, AstNode* c3 = nullptr,
                               AstNode* c4 = nullptr);
    // The same with an empty leaf in its block.
    static inline AstNode* NewWithLeaf();
    // The node built in a block of NewTreeBlock's.
    static inline AstNode* Place(void* memory, bool inArena, AstNode* c1 = nullptr, AstNode* c2 = nullptr,
                                 AstNode* c3 = nullptr, AstNode* c4 = nullptr);
    static inline AstNode* PlaceWithLeaf(void* memory, bool inArena);
    // Gives back the node's block at the size it was made with; an arena
    // node's block goes with its arena.
    static void operator delete(AstNode* node, std::destroying_delete_t) noexcept;
    // For a constructor that throws; delete expressions take the one above.
    static void operator delete(void* memory, size_t size) noexcept { PoolFree(memory, size); }
    // From the block pool over the frame heap, as leaves are; the node's own
    // pair with its own delete.
    static void* operator new(size_t size) { return PoolAllocateOrThrow(size); }
    static void* operator new(size_t size, const std::nothrow_t&) noexcept { return PoolAllocate(size); }

    // False when memory is short: the value is not taken.
    bool SetValue(CountedValue* value);
    // The cell that receives the node's folded value, made empty (type 0)
    // with the leaf when missing; null when memory is short.
    CXValue* ConstantCell();
    // The counted cell becomes the node's constant.
    void SetConstant(CountedValue* value) { SetValue(value); }
    // The node's constant: its cell when there is one whose type is not 0.
    const CXValue* Constant() const;
    // A copy of the value becomes the node's constant; false when memory is short.
    bool SetConstantCopy(const CXValue& value);
    // Null drops the attachment; false when memory is short (nothing changes).
    bool SetAttachment(CXRefCounted* path);
    CXRefCounted* Attachment() const { return attached ? HeldAttachment() : nullptr; }

    AstLeaf* GetLeafRaw() const { return leaf; }
    // A node without a leaf gets an empty one; null when it cannot be made.
    AstLeaf* GetLeaf() {
        if (!leaf) leaf = NewOwnLeaf();
        return leaf;
    }
    // Its arena lets go of the value the node holds (its attachments go
    // from the arena's own table).
    void ReleaseValue();
    // The leaf's text, or the shared empty text.
    const char16_t* GetText() const { return leaf && leaf->span.text ? leaf->span.text : u""; }
    // The code of its own leaf (0 when none).
    uint32_t LeafCode() const { return leaf ? leaf->span.code : 0; }
    // The code of the node as a form: child1's leaf code (0 when none).
    uint32_t FormCode() const { return child1 ? child1->LeafCode() : 0; }

    // The span from `from`'s start to `to`'s end, read once the leaf is there.
    static AstNode* SetPosition(AstNode* node, const Location& from, const Location& to) {
        if (node && node->GetLeaf()) PositionSpan(node->leaf->span, from, to);
        return node;
    }
    // The node after an identifier step when the node is an indirection, else null.
    static AstNode* IsIndirection(AstNode* node);

    AstNode* child1 = nullptr;
    AstNode* child2 = nullptr;
    AstNode* child3 = nullptr;
    AstNode* child4 = nullptr;
    AstLeaf* leaf = nullptr;
    // A pool node's place in the orphan list while it is an orphan; an
    // arena node's attachment place in its arena while it is attached.
    uint32_t slot = 0;
    bool orphan = false;
    bool leafInBlock = false;  // made by NewWithLeaf
    bool attached = false;     // has an attachment: at its place, or in the attachment table
    bool inArena = false;      // carved from a tree arena

private:
    // An empty leaf from the node's arena or the pool; null when memory is short.
    AstLeaf* NewOwnLeaf();
    // Its full path, kept out of line so that the short one needs no frame.
    [[gnu::noinline]] AstLeaf* NewOwnLeafSlow();
    // The arena will release the value the node is about to hold; false when memory is short.
    bool NoteHeldOutside() { return !inArena || TreeArena::Of(this)->KeepReleased(this); }
    // The attachment's entry, at an arena node's place or in the table for
    // the others; false when memory is short (nothing changes).
    bool StoreAttachment(CXRefCounted* path, CXRefCounted** replaced);
    CXRefCounted* TakeAttachment();
    CXRefCounted* HeldAttachment() const;
};
static_assert(sizeof(AstNode) == 48);

// The block NewWithLeaf makes: the leaf right after the node.
struct NodeWithLeaf {
    AstNode node;
    AstLeaf leaf;
};

AstNode* AstNode::Place(void* memory, bool inArena, AstNode* c1, AstNode* c2, AstNode* c3, AstNode* c4) {
    auto* node = ::new (memory) AstNode(c1, c2, c3, c4);
    node->inArena = inArena;
    return node;
}

AstNode* AstNode::PlaceWithLeaf(void* memory, bool inArena) {
    auto* block = new (memory) NodeWithLeaf;
    block->node.leaf = &block->leaf;
    block->node.leafInBlock = true;
    block->node.inArena = block->leaf.span.textInArena = inArena;
    return &block->node;
}

AstNode* AstNode::New(AstNode* c1, AstNode* c2, AstNode* c3, AstNode* c4) {
    TreeArena* arena = TreeArena::Current();
    void* memory = NewTreeBlock(arena, sizeof(AstNode));
    return memory ? Place(memory, arena != nullptr, c1, c2, c3, c4) : nullptr;
}

AstNode* AstNode::NewWithLeaf() {
    TreeArena* arena = TreeArena::Current();
    void* memory = NewTreeBlock(arena, sizeof(NodeWithLeaf));
    return memory ? PlaceWithLeaf(memory, arena != nullptr) : nullptr;
}

// The values of a list's elements as text, joined by CR LF, the last element
// first (multi-line strings list their lines in reverse). An empty list or
// an empty total leaves `out` unchanged.
void sJoinLines(const AstNode* list, std::u16string& out);

// The orphan list's array; the builders below inline its fast paths.
namespace orphan_list {
extern AstNode** gNodes;
extern uint32_t gCount;
extern uint32_t gCapacity;
// False when the array cannot grow.
bool Grow();
}  // namespace orphan_list

// False when the list cannot grow: the caller still owns the node. Arena
// nodes stay off the list: their arena frees them, parented or not.
inline bool TrackOrphan(AstNode* node) {
    using namespace orphan_list;
    if (!node || node->orphan || node->inArena) return true;
    if (gCount == gCapacity && !Grow()) return false;
    node->orphan = true;
    node->slot = gCount;
    gNodes[gCount++] = node;
    return true;
}

// The last orphan takes the node's slot.
inline void UntrackOrphan(AstNode* node) {
    using namespace orphan_list;
    if (!node || !node->orphan) return;
    AstNode* last = gNodes[--gCount];
    gNodes[node->slot] = last;
    last->slot = node->slot;
    node->orphan = false;
}

// The node on the orphan list; deleted (null) when the list cannot grow.
inline AstNode* KeepAsOrphan(AstNode* node) {
    if (TrackOrphan(node)) return node;
    delete node;
    return nullptr;
}

// With the list empty, as in a parse whose nodes all come from its arena,
// no child can be on it.
inline AstNode::AstNode(AstNode* c1, AstNode* c2, AstNode* c3, AstNode* c4)
    : child1(c1), child2(c2), child3(c3), child4(c4) {
    if (orphan_list::gCount == 0) return;
    UntrackOrphan(c1);
    UntrackOrphan(c2);
    UntrackOrphan(c3);
    UntrackOrphan(c4);
}

// The builders' full paths: the pool outside a parse, the orphan list, a
// new chunk, the heap's failure hook.
AstNode* NewOrphanNodeSlow(AstNode* c1, AstNode* c2, AstNode* c3, AstNode* c4);
AstNode* NewTokenNodeSlow(uint32_t code);
AstNode* NewNameNodeSlow(const SourceSpan& span, std::string_view name);

// A new orphan taking its children off the list; null when memory is short.
// An arena node needs no tracking: its arena frees it. A carved node's
// children are carved too (a parse with an arena makes no pool nodes), so
// none of them is on the list.
inline AstNode* NewOrphanNode(AstNode* c1, AstNode* c2, AstNode* c3 = nullptr, AstNode* c4 = nullptr) {
    TreeArena* arena = TreeArena::Carving();
    if (!arena->HasRoom(sizeof(AstNode))) return NewOrphanNodeSlow(c1, c2, c3, c4);
    return ::new (arena->CarveRoom(sizeof(AstNode))) AstNode(AstNode::kCarved, c1, c2, c3, c4);
}

// A new orphan without children or leaf; null when memory is short.
inline AstNode* NewEmptyNode() { return NewOrphanNode(nullptr, nullptr); }

// A tracked node whose leaf in its block holds only the code; null when memory is short.
inline AstNode* NewTokenNode(uint32_t code) {
    TreeArena* arena = TreeArena::Carving();
    if (!arena->HasRoom(sizeof(NodeWithLeaf))) return NewTokenNodeSlow(code);
    AstNode* node = AstNode::PlaceWithLeaf(arena->CarveRoom(sizeof(NodeWithLeaf)), true);
    node->leaf->span.code = code;
    return node;
}

// The same positioned from `from`'s start to `to`'s end.
inline AstNode* NewTokenNode(uint32_t code, const Location& from, const Location& to) {
    AstNode* node = NewTokenNode(code);
    if (node) PositionSpan(node->leaf->span, from, to);
    return node;
}

// A tracked leaf node at the span holding a name's bytes widened as they
// are (SourceSpan::SetLatin1Text), its text carved with the node and leaf;
// null when memory is short.
inline AstNode* NewNameNode(const SourceSpan& span, std::string_view name) {
    TreeArena* arena = TreeArena::Carving();
    const size_t bytes = sizeof(NodeWithLeaf) + (name.size() + 1) * sizeof(char16_t);
    if (!arena->HasRoom(bytes)) return NewNameNodeSlow(span, name);
    auto* block = static_cast<NodeWithLeaf*>(arena->CarveRoom(bytes));
    AstNode* node = AstNode::PlaceWithLeaf(block, true);
    SourceSpan& at = block->leaf.span;
    at.Set(span.line, span.column, span.endLine, span.endColumn);
    at.code = span.code;
    at.text = WidenLatin1(name, reinterpret_cast<char16_t*>(block + 1));
    return node;
}

void DeleteOrphanNodes();
inline uint32_t OrphanCount() { return orphan_list::gCount; }

}  // namespace compiler
