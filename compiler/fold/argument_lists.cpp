/*
 * Folds or collects the elements of argument lists in list order. Fold an argument before asking
 * for its path, because it is the fold that resolves an identifier and attaches the path to its
 * operand node.
 */
#include "compiler/fold/argument_lists.h"

#include <new>

#include "compiler/fold/constant_folding.h"
#include "compiler/front/list_elements.h"
#include "compiler/front/token_codes.h"
#include "compiler/paths/path_attachment.h"

namespace compiler {

uint32_t FoldExpressionList(CodeGenContext& context, AstNode* list,
                            std::vector<std::unique_ptr<FoldedArgument>>* slots) {
    if (slots) slots->reserve(slots->size() + kArgumentSlots);
    uint32_t count = 0;
    ForEachListElement(list, [&](AstNode* element) {
        ++count;
        FoldResult folded;
        // The fold runs even when no slots are kept, since it also rewrites operator codes and
        // attaches paths in the tree itself.
        const CXValue* constant = FoldConstantExpression(context, element, folded);
        if (!slots) return;
        auto slot = std::unique_ptr<FoldedArgument>(new (std::nothrow) FoldedArgument);
        if (!slot) return;
        // The slot only borrows the value, so it must not be read after the folded tree is gone.
        slot->constant = constant;
        slot->type.Assign(folded.desc);
        slot->elementKind = folded.elementKind;
        slots->push_back(std::move(slot));
    });
    return count;
}

void FoldCallArguments(CodeGenContext& context, AstNode* call) { FoldExpressionList(context, call); }

uint32_t CountArguments(AstNode* list, ArgumentNodes& out) {
    out.clear();
    ReserveShort(out);
    ForEachListElement(list, [&](AstNode* element) { out.push_back(element); });
    return uint32_t(out.size());
}

AccessPath* ArgumentPath(const AstNode* argument) {
    if (!argument || !argument->child1 || argument->child1->LeafCode() != uint32_t(token::kOperand)) return nullptr;
    const AstNode* operand = argument->child2;
    if (!operand || operand->FormCode() != uint32_t(token::kPath)) return nullptr;
    return AttachedPath(operand);
}

}  // namespace compiler
