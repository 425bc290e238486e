#include "compiler/statements/loops.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/code_jumps.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/loop_scope.h"
#include "compiler/statements/statement_compiler.h"
#include "compiler/statements/statement_support.h"
#include "compiler/types/type_codes.h"

namespace compiler {

namespace {

constexpr uint32_t kConditionNotModified = 18;
constexpr uint32_t kNoLoopExit = 36;
constexpr uint32_t kBreakOutsideLoop = 34;
constexpr uint32_t kContinueOutsideLoop = 35;
constexpr uint32_t kCountAndCondition = 43;
constexpr uint32_t kCountNotInteger = 44;
constexpr uint8_t kJump = 0x14;
constexpr uint8_t kLoopHead = 0x59;
constexpr uint8_t kIntegerStep = 0x70;
constexpr uint32_t kConditionLoopMode = 0x4100;
constexpr uint32_t kWhileMode = emit_mode::kConditionMode;

using Continue = LoopExitRow::Continue;

bool HasPart(const AstNode* node) { return node && node->child1; }

void CompileEndlessLoop(CodeGenContext& context, AstNode* head, AstNode* loop) {
    BranchAccumulators accumulators(context);
    {
        LoopScope scope(context, true);
        const JumpLabel& start = PushStart(context);
        CompileStatementList(context, loop->child1, block_kind::kLoop);
        NoteClosingLine(context, loop->child2);
        JumpBack(context, kJump, start);
        if (EmptyList(loop->child1) || !scope.HasExit()) ReportAt(context, kNoLoopExit, head);
        PopStart(context);
    }
    TakeBodyFlags(context);
}

void CompileCountedLoop(CodeGenContext& context, AstNode* loop, AstNode* count) {
    BranchAccumulators accumulators(context);
    FoldResult folded;
    FoldConstantExpression(context, count, folded);
    const uint16_t code = type::WithoutMarker(folded.type);
    const uint8_t base = uint8_t(code);
    if (!((base >= 2 && base <= 9) || base == 14 || code == type::kDynamic || code == type::kVariant))
        ReportAt(context, kCountNotInteger, count);
    {
        LoopScope scope(context, false);
        EmitExpression(context, count, 0);
        for (const uint8_t byte : {kLoopHead, uint8_t(1), uint8_t(1), uint8_t(1)}) EmitU8(CodeOf(context), byte);
        AddForwardJump(CodeOf(context), scope.Exits());
        const JumpLabel& start = PushStart(context);
        CompileStatementList(context, loop->child1, block_kind::kCountedLoop);
        NoteClosingLine(context, loop->child2);
        JumpBack(context, kIntegerStep, start);
        PopStart(context);
    }
    TakeBodyFlags(context);
}

void CompileLoopUntil(CodeGenContext& context, AstNode* head, AstNode* loop, AstNode* condition) {
    BranchAccumulators accumulators(context);
    {
        LoopScope scope(context, true);
        JumpLabel start;
        SetLabelHere(CodeOf(context), start);
        context.statements.loopContinues.emplace_back();
        CompileStatementList(context, loop->child1, block_kind::kConditionLoop);
        NoteClosingLine(context, loop->child2);
        ResolveForwardJumps(CodeOf(context), context.statements.loopContinues.back());
        context.statements.loopContinues.pop_back();
        EmitJumpIfFalse(context, condition, kConditionLoopMode, scope.Exits());
        JumpBack(context, kJump, start);
        // Kept as written: a present condition always has a child 1.
        if (!condition->child1) {
            if (EmptyList(loop->child1))
                ReportAt(context, kConditionNotModified, head);
            else if (!scope.HasExit())
                ReportAt(context, kNoLoopExit, head);
        }
    }
    TakeBodyFlags(context);
}

const AstNode* HeadOf(const AstNode* statement) { return statement->child1; }

}  // namespace

const LoopExitRow kLoopExitRows[] = {
    {block_kind::kLoop, 0x14, 0, 0x14, Continue::BackToStart},
    {block_kind::kWhile, 0x14, 0, 0x14, Continue::BackToStart},
    {block_kind::kGeneralFor, 0x14, 0, 0x14, Continue::BackToStart},
    {block_kind::kConditionLoop, 0x14, 0, 0x14, Continue::ForwardToCondition},
    {block_kind::kIntegerFor, 0x76, 0, 0x70, Continue::BackThenExit},
    {block_kind::kCountedLoop, 0x76, 0, 0x70, Continue::BackThenExit},
    {block_kind::kRealFor, 0x76, 0, 0x77, Continue::BackThenExit},
    {block_kind::kCounterFor, 0x76, 0, 0x14, Continue::BackToStart},
    {block_kind::kFileForEach, 0x76, 0xF4, 0x07, Continue::BackThenExit},
    {block_kind::kStoreForEach, 0x76, 0xF4, 0x0D, Continue::BackThenExit},
    {block_kind::kRowForEach, 0x76, 0xF4, 0x2D, Continue::BackThenExit},
    {block_kind::kSeparatedForEach, 0x76, 0xF4, 0x17, Continue::BackThenExit},
    {block_kind::kPositionForEach, 0x76, 0xF4, 0x1B, Continue::BackThenExit},
    {block_kind::kArrayForEach, 0x76, 0xF4, 0x2B, Continue::BackThenExit},
};

const LoopExitRow* InnermostLoop(const CodeGenContext& context) {
    const std::vector<uint32_t>& kinds = context.statements.blockKinds;
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind)
        for (const LoopExitRow& row : kLoopExitRows)
            if (row.kind == *kind) return &row;
    return nullptr;
}

