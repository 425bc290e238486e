// The elements of an expression list in order: a list node holds its
// element in child1 and the rest in child2, and the last element may
// stand alone in child2.
#pragma once
#include "compiler/front/ast_node.h"

namespace compiler {

// An expression node: child1 is its kind node, a leaf without children.
inline bool IsExpressionNode(const AstNode* node) {
    const AstNode* kind = node ? node->child1 : nullptr;
    return kind && kind->LeafCode() != 0 && !kind->child1 && !kind->child2;
}

template <typename Visit>
void ForEachListElement(AstNode* list, Visit visit) {
    for (AstNode* node = list; node;) {
        if (IsExpressionNode(node)) return visit(node);
        if (node->child1) visit(node->child1);
        node = node->child2;
    }
}

}  // namespace compiler
