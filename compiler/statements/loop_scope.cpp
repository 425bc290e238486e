#include "compiler/statements/loop_scope.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/code_jumps.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"
#include "compiler/statements/statement_support.h"

namespace compiler {

LoopScope::LoopScope(CodeGenContext& context, bool countsExits) : context_(context), countsExits_(countsExits) {
    StatementState& state = context.statements;
    state.loopExits.emplace_back();
    if (!countsExits) return;
    savedBreaks_ = state.breakCount;
    savedReturns_ = state.returnCount;
    state.breakCount = state.returnCount = 0;
}

LoopScope::~LoopScope() {
    StatementState& state = context_.statements;
    if (countsExits_) {
        state.breakCount = savedBreaks_;
        // RETURNs count for every enclosing loop, BREAKs for the innermost only.
        state.returnCount += savedReturns_;
    }
    ResolveForwardJumps(CodeOf(context_), state.loopExits.back());
    state.loopExits.pop_back();
}

bool LoopScope::HasExit() const { return context_.statements.breakCount || context_.statements.returnCount; }

PatchList* LoopScope::Exits() { return &context_.statements.loopExits.back(); }

JumpLabel& PushStart(CodeGenContext& context) {
    context.statements.loopStarts.emplace_back();
    SetLabelHere(CodeOf(context), context.statements.loopStarts.back());
    return context.statements.loopStarts.back();
}

void PopStart(CodeGenContext& context) { context.statements.loopStarts.pop_back(); }

void JumpBack(CodeGenContext& context, uint8_t opcode, const JumpLabel& label) {
    EmitU8(CodeOf(context), opcode);
    EmitBackwardJump(CodeOf(context), label);
}

void TakeBodyFlags(CodeGenContext& context) {
    context.statements.terminated = context.statements.branchTerminated;
    context.statements.valueSet = context.statements.branchValueSet;
}

void ClearFlowFlags(CodeGenContext& context) {
    context.statements.terminated = false;
    context.statements.valueSet = false;
}

bool EmptyList(const AstNode* list) { return !list || !list->child1; }

}  // namespace compiler
