/*
 * Sets up and tears down one scan, and builds the syntax-tree nodes for it. New nodes go on an
 * orphan list that the static builders share across sessions, so a parse that stops halfway leaves
 * nothing unowned: the constructor and destructor both sweep it. A finished tree leaves the list
 * through SetAstRoot and passes to the caller through TakeAstRoot, who gives it back to DeleteAst.
 * The remaining methods are hooks that change scanner state, such as the line counter, the target
 * value and the block stack.
 */
#include "compiler/front/scanner_session.h"

#include <new>

#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "compiler/front/token_codes.h"
#include "compiler/front/tree_arena.h"

namespace compiler {

ScannerSession::ScannerSession(NameHashTable* keywords, ScannerOwner* owner) : keywords_(keywords), owner_(owner) {
    DeleteOrphanNodes();
    arena_ = TreeArena::Open();
    states_.reserve(25);
    states_.push_back(State::Normal);
}

ScannerSession::~ScannerSession() {
    // Orphans and the root go before the arena closes, since their nodes may lie in it.
    DeleteOrphanNodes();
    blocks_.Free();
    delete root_;
    if (arena_) arena_->Close();
}

void ScannerSession::OpenStringSource(const char16_t* text, int32_t length, const char16_t* marker) {
    source_ = std::make_unique<StringSource>(To1252(marker), To1252(text, text ? length : 0));
}

bool ScannerSession::OpenFileSource(const char16_t* name, const char16_t* firstDirectory,
                                    const char16_t* secondDirectory, const char16_t* marker) {
    auto source = std::make_unique<FileSource>(To1252(marker));
    const bool opened = source->Open(name, firstDirectory, secondDirectory);
    // The source is installed even when opening failed, so the caller must check the result before
    // scanning.
    source_ = std::move(source);
    return opened;
}

void ScannerSession::PushBlock(const Location& at, int32_t kind) {
    BlockRecord block;
    block.firstLine = at.firstLine;
    block.firstColumn = at.firstColumn;
    block.lastLine = at.lastLine;
    block.lastColumn = at.lastColumn;
    block.kind = kind;
    blocks_.Push(&block);
}

void ScannerSession::PopBlock() { blocks_.Pop(nullptr); }

namespace {
const CXValue* LiteralCell(const AstNode* literal) {
    const AstLeaf* leaf = literal ? literal->GetLeafRaw() : nullptr;
    return leaf && leaf->value ? &leaf->value->value : nullptr;
}
}  // namespace

void ScannerSession::ApplyLineDirective(const AstNode* literal) {
    int32_t line = 0;
    if (const CXValue* cell = LiteralCell(literal)) CXValue::nGetInt32(cell, &line);
    // A literal of 10 stores 9; a missing literal or one without a value stores -1.
    lineCounter_ = line - 1;
}

void ScannerSession::RecordTarget(const AstNode* literal) {
    const CXValue* cell = LiteralCell(literal);
    if (!cell) return;
    const uint8_t type = cell->Type();
    // Cells of other types leave the earlier target value in place.
    if (type != 1 && type != 4 && type != 8) return;
    uint32_t target = 0;
    if (CXValue::nGetUInt32(cell, &target)) targetValue_ = target;
}

bool ScannerSession::ContinuedAfterPlus() {
    if (!continuedPlus_) return false;
    // With a nesting of 2, two calls return false while counting down to 0, the third returns true
    // and clears the flag, and later calls return false.
    if (plusNesting_ == 0) {
        continuedPlus_ = false;
        return true;
    }
    --plusNesting_;
    return false;
}

AstNode* ScannerSession::Track(AstNode* node) { return KeepAsOrphan(node); }

// Tracked before it is filled: a text that cannot be stored leaves it to the sweep.
AstNode* ScannerSession::NewLeafNode() { return NewTokenNode(0); }

AstNode* ScannerSession::NewValueNode(const SourceSpan& span, CountedValue* value) {
    AstNode* node = NewLeafNode();
    if (node) node->leaf->span.Copy(span);
    // When no node takes the value, the AddRef and Release pair frees an unowned one (0 to 1 to 0)
    // but spares one held elsewhere (1 to 2 to 1).
    if (value && !(node && node->SetValue(value))) {
        value->AddRef();
        value->Release();
    }
    return node;
}

AstNode* ScannerSession::MakeTokenNode(uint32_t code) { return NewTokenNode(code); }

AstNode* ScannerSession::MakeTextNode(const char* text) {
    AstNode* node = NewLeafNode();
    if (node) node->leaf->FillSpanText(span_, text, false, -1);
    return node;
}

AstNode* ScannerSession::MakeTextNode(std::string_view text) {
    AstNode* node = NewLeafNode();
    if (node) node->leaf->FillSpanBytes(span_, text);
    return node;
}

AstNode* ScannerSession::MakeNamePath(const char* text) {
    AstNode* tag = MakeTokenNode(token::kPath);
    AstNode* name = MakeTokenNode(token::kName);
    AstNode* identifier = MakeTextNode(text);
    AstNode* nameForm = NewOrphanNode(name, identifier, NewEmptyNode());
    return NewOrphanNode(tag, nameForm, NewEmptyNode());
}

AstNode* ScannerSession::MakeNameValue(const char* text) {
    AstNode* tag = MakeTokenNode(token::kOperand);
    AstNode* pathTag = MakeTokenNode(token::kPath);
    AstNode* path = NewOrphanNode(pathTag, MakeNamePath(text));
    return NewOrphanNode(tag, path);
}

void ScannerSession::SetAstRoot(AstNode* node) {
    // Off the orphan list first, or the next sweep would delete a node that root_ still points to.
    UntrackOrphan(node);
    if (root_ != node) delete root_;
    root_ = node;
}

AstNode* ScannerSession::TakeAstRoot() {
    AstNode* root = root_;
    root_ = nullptr;
    // Must happen before the session is destroyed, because the destructor closes the arena.
    if (root && root->inArena) TreeArena::Of(root)->HoldTree();
    return root;
}

void ScannerSession::DeleteAst(AstNode* node) {
    if (node && node->inArena) TreeArena::Of(node)->DeleteTree();
    else delete node;
}

}  // namespace compiler
