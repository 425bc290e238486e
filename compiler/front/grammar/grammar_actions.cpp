#include "compiler/front/grammar/grammar_actions.h"

#include <new>

#include "compiler/front/counted_value.h"

namespace compiler::grammar {

// The value starts without a reference; the leaf takes one, else it goes.
AstNode* Actions::Literal(CountedValue* value) {
    AstLeaf* leaf = AstLeaf::AstLeafSpanValue(s.GetTokenSpan(), value);
    if (!leaf && value) {
        value->AddRef();
        value->Release();
    }
    return ScannerSession::NodeWithLeaf(leaf);
}

AstNode* Actions::NameString() {
    return ScannerSession::NodeWithLeaf(AstLeaf::AstLeafSpanText(s.GetTokenSpan(), s.GetTokenText().c_str(), true, -1));
}

void Actions::MarkContinuedPlus(AstNode* op) {
    if (!s.ContinuedAfterPlus() || !op || !op->GetLeaf()) return;
    op->leaf->span.SetText(".");
}

}  // namespace compiler::grammar
