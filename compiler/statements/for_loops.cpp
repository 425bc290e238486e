/*
 * Compiles a counted loop into one of three code layouts. CompileFor splits the node and resolves
 * the counter, then CompileCountedFor folds the bounds and tries the optimised layout first,
 * falling back to the local-counter one and finally the general one. When the counter or the step
 * rules out a loop, the body is still compiled alone so that its errors appear. Each route opens a
 * LoopScope before its body and pairs PushStart with PopStart; the counter's path is held until
 * the chosen route has finished.
 */
#include "compiler/statements/for_loops.h"

#include <optional>

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/code_jumps.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/path_code.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/for_counter.h"
#include "compiler/statements/loop_scope.h"
#include "compiler/statements/statement_compiler.h"
#include "compiler/statements/statement_support.h"
#include "compiler/types/type_codes.h"
#include "frame/messages/message_format.h"
#include "values/value.h"

namespace compiler {

namespace {

constexpr uint32_t kStepNotConstant = 19;
constexpr uint32_t kCounterShouldBeReal = 20;
// The plain jump, used to close the local-counter and general layouts and to reach the general
// layout's first test.
constexpr uint8_t kJump = 0x14;
constexpr uint8_t kLoopHead = 0x59;
constexpr uint8_t kCounterPrefix = 0x07;
constexpr uint8_t kCounterStart = 0x1F;
constexpr uint8_t kCounterTest = 0x20;
constexpr uint8_t kCounterTestWithStep = 0x21;
constexpr uint8_t kIncrement = 0x26;
constexpr uint8_t kAddInteger = 0x28;
constexpr uint8_t kAddReal = 0x29;
constexpr uint8_t kAddAny = 0x0C;
constexpr uint8_t kPassedUpwards = 0xD0;
constexpr uint8_t kPassedDownwards = 0xCE;
constexpr uint32_t kReadForCompare = 0x40000;
constexpr uint16_t kSinglePrecision = 11;
// A bound read at every step.
constexpr uint32_t kEachStepMode = 1;

// The variable access kinds of the general form.
bool IsVariable(int32_t kind) { return (kind >= 8 && kind <= 11) || kind == 108; }
// Looks at the low byte only, so 0x0103 is judged as 3 and counts as an integer type.
bool IsIntegerType(uint16_t type) {
    const uint8_t base = uint8_t(type);
    return (base >= 2 && base <= 9) || base == 14;
}
bool IsRealType(uint16_t type) {
    const uint8_t base = uint8_t(type);
    return base >= 10 && base <= 12;
}

// Tries the integer reading first, then the double. Zero, or a value that converts to neither, is
// not negative and so counts upwards.
bool Negative(const CXValue& value) {
    if (const std::optional<int64_t> integer = IntegerValue(value)) return *integer < 0;
    double number = 0;
    return CXValue::nGetDouble(&value, &number) == values::kStatusOk && number < 0;
}

// The parts of one statement, gathered once by CompileFor and passed unchanged to the layouts.
// CompileFor has checked that the start and end bounds are present; the step may be null.
struct ForStatement {
    AstNode* head;
    AstNode* counterPart;
    AstNode* body;  // child 1 the list, child 2 the closing FIN
    ForBounds bounds;
};

void CompileBody(CodeGenContext& context, const ForStatement& loop, uint32_t kind) {
    CompileStatementList(context, loop.body->child1, kind);
    NoteClosingLine(context, loop.body->child2);
}

// The body for its errors alone, without loop code.
void CompileBodyAlone(CodeGenContext& context, const ForStatement& loop) {
    // The scope and start label are opened even though no loop code is emitted, so the body
    // compiles in the same surroundings as in a real loop.
    LoopScope scope(context, false);
    PushStart(context);
    CompileStatementList(context, loop.body->child1, block_kind::kGeneralFor);
    PopStart(context);
}

// Pushes a bound ahead of the loop head. An enclosing loop's counter pushes nothing, as
// EmitDepthDistance writes its position after the head instead; a step that was not written
// becomes the constant 1.
void EmitBound(CodeGenContext& context, AstNode* bound, uint8_t kind) {
    if (kind == for_kind::kEnclosingCounter) return;
    const uint32_t mode = kind == for_kind::kReadEachStep ? kEachStepMode : 0;
    if (bound)
        EmitExpression(context, bound, mode);
    else
        EmitIntegerConstant(context, 1);
}

void EmitDepthDistance(CodeGenContext& context, AstNode* bound, uint8_t kind) {
    if (kind != for_kind::kEnclosingCounter) return;
    // With loopDepth 3, a counter of depth 2 gives 0 and one of depth 1 gives 1. It is computed
    // before PushStart and the body, with the depth as it stands outside them.
    EmitU32(CodeOf(context), uint32_t(context.statements.loopDepth - CounterDepth(bound) - 1));
}

// [start] [end] [step] 59 cc ee ss [counter] [depths] rel:exit L: [body] 70|77 rel:L exit:
void CompileForOptimised(CodeGenContext& context, const ForStatement& loop, const ForLoopRecord& record) {
    CodeBuffer& code = CodeOf(context);
    LoopScope scope(context, false);
    EmitExpression(context, loop.bounds.start, 0);
    EmitBound(context, loop.bounds.end, record.endKind);
    EmitBound(context, loop.bounds.step, record.stepKind);
    // The three kind bytes tell how to read what follows: a name or a 16-bit index for the
    // counter, then a depth for each bound that is an enclosing counter, end before step.
    for (const uint8_t byte : {kLoopHead, record.counterKind, record.endKind, record.stepKind}) EmitU8(code, byte);
    if (record.counterKind == for_kind::kLocalCounter)
        EmitNameReference(context, record.counterName.c_str());
    else
        EmitU16(code, uint32_t(record.variableIndex));
    EmitDepthDistance(context, loop.bounds.end, record.endKind);
    EmitDepthDistance(context, loop.bounds.step, record.stepKind);
    AddForwardJump(code, scope.Exits());
    // Taken after the head and its exit jump, so the bounds and 0x59 run once and later passes
    // return straight to the body.
    const JumpLabel& start = PushStart(context);
    CompileBody(context, loop, record.bodyKind);
    JumpBack(context, record.stepOpcode, start);
    PopStart(context);
}

// [start] 07 1F [name] L: [end] ([step] 07 21 | 07 20) rel:exit [body] 14 rel:L exit:
void CompileForLocalCounter(CodeGenContext& context, const ForStatement& loop, const std::u16string& name) {
    CodeBuffer& code = CodeOf(context);
    LoopScope scope(context, false);
    EmitExpression(context, loop.bounds.start, 0);
    EmitU8(code, kCounterPrefix);
    EmitU8(code, kCounterStart);
    EmitNameReference(context, name.c_str());
    // Taken before the end and the step, so both are evaluated again at every pass; only the start
    // is evaluated once.
    const JumpLabel& start = PushStart(context);
    // Kind 24 does not raise the depth when pushed; its pop lowers it.
    SetLoopDepth(context, context.statements.loopDepth + 1);
    EmitExpression(context, loop.bounds.end, 0);
    if (loop.bounds.step) EmitExpression(context, loop.bounds.step, 0);
    EmitU8(code, kCounterPrefix);
    // A missing step is expressed by the opcode, 0x20 instead of 0x21, and no constant 1 is
    // pushed.
    EmitU8(code, loop.bounds.step ? kCounterTestWithStep : kCounterTest);
    AddForwardJump(code, scope.Exits());
    CompileBody(context, loop, block_kind::kCounterFor);
    JumpBack(context, kJump, start);
    PopStart(context);
}

// [start] [store] 14 rel:T S: [step] T: [end] [counter] D0|CE rel:exit [body] 14 rel:S exit:
// The bounds are emitted as the loop's choice of form folded them.
void EmitForCounter(CodeGenContext& context, const ForStatement& loop, AccessPath& counter, const CXValue* step,
                    uint8_t operation, PatchList* exits) {
    CodeBuffer& code = CodeOf(context);
    EmitExpression(context, loop.bounds.start, 0);
    EmitPathStore(context, counter, false);
    // The first pass jumps over the step. For 1 to 3 the counter is stored as 1 and tested at
    // once; the step to 2 comes only after the first body.
    EmitU8(code, kJump);
    PatchList test;
    AddForwardJumpUnchecked(code, test);
    // The back jump lands here, so each later pass steps the counter before testing it.
    const JumpLabel& stepPoint = PushStart(context);
    if (step) {
        EmitConstant(context, *step);
        EmitPathUpdate(context, counter, operation, 0);
    } else {
        EmitPathUpdate(context, counter, kIncrement, 0);
    }
    // The initial jump is resolved between the step and the end bound; resolved any later, the
    // first test would lack its end value.
    ResolveForwardJumps(code, test);
    EmitExpression(context, loop.bounds.end, 0);
    EmitMemberAccess(context, counter, kReadForCompare);
    // The direction is fixed at compile time from the step's sign: a step of -1 emits 0xCE, a step
    // of 2 or none emits 0xD0. This is why the step has to be constant here.
    EmitU8(code, step && Negative(*step) ? kPassedDownwards : kPassedUpwards);
    AddForwardJump(code, exits);
    CompileBody(context, loop, block_kind::kGeneralFor);
    JumpBack(context, kJump, stepPoint);
    PopStart(context);
}

void CompileForGeneral(CodeGenContext& context, const ForStatement& loop, AccessPath& counter,
                       const FoldResult& stepFold) {
    // Null covers two cases, no step written and a step that did not fold to a constant; the next
    // test separates them.
    const CXValue* step = loop.bounds.step ? stepFold.constant : nullptr;
    if (loop.bounds.step && !step) {
        ReportAt(context, kStepNotConstant, loop.bounds.step);
        CompileBodyAlone(context, loop);
        return;
    }
    const PathStep* current = counter.Step(counter.current);
    const uint16_t type = type::WithoutMarker(counter.GetStepType(counter.current));
    uint8_t operation = kAddAny;
    if (current && IsVariable(current->kind)) {
        // An integer counter cannot hold the sums of a real step, so the pair is reported and only
        // the body is compiled.
        if (IsIntegerType(type) && step && IsRealType(type::WithoutMarker(stepFold.type))) {
            ReportAt(context, kCounterShouldBeReal, loop.counterPart, frame::MessageInserts(current->name.c_str()));
            CompileBodyAlone(context, loop);
            return;
        }
        // The operation only matters with a written step, since EmitForCounter uses the plain
        // increment otherwise. A counter that matches no test keeps kAddAny.
        if (IsIntegerType(type)) operation = kAddInteger;
        if (type == kSinglePrecision || type == type::kReal) operation = kAddReal;
    }
    // Opened only after the refusals above, because CompileBodyAlone opens a scope of its own.
    LoopScope scope(context, false);
    EmitForCounter(context, loop, counter, step, operation, scope.Exits());
}

// Folds the bounds before choosing, as the choice of bound kinds reads the end and step results
// and the general layout takes its constant step from the same fold.
void CompileCountedFor(CodeGenContext& context, const ForStatement& loop, AccessPath& counter) {
    FoldResult start, end, step;
    FoldConstantExpression(context, loop.bounds.start, start);
    FoldConstantExpression(context, loop.bounds.end, end);
    if (loop.bounds.step) FoldConstantExpression(context, loop.bounds.step, step);
    ForLoopRecord record;
    uint32_t refusal = ChooseForCounter(counter, record);
    // The bounds are examined only if the counter was accepted, so a refusal of the counter is the
    // one reported.
    if (refusal == for_refusal::kNone) refusal = ChooseForBoundKinds(record, loop.bounds, end, step);
    if (refusal == for_refusal::kNone) return CompileForOptimised(context, loop, record);
    ReportForSyntaxConflict(context, loop.counterPart, loop.bounds, refusal);
    // The record's counter kind is read even after a refusal: a local counter goes by name into
    // its own layout, and other counters are stored through their path.
    if (record.counterKind == for_kind::kLocalCounter) return CompileForLocalCounter(context, loop, record.counterName);
    CompileForGeneral(context, loop, counter, step);
}

uint32_t LineOf(const AstNode* node) {
    const AstLeaf* leaf = node ? node->GetLeafRaw() : nullptr;
    return leaf ? leaf->span.line : 0;
}

}  // namespace

// Returns next on every route, so the caller goes on with the following statement even when the
// node is incomplete and nothing was emitted.
AstNode* CompileFor(CodeGenContext& context, AstNode* statement, AstNode* next) {
    if (!statement->child2 || !statement->child3 || !statement->child4) return next;
    const ForStatement loop{statement->child1, statement->child2, statement->child4, ReadForBounds(statement->child3)};
    if (!loop.bounds.start || !loop.bounds.end) return next;
    BranchAccumulators accumulators(context);
    // The lines of the head and the closing FIN are passed as the counter's line range; LineOf
    // gives 0 for a node without a leaf.
    AccessPath* counter = ResolveForCounter(context, loop.counterPart, LineOf(loop.head), LineOf(loop.body->child2));
    if (counter) {
        CompileCountedFor(context, loop, *counter);
        // Released only now because the general layout stores, updates and reads the counter
        // through this path.
        counter->Release();
    } else {
        CompileBodyAlone(context, loop);
    }
    // Reached with or without a resolved counter, so flow flags left by the body do not carry over
    // to the next statement.
    ClearFlowFlags(context);
    return next;
}

}  // namespace compiler
