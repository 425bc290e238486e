/*
 * Builds, fills and tears down the nodes of the syntax tree, each with up to four children, an
 * optional leaf that holds source text and a counted value, and an optional counted attachment.
 * Nodes outside an arena are freed through their destructor, while delete leaves arena nodes
 * alone, so leaves and attachments are stored according to inArena. The builders here put new
 * nodes on the orphan list, and the destructor takes them off again, which is what lets
 * DeleteOrphanNodes finish.
 */
#include "compiler/front/ast_node.h"

#include <algorithm>
#include <utility>

#include <cstring>
#include <new>
#include <string>

#include "compiler/front/counted_value.h"
#include "compiler/front/node_attachments.h"
#include "compiler/front/string_literal.h"
#include "compiler/front/token_codes.h"
#include "frame/memory/block_heap.h"
#include "frame/object/ref_counted.h"

namespace compiler {
namespace orphan_list {

AstNode** gNodes = nullptr;
uint32_t gCount = 0;
uint32_t gCapacity = 0;

namespace {
constexpr uint32_t kFirstCapacity = 256;
}  // namespace

// The capacity goes 256, 512, 1024 and so on. The result is kept apart until it is known to be
// good, so a failure leaves the old list and its capacity usable.
bool Grow() {
    const uint32_t capacity = gCapacity ? gCapacity * 2 : kFirstCapacity;
    void* grown = frame::HeapResize(gNodes, capacity * sizeof(AstNode*));
    if (!grown) return false;
    gNodes = static_cast<AstNode**>(grown);
    gCapacity = capacity;
    return true;
}

}  // namespace orphan_list

AstLeaf::~AstLeaf() {
    if (value) value->Release();
}

// Null leaves the present value in place; ReleaseValue is the way to clear it. The new reference
// is taken before the old one is dropped, so setting the value the leaf already holds cannot
// destroy it.
void AstLeaf::SetPayload(CountedValue* v) {
    if (!v) return;
    v->AddRef();
    if (value) value->Release();
    value = v;
}

void AstLeaf::FillText(uint32_t code, const char* text) {
    span.code = code;
    if (text) span.SetText(text);
}

void AstLeaf::FillSpanText(const SourceSpan& from, const char* text, bool unquote, int32_t maxLength) {
    span.Copy(from);
    if (!text) return;
    if (!unquote && maxLength < 0) {
        span.SetText(text);
        return;
    }
    std::u16string converted = WideFrom1252(text);
    // The first character is dropped before unquoting, and an empty text is passed on as it is
    // because substr(1) would throw on it.
    if (unquote) converted = UnquoteStringLiteral(converted.empty() ? converted : converted.substr(1));
    // The limit counts UTF-16 units after unquoting: with 3, abcdef becomes abc. A negative limit
    // means none, and a shorter text is not padded.
    if (maxLength >= 0 && static_cast<size_t>(maxLength) <= converted.size()) converted.resize(maxLength);
    span.SetWideText(converted.c_str());
}

// The text replaces the one the span would copy: only the position and code are taken.
void AstLeaf::FillSpanBytes(const SourceSpan& from, std::string_view text) {
    span.Set(from.line, from.column, from.endLine, from.endColumn);
    span.code = from.code;
    span.SetText(text.data(), static_cast<int32_t>(text.size()));
}

void AstLeaf::FillSpanName(const SourceSpan& from, std::string_view name) {
    span.Set(from.line, from.column, from.endLine, from.endColumn);
    span.code = from.code;
    span.SetLatin1Text(name);
}

AstNode* NewOrphanNodeSlow(AstNode* c1, AstNode* c2, AstNode* c3, AstNode* c4) {
    return KeepAsOrphan(AstNode::New(c1, c2, c3, c4));
}

AstNode* NewTokenNodeSlow(uint32_t code) {
    AstNode* node = KeepAsOrphan(AstNode::NewWithLeaf());
    if (node) node->leaf->span.code = code;
    return node;
}

// Code 0 is only a placeholder: FillSpanName overwrites it with the code of the span.
AstNode* NewNameNodeSlow(const SourceSpan& span, std::string_view name) {
    AstNode* node = NewTokenNodeSlow(0);
    if (node) node->leaf->FillSpanName(span, name);
    return node;
}

namespace {
template <class Fill>
AstLeaf* NewLeaf(Fill fill) {
    auto* leaf = new (std::nothrow) AstLeaf;
    if (leaf) fill(*leaf);
    return leaf;
}
}  // namespace

AstLeaf* AstLeaf::AstLeafText(uint32_t code, const char* text) {
    return NewLeaf([&](AstLeaf& leaf) { leaf.FillText(code, text); });
}

AstLeaf* AstLeaf::AstLeafSpanText(const SourceSpan& span, const char* text, bool unquote, int32_t maxLength) {
    return NewLeaf([&](AstLeaf& leaf) { leaf.FillSpanText(span, text, unquote, maxLength); });
}

namespace {

// The nodes still to delete: a frame-sized stack that moves to the heap
// only for wide trees.
class PendingNodes {
public:
    PendingNodes() = default;
    PendingNodes(const PendingNodes&) = delete;
    PendingNodes& operator=(const PendingNodes&) = delete;
    ~PendingNodes() { frame::HeapFree(heap_); }

