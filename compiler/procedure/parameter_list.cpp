/*
 * Walks the linked list of parameters under a procedure header and declares one variable for each,
 * filling the counters and records of context.parameters as it goes. For each parameter the type
 * is compiled first, then the default is folded, then the variable is declared, and last comes the
 * code that stores the default, since that code needs the variable's index. A star in the first
 * mode slot ends the list and sets an option bit instead of declaring a variable. A parameter that
 * cannot be declared leaves no record, but it still counts.
 */
#include "compiler/procedure/parameter_list.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/code_jumps.h"
#include "compiler/context/codegen_context.h"
#include "compiler/declare/declaration_report.h"
#include "compiler/declare/type_spec.h"
#include "compiler/declare/variable_declarations.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/token_codes.h"
#include "compiler/types/type_codes.h"

namespace compiler {
namespace {

constexpr uint32_t kForbiddenParameterType = 140;
constexpr uint32_t kMandatoryAfterOptional = 204;
constexpr uint32_t kExtraParametersNotLast = 211;

constexpr uint8_t kSkipIfPassed = 0x04;
constexpr uint8_t kStoreParameter = 0x03;
// The default's offset is counted back over the 04 and its displacement.
constexpr uint32_t kDefaultOffsetBack = 5;
constexpr uint16_t kDotNetFlag = 0x1000;

// Mode bits by the code of each slot of the mode node.
struct ModeRow {
    uint32_t token;
    uint8_t bits;
};
constexpr ModeRow kFirstSlot[] = {{token::kLocalMode, parameter_mode::kLocal},
                                  {token::kParameterMode, parameter_mode::kByAddress}};
constexpr ModeRow kSecondSlot[] = {{token::kValueMode, parameter_mode::kByValue},
                                   {token::kConstantMode, parameter_mode::kConstant}};

template <size_t N>
uint8_t BitsOf(const ModeRow (&rows)[N], const AstNode* slot) {
    // An absent slot is looked up as code 0, and a code that no row holds adds no mode bit.
    const uint32_t code = slot ? slot->LeafCode() : 0;
    for (const ModeRow& row : rows)
        if (row.token == code) return row.bits;
    return 0;
}

uint32_t FirstSlotCode(const AstNode* parameter) {
    const AstNode* mode = parameter->child3;
    return mode && mode->child1 ? mode->child1->LeafCode() : 0;
}

bool OptionOn(const CodeGenContext& context, uint8_t bit) { return (context.procedureOptions & bit) != 0; }

// An absent default is a node without child 1.
AstNode* DefaultOf(AstNode* parameter) {
    AstNode* node = parameter->child4;
    return node && node->child1 ? node : nullptr;
}

// The type of the parameter; false when the declared type failed to compile.
bool ParameterType(CodeGenContext& context, AstNode* parameter, TypeDesc& type) {
    AstNode* typeNode = Present(parameter->child2);
    // Set before the early return, so that a parameter without a declared type is dynamic and
    // still counts as typed.
    type.SetPlain(type::kDynamic, 0);
    if (!typeNode) return true;
    if (CompileTypeSpec(context, typeNode, type, parameter->child1) == kTypeSpecFailed) return false;
    // Only the low byte is compared, so flags above it do not hide the base type. A string or
    // buffer with a nonzero Value() is reported, yet the function still returns true and the
    // parameter is declared.
    const uint16_t base = type.code & 0xFF;
    if ((base == type::kString || base == type::kBuffer) && type.Value() != 0)
        ReportAt(context, kForbiddenParameterType, typeNode);
    if (base == type::kDotNet) type.code |= kDotNetFlag;
    return true;
}

// The order on the stream is the word 0 for a local or 1 for a parameter, then the type, the index
// and the mode byte. The flags must already be set on the variable, which CompileParameter does
// before it calls this.
void WriteDeclarationRecord(CodeGenContext& context, const DeclaredVariable& variable, bool asLocal) {
    const TypedValue& value = variable.entry.value;
    CXMemoryStream& stream = context.DebugStream();
    stream.WriteUInt32(asLocal ? 0 : 1);
    value.type.Write(stream, 0, nullptr);
    stream.WriteUInt32(value.index);
    stream.WriteByte(value.flags);
}

// The code that stores the default when the argument was not passed; the
// code offset after it, or 0 without a default.
uint32_t EmitParameterDefault(CodeGenContext& context, uint32_t index, AstNode* defaultValue) {
    if (!defaultValue) return 0;
    CodeBuffer& code = *context.Services().code;
    PatchList skip;
    EmitU8(code, kSkipIfPassed);
    // The displacement stays open until ResolveForwardJumps fills it, once the store is emitted. A
    // passed argument thus jumps over both the default's expression and its store.
    AddForwardJumpUnchecked(code, skip);
    EmitExpression(context, defaultValue, 0);
    EmitU8(code, kStoreParameter);
    EmitU16(code, index);
    ResolveForwardJumps(code, skip);
    return code.Used();
}

// 1 when the parameter has a default value.
uint32_t CompileParameter(CodeGenContext& context, AstNode* parameter) {
    ParameterState& state = context.parameters;
    const bool asLocal = OptionOn(context, procedure_option::kParametersAsLocals);
    // With parameters kept as locals, the count of by-address parameters restarts from the seed
    // each time, so it never exceeds the seed by more than one.
    if (asLocal) state.byAddress = state.byAddressSeed;
    // Raised before the type or the declaration can fail, so the count may be larger than the
    // number of records.
    ++state.count;
    const AstNode* mode = parameter->child3;
    uint8_t bits = BitsOf(kFirstSlot, mode ? mode->child1 : nullptr) | BitsOf(kSecondSlot, mode ? mode->child2 : nullptr);
    if (FirstSlotCode(parameter) == token::kParameterMode) ++state.byAddress;
    TypeDesc type;
    const bool typed = ParameterType(context, parameter, type);
    AstNode* defaultValue = DefaultOf(parameter);
    if (defaultValue) {
        ++state.withDefault;
        bits |= parameter_mode::kWithDefault;
        FoldResult folded;
        FoldConstantExpression(context, defaultValue, folded);
    }
    // Settled before the declaration, so that a parameter that fails to be declared still tells
    // the caller whether it had a default.
    const uint32_t given = defaultValue ? 1 : 0;
    DeclaredVariable* variable = typed ? DeclareParameterVariable(context, parameter->child1, type, asLocal) : nullptr;
    if (!variable) return given;
    TypedValue& value = variable->entry.value;
    value.flags = bits;
    if (context.declarations.recordDescriptions) WriteDeclarationRecord(context, *variable, asLocal);
    const uint32_t after = EmitParameterDefault(context, value.index, defaultValue);
    // The offset is relative to the code base: with a base of 100 and code that ends at 140, it is
    // 140 - 100 - 5 = 35. Without a default, `after` is 0 and so is the offset.
    const uint32_t offset = after ? after - context.CodeBase() - kDefaultOffsetBack : 0;
    state.records.push_back({bits, asLocal, value.index, offset});
    return given;
}

void CompileParameterList(CodeGenContext& context, AstNode* list) {
    bool optionalSeen = false;
    for (AstNode* node = list; node && node->child1; node = node->child2) {
        AstNode* parameter = node->child1;
        if (FirstSlotCode(parameter) == token::kStar) {
            // A following node without child 1 ends the list just as a null one does, so only a
            // filled node makes the star misplaced.
            if (Present(node->child2) && node->child2->child1) {
                ReportAt(context, kExtraParametersNotLast, parameter->child3->child1);
                return;
            }
            context.procedureOptions |= procedure_option::kExtraArguments;
            return;
        }
        const uint32_t given = CompileParameter(context, parameter);
        // Once a default has been seen the flag stays set, and each later parameter without one
        // gets its own report. For (a, b = 1, c, d) both c and d are reported, and both are still
        // compiled.
        if (!optionalSeen) optionalSeen = given != 0;
        else if (!given) ReportAt(context, kMandatoryAfterOptional, parameter->child1);
    }
}

}  // namespace

void CompileParameters(CodeGenContext& context, AstNode* header) {
    // Stays at -1 when there is no header; a header replaces it with the parameter count.
    context.parameterCounter = -1;
    if (!Present(header)) return;
    context.parameters.Clear();
    CompileParameterList(context, Present(header->child3));
    // MesParametres starts after the declared parameters, also when `*` is all the list holds.
    context.parameterCounter = int32_t(context.parameters.count);
}

}  // namespace compiler
