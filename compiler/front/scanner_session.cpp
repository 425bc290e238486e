#include "compiler/front/scanner_session.h"

#include <new>

#include "compiler/front/ast_node.h"

namespace compiler {

ScannerSession::ScannerSession(NameHashTable* keywords, ScannerOwner* owner) : keywords_(keywords), owner_(owner) {
    DeleteOrphanNodes();
    states_.reserve(25);
    states_.push_back(State::Normal);
}

ScannerSession::~ScannerSession() {
    DeleteOrphanNodes();
    blocks_.Free();
    delete root_;
}

void ScannerSession::OpenStringSource(const char16_t* text, int32_t length, const char16_t* marker) {
    source_ = std::make_unique<StringSource>(To1252(marker), To1252(text, text ? length : 0));
}

bool ScannerSession::OpenFileSource(const char16_t* name, const char16_t* firstDirectory,
                                    const char16_t* secondDirectory, const char16_t* marker) {
    auto source = std::make_unique<FileSource>(To1252(marker));
    const bool opened = source->Open(name, firstDirectory, secondDirectory);
    source_ = std::move(source);
    return opened;
}

void ScannerSession::SetParserSlots(AstNode** valueSlot, Location* locationSlot) {
    valueSlot_ = valueSlot;
    locationSlot_ = locationSlot;
}

bool ScannerSession::ContinuedAfterPlus() {
    if (!continuedPlus_) return false;
    if (plusNesting_ == 0) {
        continuedPlus_ = false;
        return true;
    }
    --plusNesting_;
    return false;
}

AstNode* ScannerSession::Track(AstNode* node) {
    TrackOrphan(node);
    return node;
}

AstNode* ScannerSession::MakeTokenNode(uint32_t code) {
    AstLeaf* leaf = AstLeaf::AstLeafText(code, nullptr);
    return leaf ? Track(new (std::nothrow) AstNode(leaf)) : nullptr;
}

AstNode* ScannerSession::MakeTextNode(const char* text) {
    AstLeaf* leaf = AstLeaf::AstLeafSpanText(span_, text, false, -1);
    return leaf ? Track(new (std::nothrow) AstNode(leaf)) : nullptr;
}

AstNode* ScannerSession::MakeNamePath(const char* text) {
    AstNode* tag = MakeTokenNode(406);
    AstNode* name = MakeTokenNode(264);
    AstNode* identifier = MakeTextNode(text);
    AstNode* nameForm = Track(new (std::nothrow) AstNode(name, identifier, Track(new (std::nothrow) AstNode)));
    return Track(new (std::nothrow) AstNode(tag, nameForm, Track(new (std::nothrow) AstNode)));
}

AstNode* ScannerSession::MakeNameValue(const char* text) {
    AstNode* tag = MakeTokenNode(408);
    AstNode* pathTag = MakeTokenNode(406);
    AstNode* path = Track(new (std::nothrow) AstNode(pathTag, MakeNamePath(text)));
    return Track(new (std::nothrow) AstNode(tag, path));
}

void ScannerSession::SetAstRoot(AstNode* node) {
    UntrackOrphan(node);
    if (root_ != node) delete root_;
    root_ = node;
}

AstNode* ScannerSession::TakeAstRoot() {
    AstNode* root = root_;
    root_ = nullptr;
    return root;
}

void ScannerSession::DeleteAst(AstNode* node) { delete node; }

}  // namespace compiler
