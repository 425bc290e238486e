#include "compiler/front/grammar/grammar_actions.h"

#include <new>

namespace compiler::grammar {

AstNode* Actions::T(int32_t code) { return s.MakeTokenNode(static_cast<uint32_t>(code)); }

AstNode* Actions::N(AstNode* c1, AstNode* c2, AstNode* c3, AstNode* c4) {
    return ScannerSession::Track(new (std::nothrow) AstNode(c1, c2, c3, c4));
}

AstNode* Actions::E() { return ScannerSession::Track(new (std::nothrow) AstNode); }

AstNode* Actions::Literal(CountedValue* value) {
    return ScannerSession::NodeWithLeaf(AstLeaf::AstLeafSpanValue(s.GetTokenSpan(), value));
}

AstNode* Actions::NameString() {
    return ScannerSession::NodeWithLeaf(AstLeaf::AstLeafSpanText(s.GetTokenSpan(), s.GetTokenText().c_str(), true, -1));
}

void Actions::MarkContinuedPlus(AstNode* op) {
    if (!s.ContinuedAfterPlus() || !op || !op->GetLeaf()) return;
    op->leaf->span.SetText(".");
}

}  // namespace compiler::grammar
