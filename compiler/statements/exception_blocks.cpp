#include "compiler/statements/exception_blocks.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/code_jumps.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_compiler.h"
#include "compiler/statements/statement_support.h"

namespace compiler {

namespace {

constexpr uint32_t kNestedExceptionBlock = 30;
constexpr uint32_t kHandlerInLoop = 33;
constexpr uint8_t kPrefix = 0x1E;
constexpr uint8_t kProtectedStart = 0x00;
constexpr uint8_t kArmHandler = 0x01;
constexpr uint8_t kArmHandlerAlternate = 0x02;
constexpr uint8_t kProtectedEnd = 0x03;
constexpr uint8_t kHandlerStart = 0x04;
constexpr uint8_t kHandlerEnd = 0x05;
constexpr uint8_t kRaise = 0x06;
constexpr uint8_t kJump = 0x14;
// Bit 3 of the code kind arms the handler with 1E 02.
constexpr uint32_t kAlternateArming = 0x08;

bool HasPart(const AstNode* node) { return node && node->child1; }

void Emit(CodeGenContext& context, uint8_t operation) {
    EmitU8(CodeOf(context), kPrefix);
    EmitU8(CodeOf(context), operation);
}

struct ListFlags {
    bool valueSet, terminated;
};

ListFlags CompileList(CodeGenContext& context, AstNode* list, uint32_t kind) {
    CompileStatementList(context, list, kind);
    return {context.statements.valueSet, context.statements.terminated};
}

void ClearFlags(CodeGenContext& context) {
    context.statements.terminated = false;
    context.statements.valueSet = false;
}

// DANS ... FAIRE: the protected code, its handler and, with SINON, the code that follows.
void CompileProtectedForm(CodeGenContext& context, AstNode* block, PatchList& end) {
    StatementState& state = context.statements;
    CodeBuffer& code = CodeOf(context);
    state.exits.inExceptionBlock = true;
    Emit(context, kProtectedStart);
    const uint32_t handlerField = code.Used();
    EmitU32(code, 0);
    const ListFlags guarded = CompileList(context, block->child1, block_kind::kProtectedCode);
    context.NoteLineMarker();
    Emit(context, kProtectedEnd);
    EmitU8(code, kJump);
    const bool following = HasPart(block->child3);
    PatchList skip;
    AddForwardJumpUnchecked(code, following ? skip : end);
    code.PatchAt(handlerField, code.Used() - context.CodeBase());
    Emit(context, kHandlerStart);
    const ListFlags handler = CompileList(context, block->child2, block_kind::kExceptionHandler);
    Emit(context, kHandlerEnd);
    if (following) {
        EmitU8(code, kJump);
        AddForwardJumpUnchecked(code, end);
        ResolveForwardJumps(code, skip);
        if (guarded.terminated) state.forceUnreachable = true;
        const ListFlags after = CompileList(context, block->child3, block_kind::kAfterException);
        state.valueSet = handler.valueSet && (guarded.valueSet || after.valueSet);
        state.terminated = handler.terminated && (guarded.terminated || after.terminated);
    } else {
        state.valueSet = guarded.valueSet && handler.valueSet;
        state.terminated = guarded.terminated && handler.terminated;
    }
    state.exits.inExceptionBlock = false;
}

// Without DANS: the handler armed for the rest of the procedure.
void CompileProcedureHandler(CodeGenContext& context, AstNode* block, PatchList& end) {
    StatementState& state = context.statements;
    CodeBuffer& code = CodeOf(context);
    Emit(context, context.declarations.codeKind & kAlternateArming ? kArmHandlerAlternate : kArmHandler);
    AddForwardJumpUnchecked(code, end);
    state.exits.inExceptionBlock = true;
    Emit(context, kHandlerStart);
    CompileStatementList(context, block->child2, block_kind::kHandlerCode);
    Emit(context, kHandlerEnd);
    state.exits.inExceptionBlock = false;
    ClearFlags(context);
}

// The lists alone, without handler code, after 30 or 33.
void CompileListsAlone(CodeGenContext& context, AstNode* block) {
    if (HasPart(block->child1)) {
        CompileStatementList(context, block->child1, block_kind::kProtectedCode);
        CompileStatementList(context, block->child2, block_kind::kExceptionHandler);
        if (HasPart(block->child3)) CompileStatementList(context, block->child3, block_kind::kAfterException);
    } else {
        CompileStatementList(context, block->child2, block_kind::kHandlerCode);
    }
    ClearFlags(context);
}

}  // namespace

AstNode* CompileWhenException(CodeGenContext& context, AstNode* statement, AstNode* next) {
    AstNode* block = statement->child2;
    if (!block) return next;
    StatementState& state = context.statements;
    PatchList& end = state.branchEnds.emplace_back();
    const bool wasInBlock = state.exits.inExceptionBlock;
    {
        BranchAccumulators accumulators(context);
        if (wasInBlock) {
            ReportAt(context, kNestedExceptionBlock, statement->child1);
            CompileListsAlone(context, block);
        } else if (block->child1) {
            CompileProtectedForm(context, block, end);
        } else if (!state.loopExits.empty()) {
            ReportAt(context, kHandlerInLoop, statement->child1);
            CompileListsAlone(context, block);
        } else {
            CompileProcedureHandler(context, block, end);
        }
    }
    state.exits.inExceptionBlock = wasInBlock;
    ResolveForwardJumps(CodeOf(context), end);
    state.branchEnds.pop_back();
    return next;
}

AstNode* CompileRaise(CodeGenContext& context, AstNode*, AstNode* next) {
    if (context.statements.exits.inExceptionBlock) Emit(context, kRaise);
    return next;
}

}  // namespace compiler
