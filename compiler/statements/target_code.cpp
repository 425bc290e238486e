#include "compiler/statements/target_code.h"

#include <optional>

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/code_jumps.h"
#include "compiler/context/codegen_context.h"
#include "compiler/declare/declaration_report.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_compiler.h"
#include "compiler/statements/statement_support.h"

namespace compiler {

namespace {

constexpr uint8_t kTargetBlock = 0xFE;

// The item's target: the constant on the leaf of child 2's child 2, -1 when it is no integer.
int64_t TargetOf(const AstNode* item) {
    const AstNode* value = item->child2 ? item->child2->child2 : nullptr;
    const AstLeaf* leaf = value ? value->GetLeafRaw() : nullptr;
    if (!leaf || !leaf->value) return -1;
    return IntegerValue(leaf->value->value).value_or(-1);
}

void CompileTargetBlock(CodeGenContext& context, int64_t target, AstNode* statements) {
    if (target == 0) return;
    CodeBuffer& code = CodeOf(context);
    EmitU8(code, kTargetBlock);
    EmitU32(code, uint32_t(target));
    PatchList after;
    AddForwardJumpUnchecked(code, after);
    context.currentTarget = uintptr_t(uint32_t(target));
    CompileStatementList(context, statements, block_kind::kTargetCode);
    context.currentTarget = 0;
    ResolveForwardJumps(code, after);
}

}  // namespace

AstNode* CompileTargetCode(CodeGenContext& context, AstNode* statement, AstNode* next) {
    BranchAccumulators accumulators(context);
    for (AstNode* item = statement; item && item->child1; item = item->child4)
        CompileTargetBlock(context, TargetOf(item), item->child3 ? item->child3->child2 : nullptr);
    context.statements.terminated = context.statements.branchTerminated;
    context.statements.valueSet = context.statements.branchValueSet;
    return next;
}

}  // namespace compiler