AstNode* CompileLoop(CodeGenContext& context, AstNode* statement, AstNode* next) {
    AstNode* loop = statement->child2;
    if (!loop) return next;
    AstNode* count = HasPart(loop->child3) ? loop->child3 : nullptr;
    AstNode* condition = HasPart(loop->child4) ? loop->child4 : nullptr;
    if (condition) {
        if (count) ReportAt(context, kCountAndCondition, count);
        CompileLoopUntil(context, statement->child1, loop, condition);
    } else if (count) {
        CompileCountedLoop(context, loop, count->child3);
    } else {
        CompileEndlessLoop(context, statement->child1, loop);
    }
    return next;
}

AstNode* CompileWhile(CodeGenContext& context, AstNode* statement, AstNode* next) {
    AstNode* condition = statement->child2;
    AstNode* body = statement->child3;
    if (!condition || !body) return next;
    BranchAccumulators accumulators(context);
    {
        LoopScope scope(context, true);
        const JumpLabel& start = PushStart(context);
        EmitJumpIfFalse(context, condition, kWhileMode, scope.Exits());
        CompileStatementList(context, body->child1, block_kind::kWhile);
        NoteClosingLine(context, body->child2);
        JumpBack(context, kJump, start);
        PopStart(context);
        // Kept as written: a condition always has a child 1.
        if (!condition->child1) {
            if (EmptyList(body->child1))
                ReportAt(context, kConditionNotModified, HeadOf(statement));
            else if (!scope.HasExit())
                ReportAt(context, kNoLoopExit, HeadOf(statement));
        }
    }
    ClearFlowFlags(context);
    return next;
}

AstNode* CompileBreak(CodeGenContext& context, AstNode* statement, AstNode* next) {
    const LoopExitRow* loop = InnermostLoop(context);
    if (!loop || context.statements.loopExits.empty()) {
        ReportAt(context, kBreakOutsideLoop, HeadOf(statement));
        return next;
    }
    EmitU8(CodeOf(context), loop->breakOpcode);
    AddForwardJump(CodeOf(context), &context.statements.loopExits.back());
    ++context.statements.breakCount;
    return next;
}

AstNode* CompileContinue(CodeGenContext& context, AstNode* statement, AstNode* next) {
    const LoopExitRow* loop = InnermostLoop(context);
    StatementState& state = context.statements;
    if (!loop) {
        ReportAt(context, kContinueOutsideLoop, HeadOf(statement));
        return next;
    }
    CodeBuffer& code = CodeOf(context);
    if (loop->form == Continue::ForwardToCondition) {
        EmitU8(code, kJump);
        AddForwardJump(code, state.loopContinues.empty() ? nullptr : &state.loopContinues.back());
        return next;
    }
    if (loop->continuePrefix) EmitU8(code, loop->continuePrefix);
    EmitU8(code, loop->continueOperation);
    if (!state.loopStarts.empty()) EmitBackwardJump(code, state.loopStarts.back());
    if (loop->form == Continue::BackThenExit) {
        EmitU8(code, kJump);
        AddForwardJump(code, state.loopExits.empty() ? nullptr : &state.loopExits.back());
    }
    return next;
}

}  // namespace compiler
