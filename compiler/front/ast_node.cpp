#include "compiler/front/ast_node.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "compiler/front/counted_value.h"
#include "compiler/front/node_attachments.h"
#include "compiler/front/string_literal.h"
#include "compiler/front/token_codes.h"
#include "frame/memory/block_heap.h"
#include "frame/object/ref_counted.h"

namespace compiler {
namespace {

constexpr uint32_t kFirstOrphanCapacity = 256;

AstNode** gOrphans = nullptr;
uint32_t gOrphanCount = 0;
uint32_t gOrphanCapacity = 0;

bool GrowOrphans() {
    const uint32_t capacity = gOrphanCapacity ? gOrphanCapacity * 2 : kFirstOrphanCapacity;
    void* grown = frame::HeapResize(gOrphans, capacity * sizeof(AstNode*));
    if (!grown) return false;
    gOrphans = static_cast<AstNode**>(grown);
    gOrphanCapacity = capacity;
    return true;
}

// The list's fast paths, inlined into the node builders below.
inline bool Track(AstNode* node) {
    if (!node || node->orphan) return true;
    if (gOrphanCount == gOrphanCapacity && !GrowOrphans()) return false;
    node->orphan = true;
    node->orphanSlot = gOrphanCount;
    gOrphans[gOrphanCount++] = node;
    return true;
}

inline void Untrack(AstNode* node) {
    if (!node || !node->orphan) return;
    AstNode* last = gOrphans[--gOrphanCount];
    gOrphans[node->orphanSlot] = last;
    last->orphanSlot = node->orphanSlot;
    node->orphan = false;
}

inline AstNode* Keep(AstNode* node) {
    if (Track(node)) return node;
    delete node;
    return nullptr;
}

void TakeChild(AstNode* child) { Untrack(child); }

}  // namespace

AstLeaf::AstLeaf(CountedValue* v) : value(v) {
    if (value) value->AddRef();
}

AstLeaf::~AstLeaf() {
    if (value) value->Release();
}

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

void AstLeaf::FillSpanValue(const SourceSpan& from, CountedValue* v) {
    SetPayload(v);
    span.Copy(from);
}

void AstLeaf::FillSpanText(const SourceSpan& from, const char* text, bool unquote, int32_t maxLength) {
    span.Copy(from);
    if (!text) return;
    if (!unquote && maxLength < 0) {
        span.SetText(text);
        return;
    }
    std::u16string converted = WideFrom1252(text);
    if (unquote) converted = UnquoteStringLiteral(converted.empty() ? converted : converted.substr(1));
    if (maxLength >= 0 && static_cast<size_t>(maxLength) <= converted.size()) converted.resize(maxLength);
    span.SetWideText(converted.c_str());
}

void AstLeaf::FillSpanWide(const SourceSpan& from, std::u16string_view text) {
    span.Copy(from);
    span.SetWideText(text);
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

AstLeaf* AstLeaf::AstLeafSpanValue(const SourceSpan& span, CountedValue* v) {
    return NewLeaf([&](AstLeaf& leaf) { leaf.FillSpanValue(span, v); });
}

AstLeaf* AstLeaf::AstLeafSpanText(const SourceSpan& span, const char* text, bool unquote, int32_t maxLength) {
    return NewLeaf([&](AstLeaf& leaf) { leaf.FillSpanText(span, text, unquote, maxLength); });
}

AstLeaf* AstLeaf::AstLeafSpanWide(const SourceSpan& span, std::u16string_view text) {
    return NewLeaf([&](AstLeaf& leaf) { leaf.FillSpanWide(span, text); });
}

AstNode::AstNode(AstNode* c1, AstNode* c2, AstNode* c3, AstNode* c4)
    : child1(c1), child2(c2), child3(c3), child4(c4) {
    TakeChild(c1);
    TakeChild(c2);
    TakeChild(c3);
    TakeChild(c4);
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
    if (leafInBlock) leaf->~AstLeaf();
    else delete leaf;
    SetAttachment(nullptr);
    if (!child1 && !child2 && !child3 && !child4) return;
    PendingNodes pending;
    pending.TakeChildren(this);
    while (AstNode* node = pending.Pop()) {
        pending.TakeChildren(node);
        delete node;
    }
}

namespace {
// The block NewWithLeaf makes: the leaf right after the node.
struct NodeWithLeaf {
    AstNode node;
    AstLeaf leaf;
};
}  // namespace

AstNode* AstNode::NewWithLeaf() {
    void* memory = PoolAllocate(sizeof(NodeWithLeaf));
    if (!memory) return nullptr;
    auto* block = new (memory) NodeWithLeaf;
    block->node.leaf = &block->leaf;
    block->node.leafInBlock = true;
    return &block->node;
}

void AstNode::operator delete(AstNode* node, std::destroying_delete_t) noexcept {
    const size_t size = node->leafInBlock ? sizeof(NodeWithLeaf) : sizeof(AstNode);
    node->~AstNode();
    PoolFree(node, size);
}

void AstNode::SetValue(CountedValue* v) {
    if (!v) return;
    if (!leaf) leaf = new (std::nothrow) AstLeaf(v);
    else leaf->SetPayload(v);
}

CXValue* AstNode::ConstantCell() {
    if (!GetLeaf()) return nullptr;
    if (!leaf->value) {
        CountedValue* cell = NewCountedValue();
        if (!cell) return nullptr;
        leaf->SetPayload(cell);
    }
    return &leaf->value->value;
}

const CXValue* AstNode::Constant() const {
    if (!leaf || !leaf->value || leaf->value->value.Type() == 0) return nullptr;
    return &leaf->value->value;
}

bool AstNode::SetConstantCopy(const CXValue& value) {
    CountedValue* cell = NewCountedValue();
    if (!cell) return false;
    CXValue::CopyTo(&value, &cell->value);
    SetConstant(cell);
    return true;
}

bool AstNode::SetAttachment(CXRefCounted* path) {
    CXRefCounted* replaced = nullptr;
    if (!path) {
        replaced = attached ? attachments::Take(this) : nullptr;
    } else {
        if (!attachments::Store(this, path, &replaced)) return false;
        path->AddRef();
    }
    attached = path != nullptr;
    if (replaced) replaced->Release();
    return true;
}

CXRefCounted* AstNode::Attachment() const { return attached ? attachments::Find(this) : nullptr; }

const char16_t* AstNode::GetText() const {
    if (!leaf || !leaf->span.text) return u"";
    return leaf->span.text;
}

uint32_t AstNode::FormCode() const { return child1 ? child1->LeafCode() : 0; }

AstNode* AstNode::SetPosition(AstNode* node, int32_t firstLine, int32_t firstColumn, int32_t lastLine,
                              int32_t lastColumn) {
    if (!node || !node->GetLeaf()) return node;
    SourceSpan& span = node->leaf->span;
    span.line = static_cast<uint16_t>(firstLine);
    span.column = static_cast<uint16_t>(firstColumn);
    span.endLine = static_cast<uint16_t>(lastLine);
    span.endColumn = static_cast<uint16_t>(lastColumn);
    return node;
}

namespace {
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

void sJoinLines(const AstNode* list, std::u16string& out) {
    std::vector<std::u16string> lines;
    size_t total = 0;
    for (; list; list = list->child2) {
        const AstNode* element = list->child1;
        if (!element) continue;
        const AstLeaf* leaf = element->GetLeafRaw();
        lines.push_back(leaf && leaf->value ? ValueText(leaf->value->value) : std::u16string());
        total += lines.back().size();
    }
    if (lines.empty() || total == 0) return;
    std::u16string joined;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line != lines.rbegin()) joined += u"\r\n";
        joined += *line;
    }
    out = std::move(joined);
}

bool TrackOrphan(AstNode* node) { return Track(node); }

void UntrackOrphan(AstNode* node) { Untrack(node); }

AstNode* KeepAsOrphan(AstNode* node) { return Keep(node); }

AstNode* NewOrphanNode(AstNode* c1, AstNode* c2, AstNode* c3, AstNode* c4) {
    return Keep(new (std::nothrow) AstNode(c1, c2, c3, c4));
}

// The destructor takes each node off the list; the empty list gives its
// memory back.
void DeleteOrphanNodes() {
    while (gOrphanCount > 0) delete gOrphans[gOrphanCount - 1];
    frame::HeapFree(gOrphans);
    gOrphans = nullptr;
    gOrphanCapacity = 0;
}

uint32_t OrphanCount() { return gOrphanCount; }

}  // namespace compiler
