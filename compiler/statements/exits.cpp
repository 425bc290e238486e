#include "compiler/statements/exits.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/front/ast_node.h"
#include "compiler/statements/statement_support.h"
#include "compiler/types/type_codes.h"

namespace compiler {

namespace {

constexpr uint32_t kReturnsMixed = 803;
constexpr uint32_t kNoReturnValue = 808;
constexpr uint32_t kReturnWithValue = 811;
constexpr uint32_t kResultNeverSet = 838;
constexpr uint32_t kNoResult = 843;
constexpr uint32_t kHandlerAfterEnd = 47;

constexpr uint8_t kReturnWithResult = 0x05;
constexpr uint8_t kReturnPlain = 0x06;
constexpr uint8_t kJump = 0x14;
constexpr uint8_t kSetResult = 0x55;
constexpr uint8_t kHandlerPrefix = 0x1E;
constexpr uint8_t kExceptionCodeStart = 0x04;
constexpr uint8_t kExceptionCodeEnd = 0x05;
constexpr uint8_t kErrorCodeStart = 0x07;
constexpr uint8_t kErrorCodeEnd = 0x08;

ExitState& ExitsOf(CodeGenContext& context) { return context.statements.exits; }
const AstNode* HeadOf(const AstNode* statement) { return statement->child1; }
bool HasValue(const AstNode* value) { return value && value->child1; }

void EmitPrefixed(CodeBuffer& code, uint8_t operation) {
    EmitU8(code, kHandlerPrefix);
    EmitU8(code, operation);
}

uint32_t FromCodeStart(CodeGenContext& context) { return CodeOf(context).Used() - context.CodeBase(); }

// The value of a RENVOYER or a result assignment (`assignment`) and the
// return mode it leaves; false without a value (808), which compiles nothing.
// Type 18 counts as 19; a value without type gets 843.
bool CompileResult(CodeGenContext& context, AstNode* statement, bool assignment) {
    AstNode* value = statement->child2;
    const AstNode* head = HeadOf(statement);
    if (!HasValue(value)) {
        ReportAt(context, kNoReturnValue, head);
        return false;
    }
    TypeDesc type;
    CompileExpression(context, value, &type);
    if ((type.code & 0xFF) == 0) ReportAt(context, kNoResult, value);
    if (type.code == type::kText) type.code = type::kString;
    ExitState& exits = ExitsOf(context);
    switch (exits.returnMode) {
        case return_mode::kNone:
            exits.returnMode = assignment ? return_mode::kResultAssignment : return_mode::kValue;
            exits.resultType.Assign(type);
            break;
        case return_mode::kPlain: ReportAt(context, kReturnsMixed, head); break;
        default:
            if (!TypeDesc::IsEqual(exits.resultType, type)) exits.resultType.SetPlain(type::kDynamic, 0);
    }
    context.statements.valueSet = true;
    return true;
}

// The first handler label of its kind: the code before it returns, its own code starts here.
void OpenHandler(CodeGenContext& context, const AstNode* statement, bool error) {
    ExitState& exits = ExitsOf(context);
    if (exits.endCodeSeen) {
        ReportAt(context, kHandlerAfterEnd, HeadOf(statement));
        return;
    }
    bool& seen = error ? exits.errorHandlerSeen : exits.exceptionHandlerSeen;
    if (seen) return;
    context.statements.unreachableCheck = false;
    exits.valueSetAtEnd = context.statements.valueSet;
    seen = true;
    EmitReturn(context, false);
    (error ? exits.sections.errorHandler : exits.sections.exceptionHandler) = FromCodeStart(context);
    EmitPrefixed(CodeOf(context), error ? kErrorCodeStart : kExceptionCodeStart);
    (error ? exits.errorHandlerOpen : exits.exceptionHandlerOpen) = true;
}

}  // namespace

void CloseOpenHandlers(CodeGenContext& context) {
    ExitState& exits = ExitsOf(context);
    if (exits.errorHandlerOpen) {
        EmitPrefixed(CodeOf(context), kErrorCodeEnd);
        exits.errorHandlerOpen = false;
    }
    if (exits.exceptionHandlerOpen) {
        EmitPrefixed(CodeOf(context), kExceptionCodeEnd);
        exits.exceptionHandlerOpen = false;
    }
}

void EmitReturn(CodeGenContext& context, bool withValue) {
    CloseOpenHandlers(context);
    ExitState& exits = ExitsOf(context);
    CodeBuffer& code = CodeOf(context);
    if (exits.endCodeSeen) {
        EmitU8(code, withValue ? kReturnWithResult : kReturnPlain);
        return;
    }
    (withValue ? exits.pendingValueReturns : exits.pendingPlainReturns).push_back(code.Used());
    EmitU8(code, withValue ? kReturnWithResult : kReturnPlain);
    if (withValue) EmitU8(code, kJump);
    EmitU32(code, 0);
}

void ResolvePendingReturns(CodeGenContext& context) {
    ExitState& exits = ExitsOf(context);
    CodeBuffer& code = CodeOf(context);
    const uint32_t here = code.Used();
    exits.sections.endCode = here - context.CodeBase();
    for (const uint32_t at : exits.pendingValueReturns) {
        if (at >= code.Used()) continue;
        code.Data()[at] = kSetResult;
        code.PatchAt(at + 2, here - at - 6);
    }
    for (const uint32_t at : exits.pendingPlainReturns) {
        if (at >= code.Used()) continue;
        code.Data()[at] = kJump;
        code.PatchAt(at + 1, here - at - 5);
    }
    exits.pendingValueReturns.clear();
    exits.pendingPlainReturns.clear();
}

AstNode* CompileReturnValue(CodeGenContext& context, AstNode* statement, AstNode* next) {
    ++context.statements.returnCount;
    if (!CompileResult(context, statement, false)) return next;
    EmitReturn(context, true);
    context.statements.terminated = true;
    return next;
}

AstNode* CompileReturn(CodeGenContext& context, AstNode* statement, AstNode* next) {
    ++context.statements.returnCount;
    if (HasValue(statement->child2)) {
        ReportAt(context, kReturnWithValue, HeadOf(statement));
        return next;
    }
    ExitState& exits = ExitsOf(context);
    switch (exits.returnMode) {
        case return_mode::kNone:
            exits.returnMode = return_mode::kPlain;
            exits.resultType.Reset();
            break;
        case return_mode::kValue: ReportAt(context, kReturnsMixed, HeadOf(statement)); break;
        case return_mode::kResultAssignment:
            if (!context.statements.valueSet) ReportAt(context, kResultNeverSet, HeadOf(statement));
            break;
        default: break;
    }
    context.statements.terminated = true;
    EmitReturn(context, false);
    return next;
}

AstNode* CompileResultAssignment(CodeGenContext& context, AstNode* statement, AstNode* next) {
    if (CompileResult(context, statement, true)) EmitU8(CodeOf(context), kSetResult);
    return next;
}

AstNode* CompileEndCodeLabel(CodeGenContext& context, AstNode*, AstNode* next) {
    ExitState& exits = ExitsOf(context);
    if (exits.endCodeSeen) return next;
    context.statements.unreachableCheck = false;
    exits.valueSetAtEnd = context.statements.valueSet;
    ResolvePendingReturns(context);
    exits.endCodeSeen = true;
    return next;
}

AstNode* CompileErrorHandlerLabel(CodeGenContext& context, AstNode* statement, AstNode* next) {
    OpenHandler(context, statement, true);
    return next;
}

AstNode* CompileExceptionHandlerLabel(CodeGenContext& context, AstNode* statement, AstNode* next) {
    OpenHandler(context, statement, false);
    return next;
}

ProcedureEnd EndOfProcedure(CodeGenContext& context) {
    const ExitState& exits = ExitsOf(context);
    if (exits.endCodeSeen && exits.valueSetAtEnd) context.statements.valueSet = true;
    ProcedureEnd end;
    end.returnsValue =
        exits.returnMode == return_mode::kValue || exits.returnMode == return_mode::kResultAssignment;
    end.valueOnEveryPath = context.statements.valueSet;
    return end;
}

}  // namespace compiler
