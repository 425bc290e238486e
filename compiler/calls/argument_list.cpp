#include "compiler/calls/argument_list.h"

#include <vector>

#include "abi/component_tables.h"
#include "compiler/calls/call_emission.h"
#include "compiler/calls/procedure_prototype.h"
#include "compiler/calls/syntax_choice.h"
#include "compiler/calls/vm_type_map.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/fold/argument_lists.h"
#include "compiler/paths/access_path.h"
#include "compiler/resolve/resolver_support.h"

namespace compiler {
namespace {

constexpr uint32_t kParametersNotLast = 212;
constexpr uint8_t kArgumentsStart = 0x0B;
constexpr uint16_t kByReference = 0x4000, kHighBitOfType = 0x8000;
constexpr uint16_t kFileNumber = 16, kNamedTypeStart = 37, kFunctionName = 15;
constexpr int32_t kMyParameters = 124;

// The mode of an argument whose parameter names an element, by the type's low byte.
struct NamedModeRow {
    uint8_t lowByte;
    uint32_t mode;
};
constexpr NamedModeRow kNamedModes[] = {
    {38, 75},    {39, 4161}, {91, 4161}, {102, 4161}, {47, 129},  {48, 129},  {56, 129},
    {69, 129},   {84, 129},  {105, 129}, {106, 129},  {49, 17},   {50, 33},   {59, 521},
    {67, 521},   {63, 8257}, {68, 585},  {95, 585},   {85, 65},   {101, 65},  {98, 1 | 0x80208},
};
constexpr uint8_t kFirstNamedByte = 38, kLastNamedByte = 106;

uint32_t NamedMode(uint8_t lowByte) {
    if (lowByte < kFirstNamedByte || lowByte > kLastNamedByte) return 1;
    for (const NamedModeRow& row : kNamedModes)
        if (row.lowByte == lowByte) return row.mode;
    return 1;
}

// The argument passes MesParametres on whole.
bool ForwardsParameters(const AstNode* argument) {
    const AccessPath* path = ArgumentPath(argument);
    const PathStep* last = path && !path->steps.empty() ? path->steps.back().get() : nullptr;
    return last && last->kind == kMyParameters && (last->argA == 0 || last->argA == 6);
}

bool Start(CodeGenContext& context) {
    CodeBuffer* code = context.Services().code;
    return code && EmitU8(*code, kArgumentsStart);
}

}  // namespace

uint32_t ArgumentMode(uint16_t parameter, bool byValueDefault) {
    uint32_t mode = (parameter & kByReference) || !byValueDefault ? 1 : 0;
    const uint16_t type = VmTypeToCompilerType(parameter);
    const uint16_t withoutTop = type & ~kHighBitOfType;
    if (type != kFileNumber && (withoutTop > kNamedTypeStart || withoutTop == kFunctionName))
        mode = NamedMode(uint8_t(type & 0xFF));
    return mode;
}

uint32_t EmitArgumentList(CodeGenContext& context, AstNode* list, std::span<const uint16_t> types,
                          bool byValueDefault, bool emitCount) {
    context.forwardedParameters = false;
    ArgumentNodes arguments;
    CountArguments(list, arguments);
    for (uint32_t k = 0; k < arguments.size(); ++k) {
        AstNode* argument = arguments[k];
        if (context.forwardedParameters) {
            if (ErrorReporter* reporter = context.Services().reporter)
                reporter->ReportCompileError(kParametersNotLast, kLinesAndColumns, SpanOf(argument));
            context.forwardedParameters = false;
            return k;
        }
        const uint32_t mode = k < types.size() ? ArgumentMode(types[k], byValueDefault) : 1;
        const int32_t saved = context.argumentIndex;
        context.argumentIndex = int32_t(k);
        EmitExpression(context, argument, mode | emit_mode::kArgument);
        context.argumentIndex = saved;
        if (ForwardsParameters(argument)) context.forwardedParameters = true;
    }
    if (emitCount) EmitOp163(context, uint32_t(arguments.size()));
    context.forwardedParameters = false;
    return uint32_t(arguments.size()) & 0xFFFF;
}

void EmitOp11Access(CodeGenContext& context, AstNode* list) {
    if (Start(context)) EmitArgumentList(context, list, {}, false, true);
}

void EmitTypedArguments(CodeGenContext& context, const ProcedurePrototype* prototype, AstNode* list) {
    if (!prototype) return EmitOp11Access(context, list);
    std::vector<uint16_t> types;
    types.reserve(prototype->parameters.size());
    for (const PrototypeParameter& parameter : prototype->parameters) types.push_back(parameter.type);
    if (Start(context)) EmitArgumentList(context, list, types, false, true);
}

void EmitProcedureArguments(CodeGenContext& context, AccessPath& path, AstNode* list) {
    const ProcedurePrototype* prototype = StepPrototype(path);
    // Unchecked, the call's resolution folded the arguments already.
    if (context.Ask(ContextQuestion::NamesMayStayUnresolved) || !prototype) return EmitOp11Access(context, list);
    EmitTypedArguments(context, prototype, list);
}

void EmitCountedArguments(CodeGenContext& context, AccessPath& path, AstNode* list) {
    if (!Start(context)) return;
    const uint32_t count = EmitArgumentList(context, list, {}, false, true);
    if (PathStep* step = path.Current()) step->argA = int32_t(count);
}

void EmitBuiltinArguments(CodeGenContext& context, AccessPath& path, AstNode* list) {
    const PathStep* step = path.Current();
    const auto* function = step ? static_cast<const cabi::ScriptFunctionRecord*>(step->object) : nullptr;
    const uint32_t syntax = step ? uint32_t(step->argA) : kNoSyntax;
    uint16_t types[kMaxSyntaxParameters];
    uint32_t typed = 0;
    if (function && function->syntaxes && syntax < (function->id >> 24)) {
        const cabi::SyntaxRecord& record = function->syntaxes[syntax];
        for (; typed < SyntaxParameterCount(record); ++typed) types[typed] = SyntaxParameter(record, typed);
    }
    if (!Start(context)) return;
    AccessPath* saved = context.currentCallPath;
    context.currentCallPath = &path;
    EmitArgumentList(context, list, std::span<const uint16_t>(types, typed), true, true);
    context.currentCallPath = saved;
}

}  // namespace compiler