    // The node gives up its children, child1 on top.
    void TakeChildren(AstNode* node) {
        // Pushed in reverse because Pop takes the last one first. The links are then cleared so
        // that the node's own destructor finds no children and does not delete them a second time.
        Push(node->child4);
        Push(node->child3);
        Push(node->child2);
        Push(node->child1);
        node->child1 = node->child2 = node->child3 = node->child4 = nullptr;
    }
    AstNode* Pop() { return size_ ? items_[--size_] : nullptr; }

private:
    static constexpr size_t kFrameCapacity = 64;

    void Push(AstNode* node) {
        if (!node) return;
        if (size_ == capacity_ && !Grow()) {
            delete node;  // short of memory: that subtree goes by recursion
            return;
        }
        items_[size_++] = node;
    }
    bool Grow() {
        auto* grown = static_cast<AstNode**>(frame::HeapAllocate(capacity_ * 2 * sizeof(AstNode*)));
        if (!grown) return false;
        // The copy must come before the free, since after the first growth items_ points into
        // heap_.
        std::memcpy(grown, items_, size_ * sizeof(AstNode*));
        frame::HeapFree(heap_);
        heap_ = items_ = grown;
        capacity_ *= 2;
        return true;
    }

    AstNode* frame_[kFrameCapacity];
    AstNode** items_ = frame_;
    AstNode** heap_ = nullptr;
    size_t size_ = 0;
    size_t capacity_ = kFrameCapacity;
};

}  // namespace

// Statement and argument lists are long child2 chains: the subtree is taken
// apart with an explicit stack instead of one destructor call per level.
AstNode::~AstNode() {
    UntrackOrphan(this);
    // A leaf that shares the node's block is only destroyed; its memory goes back with the node.
    if (leafInBlock) leaf->~AstLeaf();
    else delete leaf;
    SetAttachment(nullptr);
    if (!child1 && !child2 && !child3 && !child4) return;
    PendingNodes pending;
    pending.TakeChildren(this);
    while (AstNode* node = pending.Pop()) {
        // Popped nodes have lost their children by the time they are deleted, so their destructors
        // return early and the call depth stays flat. Arena nodes keep theirs, as delete does
        // nothing to them.
        if (!node->inArena) pending.TakeChildren(node);
        delete node;
    }
}

// A destroying delete runs before the destructor, so the flags can still be read here. The block
// size is worked out first because the node must not be read once it is destroyed.
void AstNode::operator delete(AstNode* node, std::destroying_delete_t) noexcept {
    if (node->inArena) return;
    const size_t size = node->leafInBlock ? sizeof(NodeWithLeaf) : sizeof(AstNode);
    node->~AstNode();
    PoolFree(node, size);
}

// During the node's parse the leaf is carved on the builders' short path.
AstLeaf* AstNode::NewOwnLeaf() {
    // The short path needs the node's own arena to be the one being carved, with room left;
    // otherwise the slow path gets the memory.
    TreeArena* arena = TreeArena::Carving();
    if (!inArena || TreeArena::Of(this) != arena || !arena->HasRoom(sizeof(AstLeaf))) return NewOwnLeafSlow();
    auto* made = ::new (arena->CarveRoom(sizeof(AstLeaf))) AstLeaf;
    made->span.textInArena = true;
    return made;
}

AstLeaf* AstNode::NewOwnLeafSlow() {
    void* memory = NewTreeBlock(inArena ? TreeArena::Of(this) : nullptr, sizeof(AstLeaf));
    if (!memory) return nullptr;
    auto* made = ::new (memory) AstLeaf;
    made->span.textInArena = inArena;
    return made;
}

void AstNode::ReleaseValue() {
    if (!leaf || !leaf->value) return;
    leaf->value->Release();
    leaf->value = nullptr;
}

bool AstNode::SetValue(CountedValue* v) {
    if (!v || !GetLeaf()) return false;
    // Asked only when the leaf goes from no value to one; a replacement skips it. On failure the
    // node keeps what it had.
    if (!leaf->value && !NoteHeldOutside()) return false;
    leaf->SetPayload(v);
    return true;
}

// The cell belongs to the leaf, so the pointer holds only until the value is replaced or released.
// An existing cell is returned as it is, and writing to it shows through any other leaf that
// shares it.
CXValue* AstNode::ConstantCell() {
    if (!GetLeaf()) return nullptr;
    if (!leaf->value) {
        if (!NoteHeldOutside()) return nullptr;
        CountedValue* cell = NewCountedValue();
        if (!cell) return nullptr;
        leaf->SetPayload(cell);
    }
    return &leaf->value->value;
}

// A cell whose type is 0 counts as no constant.
const CXValue* AstNode::Constant() const {
    if (!leaf || !leaf->value || leaf->value->value.Type() == 0) return nullptr;
    return &leaf->value->value;
}

bool AstNode::SetConstantCopy(const CXValue& value) {
    CountedValue* cell = NewCountedValue();
    if (!cell) return false;
    CXValue::CopyTo(&value, &cell->value);
    if (SetValue(cell)) return true;
    // SetValue fails before it takes a reference, so the cell is still owned here.
    delete cell;
    return false;
}

bool AstNode::SetAttachment(CXRefCounted* path) {
    CXRefCounted* replaced = nullptr;
    if (!path) {
        replaced = attached ? TakeAttachment() : nullptr;
    } else {
        // The reference is taken only once the store has succeeded, and the replaced one is
        // released last. Storing the same object again therefore adds one and drops one, and the
        // count never touches zero between.
        if (!StoreAttachment(path, &replaced)) return false;
        path->AddRef();
    }
    attached = path != nullptr;
    if (replaced) replaced->Release();
    return true;
}

bool AstNode::StoreAttachment(CXRefCounted* path, CXRefCounted** replaced) {
    if (!inArena) return attachments::Store(this, path, replaced);
    *replaced = nullptr;
    TreeArena* arena = TreeArena::Of(this);
    // The slot means something only while attached is set: the first store gets a place from the
    // arena, later ones swap the pointer in that place.
    if (!attached) return arena->NewAttachmentPlace(path, &slot);
    *replaced = std::exchange(arena->AttachmentAt(slot), path);
    return true;
}

CXRefCounted* AstNode::TakeAttachment() {
    if (!inArena) return attachments::Take(this);
    return std::exchange(TreeArena::Of(this)->AttachmentAt(slot), nullptr);
}

// For an arena node the slot is read without a check, so attached must be set before this is
// called.
CXRefCounted* AstNode::HeldAttachment() const {
    return inArena ? TreeArena::Of(this)->AttachmentAt(slot) : attachments::Find(this);
}

namespace {
// A node with neither leaf nor children counts as empty just like null, so a path with such a tail
// still qualifies as an indirection.
bool IsEmptyNode(const AstNode* node) {
    return !node || (!node->leaf && !node->child1 && !node->child2 && !node->child3 && !node->child4);
}
}  // namespace

// In a form the node after the token is child2: a name value leads to its
// path, a path to its head, a name to its text node. The path
// qualifies when its head is a name and it has no tail.
AstNode* AstNode::IsIndirection(AstNode* node) {
    if (node && node->FormCode() == token::kOperand) node = node->child2;
    if (!node || node->FormCode() != token::kPath || !IsEmptyNode(node->child3)) return nullptr;
    AstNode* identifier = node->child2;
    if (!identifier || identifier->FormCode() != token::kName) return nullptr;
    return identifier->child2;
}

namespace {
std::u16string_view LineText(const AstNode* element) {
    // The view points into the leaf's value and lasts only as long as that does. An element
    // without a value gives an empty line, which still gets its line break.
    const AstLeaf* leaf = element->GetLeafRaw();
    return leaf && leaf->value ? ValueTextView(leaf->value->value) : std::u16string_view();
}
}  // namespace

// Measured first, then written from its end: the list's first line is the
// text's last.
void sJoinLines(const AstNode* list, std::u16string& out) {
    size_t lines = 0;
    size_t total = 0;
    for (const AstNode* at = list; at; at = at->child2) {
        if (!at->child1) continue;
        ++lines;
        total += LineText(at->child1).size();
    }
    // Leaves out untouched when there is no text, even if there are empty lines. It also keeps
    // lines - 1 from wrapping round when no line was counted.
    if (total == 0) return;
    // Two units for each break between lines: a list of b then a needs 2 + 2 = 4, and is filled
    // from the back as a, CR, LF, b.
    out.resize(total + 2 * (lines - 1));
    char16_t* end = out.data() + out.size();
    bool last = true;
    for (const AstNode* at = list; at; at = at->child2) {
        if (!at->child1) continue;
        if (!last) {
            end -= 2;
            end[0] = u'\r';
            end[1] = u'\n';
        }
        last = false;
        const std::u16string_view text = LineText(at->child1);
        end -= text.size();
        std::copy(text.begin(), text.end(), end);
    }
}

// The destructor takes each node off the list; the empty list gives its
// memory back.
void DeleteOrphanNodes() {
    using namespace orphan_list;
    while (gCount > 0) delete gNodes[gCount - 1];
    // With the pointer null and the capacity 0, the next Grow starts afresh at 256.
    frame::HeapFree(gNodes);
    gNodes = nullptr;
    gCapacity = 0;
}

}  // namespace compiler
