// The pieces of a string cut by a separator, and the positions of a text
// in a string: each iteration stores the piece or the position.
#include "compiler/codegen/code_buffer.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/path_code.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/for_each_loop.h"
#include "compiler/statements/statement_support.h"

namespace compiler {

namespace {

// The separator when none is written: TAB.
constexpr const char16_t* kDefaultSeparator = u"\t";
constexpr uint8_t kSeparatedStart = 0x15, kSeparatedStartFromEnd = 0x16, kNextPiece = 0x17;
constexpr uint8_t kPositionStart = 0x19, kPositionStartFromEnd = 0x1A, kNextPosition = 0x1B;

void Fold(CodeGenContext& context, AstNode* node) {
    FoldResult folded;
    if (node) FoldConstantExpression(context, node, folded);
}

// The loop around the store of each piece or position into `target`.
void CompileStoringLoop(CodeGenContext& context, const Traversal& traversal, const TraversalCode& code,
                        AccessPath* target, const TraversalOperands& operands) {
    CompileTraversalLoop(context, traversal, code, target != nullptr, operands, {},
                         [&] { EmitPathStore(context, *target, false); });
    if (target) target->Release();
}

}  // namespace

// [string] [separator or E0 TAB] 0B F4 15|16 rel:exit L: [store] [body] F4 17 rel:L exit:
void CompileSeparatedTraversal(CodeGenContext& context, const Traversal& traversal) {
    AstNode* parts = traversal.Traversed();
    if (!parts || !parts->child1) return;
    AccessPath* target = ResolveTarget(context, traversal.Variables());
    Fold(context, parts->child1);
    Fold(context, parts->child2);
    const TraversalOperands operands{
        ExpressionOperand(parts->child1, 0),
        parts->child2 ? ExpressionOperand(parts->child2, 0) : TextOperand(kDefaultSeparator), EmptyOperand()};
    CompileStoringLoop(context, traversal,
                       {traversal.fromEnd ? kSeparatedStartFromEnd : kSeparatedStart, kNextPiece,
                        block_kind::kSeparatedForEach},
                       target, operands);
}

// [text] [string] [extra argument or 0B] F4 19|1A rel:exit L: [store] [body] F4 1B rel:L exit:
void CompilePositionTraversal(CodeGenContext& context, const Traversal& traversal) {
    AstNode* parts = traversal.Traversed();
    if (!parts || !parts->child1 || !parts->child2) return;
    AccessPath* target = ResolveTarget(context, traversal.Variables());
    Fold(context, parts->child1);
    Fold(context, parts->child2);
    const TraversalOperands operands{ExpressionOperand(parts->child1, 0), ExpressionOperand(parts->child2, 0),
                                     OptionalArgumentOperand(traversal.Options())};
    CompileStoringLoop(context, traversal,
                       {traversal.fromEnd ? kPositionStartFromEnd : kPositionStart, kNextPosition,
                        block_kind::kPositionForEach},
                       target, operands);
}

}  // namespace compiler
