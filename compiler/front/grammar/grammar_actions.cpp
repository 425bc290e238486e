#include "compiler/front/grammar/grammar_actions.h"

#include <new>

#include "compiler/front/counted_value.h"

namespace compiler::grammar {

AstNode* Actions::Literal(CountedValue* value) { return ScannerSession::NewValueNode(s.GetTokenSpan(), value); }

AstNode* Actions::NameString() {
    AstNode* node = ScannerSession::NewLeafNode();
    if (node) node->leaf->FillSpanText(s.GetTokenSpan(), s.GetTokenText().c_str(), true, -1);
    return node;
}

void Actions::MarkContinuedPlus(AstNode* op) {
    if (!s.ContinuedAfterPlus() || !op || !op->GetLeaf()) return;
    op->leaf->span.SetText(".");
}

}  // namespace compiler::grammar
