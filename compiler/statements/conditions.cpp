#include "compiler/statements/conditions.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/code_jumps.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_compiler.h"
#include "compiler/statements/statement_support.h"

namespace compiler {

namespace {

constexpr uint32_t kIfConditionMode = 0x10100;
constexpr uint8_t kJump = 0x14;
constexpr uint32_t kThen = 324;
constexpr uint32_t kThenBlock = 410;
constexpr uint32_t kThenLine = 411;
constexpr uint32_t kElse = 322;
constexpr uint32_t kElseIf = 409;

bool CompileElse(CodeGenContext& context, AstNode* part) {
    switch (HeadToken(part)) {
        case kElse: CompileStatementList(context, part->child2, block_kind::kElseBranch); return true;
        case kElseIf: {
            context.NoteSourceLine(part->child1->GetLeafRaw()->span);
            AstNode* none = nullptr;
            return CompileIf(context, part, none);
        }
        default: return true;
    }
}

// The jump over the ELSE part, the false jump landing on it, then the ELSE part.
bool CompileElseAfterThen(CodeGenContext& context, AstNode* elsePart, const PatchList& falseJump) {
    CodeBuffer& code = CodeOf(context);
    EmitU8(code, kJump);
    AddForwardJump(code, &context.statements.branchEnds.back());
    ResolveForwardJumps(code, falseJump);
    return CompileElse(context, elsePart);
}

bool CompileThen(CodeGenContext& context, AstNode* part, const PatchList& falseJump, AstNode*& next) {
    CodeBuffer& code = CodeOf(context);
    const uint32_t head = HeadToken(part);
    if (!head) return true;
    if (head == kThenBlock) {
        CompileStatementList(context, part->child2, block_kind::kIfBranch);
        ResolveForwardJumps(code, falseJump);
        return false;
    }
    if (head != kThen && head != kThenLine) return true;
    CompileStatementList(context, part->child2, block_kind::kIfBranch);
    AstNode* elsePart = part->child3;
    if (elsePart && elsePart->child1) return CompileElseAfterThen(context, elsePart, falseJump);
    // An SI without FIN takes its SINON from the statement after it; the one-line form (411) too,
    // since the front end gives it that head.
    AstNode* following = next ? next->child1 : nullptr;
    const uint32_t followingHead = HeadToken(following);
    if (followingHead != kElse && followingHead != kElseIf) {
        ResolveForwardJumps(code, falseJump);
        return false;
    }
    next = next->child2;
    return CompileElseAfterThen(context, following, falseJump);
}

}  // namespace

bool CompileIf(CodeGenContext& context, AstNode* node, AstNode*& next) {
    StatementState& state = context.statements;
    state.branchEnds.emplace_back();
    PatchList falseJump;
    EmitJumpIfFalse(context, node->child2, kIfConditionMode, &falseJump);
    const bool exhaustive = CompileThen(context, node->child3, falseJump, next);
    ResolveForwardJumps(CodeOf(context), state.branchEnds.back());
    state.branchEnds.pop_back();
    return exhaustive;
}

AstNode* CompileIfStatement(CodeGenContext& context, AstNode* statement, AstNode* next) {
    BranchAccumulators accumulators(context);
    const bool exhaustive = CompileIf(context, statement, next);
    context.statements.terminated = context.statements.branchTerminated && exhaustive;
    context.statements.valueSet = context.statements.branchValueSet && exhaustive;
    return next;
}

}  // namespace compiler
