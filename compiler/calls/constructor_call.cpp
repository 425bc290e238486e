#include "compiler/calls/constructor_call.h"

#include "compiler/calls/argument_list.h"
#include "compiler/calls/call_check.h"
#include "compiler/calls/call_emission.h"
#include "compiler/calls/procedure_prototype.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/fold/argument_lists.h"
#include "compiler/paths/step_element.h"
#include "compiler/symbols/symbol_table.h"

namespace compiler {
namespace {

constexpr uint32_t kBadConstructorArgument = 1046;

}  // namespace

bool EmitConstructorCall(CodeGenContext& context, const SymbolRecord& constructor, const char16_t* className,
                         AstNode* arguments, const SourceSpan* position) {
    const auto* element = static_cast<const StepElement*>(constructor.element);
    const ProcedurePrototype* prototype = element ? element->Prototype() : nullptr;
    if (!prototype) {
        FoldCallArguments(context, arguments);
        EmitOp11Access(context, arguments);
        return true;
    }
    cabi::IProgramElement* mismatch = nullptr;
    CallCheck check(prototype, arguments, &mismatch, position, constructor.name.c_str());
    if (!CheckCallArguments(context, check)) {
        ErrorReporter* reporter = context.Services().reporter;
        if (!reporter) return false;
        if (mismatch) {
            reporter->ListWithWord(mismatch);
        } else {
            reporter->ReportCompileError(kBadConstructorArgument, kLinesAndColumns, position,
                                         frame::MessageInserts(className ? className : u""));
        }
        return false;
    }
    EmitTypedArguments(context, prototype, arguments);
    ProcedureCall call;
    call.name = constructor.name.c_str();
    call.identification = prototype->identification;
    call.className = className;
    EmitProcedureCall(context, call, 0);
    return true;
}

}  // namespace compiler
