/*
 * Writes the code that calls a built-in function: opcode 32, the function's component and number,
 * a syntax number, a call-mode byte and the access flags. EmitBuiltinCallOp writes that sequence
 * for both callers here. EmitChosenBuiltinCall takes the syntax stored in the path step's argA,
 * while EmitElementAccess, for a name without an argument list, checks availability, looks for a
 * syntax without parameters and opens the argument list itself. Both take the function record from
 * the step's object pointer, which must therefore point to such a record.
 */
#include "abi/component_tables.h"
#include "compiler/calls/call_emission.h"
#include "compiler/calls/syntax_choice.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/codegen/target_availability.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/paths/access_path.h"

namespace compiler {
namespace {

constexpr uint32_t kNoParameterlessSyntax = 805;
constexpr uint8_t kBuiltinCall = 32, kArgumentsStart = 0x0B;

const cabi::ScriptFunctionRecord* FunctionOf(const PathStep& step) {
    return static_cast<const cabi::ScriptFunctionRecord*>(step.object);
}

// The id packs three numbers: the top byte counts the syntaxes, the next byte is the component and
// the low 16 bits are the function number. An id of 0x02000066 means two syntaxes, component 0,
// function 102. Without a syntax table the count is 0, so a loop over it never touches the null
// pointer.
uint32_t SyntaxCount(const cabi::ScriptFunctionRecord& function) { return function.syntaxes ? function.id >> 24 : 0; }

}  // namespace

void EmitBuiltinCallOp(CodeGenContext& context, const cabi::ScriptFunctionRecord& function, uint32_t syntax,
                       bool byValue, uint32_t mode) {
    CodeBuffer* code = context.Services().code;
    if (!code) return;
    EmitU8(*code, kBuiltinCall);
    EmitU8(*code, (function.id >> 16) & 0xFF);
    EmitU16(*code, function.id & 0xFFFF);
    EmitU8(*code, syntax);
    EmitU8(*code, context.CallWordOf(CallWord::CallMode, byValue));
    EmitAccessFlags(context, 0, mode);
}

void EmitChosenBuiltinCall(CodeGenContext& context, AccessPath& path, uint32_t mode) {
    const PathStep* step = path.Current();
    const cabi::ScriptFunctionRecord* function = step ? FunctionOf(*step) : nullptr;
    if (function) EmitBuiltinCallOp(context, *function, uint32_t(step->argA), ByValue(path), mode);
}

void EmitElementAccess(CodeGenContext& context, AccessPath& path, uint32_t mode) {
    const PathStep* step = path.Current();
    const cabi::ScriptFunctionRecord* function = step ? FunctionOf(*step) : nullptr;
    ErrorReporter* reporter = context.Services().reporter;
    CodeBuffer* code = context.Services().code;
    if (!function || !code) return;
    // Widened only for a report.
    const int32_t current = path.current;
    const auto widen = [&] { return path.GetStepName(current, context.Services().language); };
    const DeferredName name(widen);
    SourceSpan position;
    step->GetPosition(position);
    if (TargetRecord* target = context.Target()) {
        uint32_t result = kAvailable;
        cabi::IProgramElement* found =
            FirstAvailabilityReport(*target, kElementFunction, function->flags, name, &position, result);
        if (result == kAvailableWithWarning) path.SetError(found);
        // An unavailable function gets an error raised at run time in place of its call, so no
        // opcode 32 is written.
        if (result == kUnavailable) {
            if (reporter && found) reporter->ReportErrorObjectAsRuntime(found);
            return;
        }
    }
    for (uint32_t s = 0; s < SyntaxCount(*function); ++s) {
        // The first syntax without parameters wins; when there is none, the loop runs out and 805
        // is reported without any call code.
        if (SyntaxParameterCount(function->syntaxes[s]) != 0) continue;
        EmitU8(*code, kArgumentsStart);
        EmitOp163(context, 0);
        EmitBuiltinCallOp(context, *function, s, ByValue(path), mode);
        context.CheckForbiddenCall(name, (function->id >> 16) & 0xFF, function->id & 0xFFFF, &position);
        return;
    }
    if (reporter)
        reporter->ReportCompileError(kNoParameterlessSyntax, kLinesAndColumns, &position,
                                     frame::MessageInserts(name.Get() ? name.Get() : u""));
}

}  // namespace compiler
