#include "compiler/calls/call_emission.h"
#include "compiler/calls/call_references.h"
#include "compiler/calls/procedure_prototype.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/path_code.h"
#include "compiler/paths/step_element.h"

namespace compiler {
namespace {

constexpr uint32_t kNoParameterlessSyntax = 805, kMissingParentheses = 1060;
constexpr uint8_t kCall = 81, kClassName = 62, kClassMethod = 68, kArgumentsStart = 0x0B;

bool Given(const char16_t* text) { return text && text[0]; }

struct CallWriter {
    CodeGenContext& context;
    CodeBuffer& code;

    void Reference(uint32_t index) {
        EmitU8(code, kCall);
        EmitU32(code, index);
    }
    uint32_t ByIdentification(CallWord word, const ProcedureCall& call) {
        static const uint32_t kNone[3] = {};
        const uint32_t* id = call.identification ? call.identification : kNone;
        return context.CallReferences().AddCallReference(context.CallWordOf(word, call.byValue), id[0], id[1], id[2]);
    }
    uint32_t ByName(CallWord word, const ProcedureCall& call) {
        return context.CallReferences().AddNamedCallReference(context.CallWordOf(word, call.byValue), call.name);
    }
    // A procedure the compile knows only by its name is referenced by name.
    uint32_t Identified(CallWord word, const ProcedureCall& call) {
        return call.identification ? ByIdentification(word, call) : ByName(CallWord::ThirdCallKind, call);
    }
    void ClassName(const char16_t* name) {
        EmitU8(code, kClassName);
        EmitNameReference(context, name);
    }
};

void Report(CodeGenContext& context, const PathStep& step, uint32_t errorCode, const char16_t* insert) {
    ErrorReporter* reporter = context.Services().reporter;
    if (!reporter) return;
    SourceSpan position;
    step.GetPosition(position);
    reporter->ReportCompileError(errorCode, kLinesAndColumns, &position,
                                 insert ? frame::MessageInserts(insert) : frame::MessageInserts());
}

// 11, 163 0; 805 when the prototype has mandatory parameters.
bool EmitNoArguments(CodeGenContext& context, AccessPath& path) {
    CodeBuffer* code = context.Services().code;
    const PathStep* step = path.Current();
    if (!code || !step) return false;
    EmitU8(*code, kArgumentsStart);
    EmitOp163(context, 0);
    const ProcedurePrototype* prototype = StepPrototype(path);
    if (!prototype || prototype->mandatory == 0) return true;
    Report(context, *step, kNoParameterlessSyntax, step->name.c_str());
    return false;
}

}  // namespace

const ProcedurePrototype* StepPrototype(const AccessPath& path) {
    const PathStep* step = path.Step(path.current);
    const StepElement* element = step ? step->GetElement() : nullptr;
    return element ? element->Prototype() : nullptr;
}

void EmitProcedureCall(CodeGenContext& context, const ProcedureCall& call, uint32_t mode) {
    CodeBuffer* code = context.Services().code;
    if (!code) return;
    CallWriter out{context, *code};
    const bool withClass = Given(call.className), withSecond = Given(call.secondName);
    if (!withClass && !withSecond) {
        out.Reference(out.Identified(CallWord::FirstCallKind, call));
    } else if (!withClass) {
        EmitElementNameRef(context, call.secondName);
        out.Reference(call.direct ? out.ByName(CallWord::ThirdCallKind, call)
                                  : out.Identified(CallWord::SecondCallKind, call));
    } else if (!withSecond) {
        out.ClassName(call.className);
        out.Reference(out.Identified(CallWord::FirstCallKind, call));
    } else if (call.direct) {
        EmitElementNameRef(context, call.secondName);
        out.ClassName(call.className);
        out.Reference(out.ByName(CallWord::ThirdCallKind, call));
    } else {
        EmitU8(*code, kClassMethod);
        EmitNameReference(context, call.className);
        EmitNameReference(context, call.secondName);
        out.Reference(out.Identified(CallWord::SecondCallKind, call));
    }
    EmitAccessFlags(context, 0, mode);
}

void EmitProcedureCallForStep(CodeGenContext& context, AccessPath& path, const char16_t* secondName, uint32_t mode) {
    const PathStep* step = path.Current();
    if (!step) return;
    const ProcedurePrototype* prototype = StepPrototype(path);
    ProcedureCall call;
    call.name = step->name.c_str();
    call.identification = prototype ? prototype->identification : nullptr;
    call.byValue = step->argB != 0;
    call.className = prototype ? prototype->className.c_str() : nullptr;
    call.secondName = secondName;
    call.direct = step->argA != 0;
    EmitProcedureCall(context, call, mode);
}

void EmitNamedCall(CodeGenContext& context, AccessPath& path, uint32_t mode) {
    CodeBuffer* code = context.Services().code;
    const PathStep* step = path.Current();
    if (!code || !step) return;
    const uint32_t kind = context.CallWordOf(CallWord::NamedCallKind, (step->argB & 1) != 0);
    EmitU8(*code, kCall);
    EmitU32(*code, context.CallReferences().AddNamedCallReference(kind, step->name.c_str()));
    EmitAccessFlags(context, 0, mode);
}

void EmitMethodCallWithoutArguments(CodeGenContext& context, AccessPath& path, uint32_t mode) {
    if (!EmitNoArguments(context, path)) return;
    const PathStep* step = path.Current();
    const ProcedurePrototype* prototype = StepPrototype(path);
    ProcedureCall call;
    call.name = step->name.c_str();
    call.identification = prototype ? prototype->identification : nullptr;
    call.byValue = ByValue(path);
    call.className = prototype ? prototype->className.c_str() : nullptr;
    call.secondName = step->secondName.c_str();
    call.direct = step->argA != 0;
    EmitProcedureCall(context, call, mode);
}

void EmitProcedureCallWithoutArguments(CodeGenContext& context, AccessPath& path, uint32_t mode) {
    if (!EmitNoArguments(context, path)) return;
    const PathStep* step = path.Current();
    EmitProcedureCallForStep(context, path, step->kind == 95 ? step->secondName.c_str() : nullptr, mode);
}

void ReportMissingParentheses(CodeGenContext& context, AccessPath& path) {
    if (const PathStep* step = path.Current()) Report(context, *step, kMissingParentheses, nullptr);
}

}  // namespace compiler
