/*
 * Writes the bytecode fragments that the emitters of access paths share, all into one code buffer.
 * Where a form takes index or bound expressions, their code goes out first and the opcode that
 * uses them follows, so the order of calls is the order of bytes. Names and external references
 * pass through the context, while errors go to its reporter at the position of the step. The
 * MesParametres forms also read the context's parameter counter and mark the context as using
 * parameters.
 */
#include "compiler/paths/path_writer.h"

#include "abi/component_tables.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/list_elements.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/reference_table.h"
#include "compiler/symbols/symbol_table.h"
#include "compiler/types/type_codes.h"

namespace compiler {
namespace {

constexpr uint32_t kParametersForbidden = 213, kParametersStoreForbidden = 607;
constexpr uint16_t kTypeMarker = 0x100;
constexpr uint16_t kFirstNonPlainMember = 28, kNumericMember = 13;
constexpr uint32_t kMemberOffsetWords = 5;
constexpr uint8_t kMemberRead = 93, kMemberStore = 94, kMemberForm = 5;
constexpr uint8_t kMemberValue = 36, kMemberStoreByName = 37;

// (7, n) of the MesParametres forms.
constexpr uint8_t kParametersAll = 43, kParametersAllSix = 48, kParameterValue = 40, kParameterReference = 41;
constexpr uint8_t kParametersFrom = 44, kParametersTo = 45, kParametersRange = 46, kParametersRangeSix = 47;
constexpr uint8_t kParameterStore = 49;

// Flattens the step's index groups into one list in source order, so a position counts across
// groups: with groups of two and one expressions, position 2 is the only expression of the second
// group.
std::vector<AstNode*> Elements(const PathStep& step) {
    std::vector<AstNode*> out;
    for (const IndexGroup& group : step.indexGroups)
        ForEachListElement(const_cast<AstNode*>(group.expressions), [&](AstNode* node) { out.push_back(node); });
    return out;
}

constexpr uint32_t kAttributeOther = 0x2;

}  // namespace

// Bits 16 to 23 of the id give the component and the low 16 bits the index; the top byte is masked
// off. An id of 0x03050012 gives component 5, index 18. A step without an object gives 0, 0.
FunctionIdentity IdentityOf(const PathStep& step) {
    auto* function = static_cast<const cabi::ScriptFunctionRecord*>(step.object);
    if (!function) return {};
    return {(function->id >> 16) & 0xFF, function->id & 0xFFFF};
}

uint8_t LocalFetchOpcode(const AccessPath& path, int32_t n) {
    // The attribute bit outranks the type: a variable that has it is fetched with 157 even when
    // its type has an opcode of its own below.
    if (path.GetStepAttributes(n) & kAttributeOther) return 157;
    switch (path.GetStepType(n)) {
        case type::kInteger: return 162;
        case 10: return 214;
        case 12: return 213;
        case 19: return 215;
        default: return 157;
    }
}

void PathWriter::Byte(uint32_t value) { EmitU8(code, value); }
void PathWriter::Word(uint32_t value) { EmitU16(code, value); }
void PathWriter::Long(uint32_t value) { EmitU32(code, value); }
void PathWriter::TwoByte(uint32_t second) {
    Byte(path_op::kTwoByte);
    Byte(second);
}
void PathWriter::Name(const char16_t* text) { EmitNameReference(context, text); }
void PathWriter::Text(const char16_t* text) { EmitOp224NameRef(context, text); }
void PathWriter::Reference(uint32_t index) {
    Byte(path_op::kReference);
    Word(index);
}

void PathWriter::ExternalReference(const PathStep& step) {
    // The table returns the existing index for a name it already holds, so repeated uses of one
    // external name emit the same operand.
    Reference(context.References().AddReference(reference_kind::kExternalName, step.name.c_str(), nullptr));
}

uint32_t PathWriter::Indices(const PathStep& step) {
    const std::vector<AstNode*> elements = Elements(step);
    for (AstNode* node : elements) Expression(node);
    return uint32_t(elements.size());
}

void PathWriter::Expression(AstNode* node) {
    FoldResult folded;
    FoldConstantExpression(context, node, folded);
    EmitExpression(context, node, 0);
}

void PathWriter::IndexExpression(const PathStep& step, uint32_t n) {
    const std::vector<AstNode*> elements = Elements(step);
    // A missing expression still emits an integer 0, so the opcode that follows finds the number
    // of operands its form expects.
    if (n < elements.size()) {
        Expression(elements[n]);
        return;
    }
    EmitIntegerConstant(context, 0);
}

void PathWriter::Error(const PathStep& step, uint32_t errorCode, const char16_t* insert) {
    ErrorReporter* reporter = context.Services().reporter;
    // Without a reporter the error is dropped silently, and the caller must still stop emitting by
    // itself.
    if (!reporter) return;
    SourceSpan span;
    step.GetPosition(span);
    reporter->ReportCompileErrorV(errorCode, insert, kLinesAndColumns, &span,
                                  insert ? frame::MessageInserts(insert) : frame::MessageInserts());
}

void PathWriter::ErrorCounts(const PathStep& step, uint32_t errorCode, uint32_t first, uint32_t second) {
    ErrorReporter* reporter = context.Services().reporter;
    if (!reporter) return;
    SourceSpan span;
    step.GetPosition(span);
    reporter->ReportCompileError(errorCode, kLinesAndColumns, &span, frame::MessageInserts(first, second));
}

void PathWriter::Pending() {
    if (ErrorReporter* reporter = context.Services().reporter) reporter->ReportPending();
}

void PathWriter::StructureMember(const PathStep& step, bool store) {
    auto* member = static_cast<const SymbolRecord*>(step.object);
    // The marker bit is cleared before the comparisons, so 0x113 counts as 19 and takes the direct
    // form. A null member gives 0 here but is still turned away by the test below.
    const uint16_t type = member ? uint16_t(member->type.code & ~kTypeMarker) : 0;
    if (member && type < kFirstNonPlainMember && type != kNumericMember) {
        Byte(store ? kMemberStore : kMemberRead);
        Byte(kMemberForm);
        // The direct form holds five offset words, all written with the same sum of the member's
        // own offset and the step's. A member at 8 in a step at 16 writes 24 five times.
        for (uint32_t i = 0; i < kMemberOffsetWords; ++i) Long(member->offset + step.offset);
        Word(type);
        Long(member->type.word);
        Long(0);
        return;
    }
    // Members that are unknown, numeric (13) or of type 28 and above are reached by name, with the
    // read or store opcode after the name.
    Byte(path_op::kMember);
    Name(step.name.c_str());
    Byte(store ? kMemberStoreByName : kMemberValue);
}

void PathWriter::Substring(const PathStep& step, uint8_t op) {
    const uint32_t form = uint32_t(step.argA);
    const bool secondFirst = form == 4 || form == 5;
    const uint32_t bounds = uint32_t(Elements(step).size());
    // Forms 4 and 5 emit their bounds in reverse: with two bounds, i = 0 emits expression 1 and i
    // = 1 emits expression 0. Other forms keep source order.
    for (uint32_t i = 0; i < bounds; ++i) IndexExpression(step, secondFirst ? bounds - 1 - i : i);
    Byte(op);
    Byte(form);
}

void PathWriter::Parameters(const PathStep& step, bool reference) {
    const int32_t form = step.argA;
    // Form 1 is handled before the counter is tested, because it carries no counter operand: it
    // stays valid where the counter is negative, and it leaves usesParameters alone.
    if (form == 1) {
        IndexExpression(step, 0);
        TwoByte(reference ? kParameterReference : kParameterValue);
        return;
    }
    if (context.parameterCounter < 0) {
        Error(step, kParametersForbidden);
        return;
    }
    switch (form) {
        case 0:
        case 6: TwoByte(form == 0 ? kParametersAll : kParametersAllSix); break;
        case 2:
        case 3:
            IndexExpression(step, 0);
            TwoByte(form == 2 ? kParametersFrom : kParametersTo);
            break;
        case 4:
        case 5:
            IndexExpression(step, 0);
            IndexExpression(step, 1);
            TwoByte(form == 4 ? kParametersRange : kParametersRangeSix);
            break;
        // Returning here, rather than breaking, keeps the counter word from being written without
        // an opcode before it.
        default: Error(step, kParametersForbidden); return;
    }
    // Every form that reaches this point ends with the counter as a 16-bit operand. Form 4 with a
    // counter of 2 gives both bounds, then 7, 46 and the word 2.
    Word(uint32_t(context.parameterCounter));
    context.usesParameters = true;
}

void PathWriter::ParametersStore(const PathStep& step) {
    // Only the single-parameter form can be stored to; any other reports an error and emits
    // nothing.
    if (step.argA != 1) {
        Error(step, kParametersStoreForbidden);
        return;
    }
    IndexExpression(step, 0);
    TwoByte(kParameterStore);
}

}  // namespace compiler
