// The elements of an array: into a local variable (with or without the
// keys into a second one, under an optional filter value), or into any
// target that can be written.
#include <string>

#include "compiler/codegen/code_buffer.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/path_code.h"
#include "compiler/paths/step_kinds.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/for_each_loop.h"
#include "compiler/statements/statement_support.h"
#include "compiler/types/array_description.h"
#include "compiler/types/type_codes.h"
#include "compiler/types/type_names.h"
#include "frame/text/xstring.h"

namespace compiler {

namespace {

constexpr uint32_t kNotAnArray = 54;
constexpr uint32_t kElementTypeDiffers = 56;
constexpr uint32_t kObjectNotDynamic = 57;
constexpr uint32_t kNotALocal = 63;
constexpr uint32_t kKeyTypeDiffers = 66;
constexpr uint32_t kFilterToken = 291;
constexpr uint8_t kNextElement = 0x14;
constexpr uint8_t kNextStored = 0x0D;

// Start sub-operations: forward, from the end, and the same with a filter.
struct ArrayStarts {
    uint8_t forward, fromEnd, filtered, filteredFromEnd;
};
constexpr ArrayStarts kElementStarts{0x0A, 0x0E, 0x27, 0x28};
constexpr ArrayStarts kKeyStarts{0x18, 0x1C, 0x29, 0x2A};
constexpr uint8_t kStoreStart = 0x0B, kStoreStartFromEnd = 0x0C;

// The array, and the filter value when the traversal is written "array = value".
struct ArrayOperand {
    AstNode* array;
    AstNode* filter;
};

ArrayOperand ReadArrayOperand(AstNode* traversed) {
    if (traversed && traversed->FormCode() == kFilterToken) return {traversed->child2, traversed->child3};
    return {traversed, nullptr};
}

// The types of an array's elements and keys; false (54) when it is not an array.
bool CheckTraversedArray(CodeGenContext& context, const FoldResult& folded, TypeDesc& element, TypeDesc& key,
                         const AstNode* at) {
    const uint16_t code = type::WithoutMarker(folded.type);
    if (code == type::kAssocArray) {
        if (const auto* description = dynamic_cast<const AssocArrayDescription*>(folded.desc.Description())) {
            element.Assign(description->elementType);
            key.SetPlain(uint16_t(description->keyType), 0);
        }
        return true;
    }
    if (code == type::kArray || code == type::kDynamicArray) {
        const auto* description = dynamic_cast<const ArrayDescription*>(folded.desc.Description());
        if (description && description->dimensionCount) element.Assign(description->elementType);
        key.SetPlain(type::kInteger, 0);
        return true;
    }
    if (code == type::kDynamic) {
        key.SetPlain(type::kDynamic, 0);
        return true;
    }
    ReportAt(context, kNotAnArray, at);
    return false;
}

std::u16string MismatchInsert(uint32_t code, const TypeDesc& expected) {
    if (!expected.code) return u"";
    CXString name;
    sTypeDisplayName(name, expected);
    if (code == kObjectNotDynamic) return name.GetText();
    return u" (" + std::u16string(name.GetText()) + u")";
}

// The local index of a traversal variable, or -1 (reported: 63, or the
// type's code with the expected type's name).
int32_t TraversalVariable(CodeGenContext& context, AstNode* variable, const TypeDesc& expected, uint32_t code,
                          bool checkType) {
    AccessPath* path = ResolveTarget(context, variable);
    if (!path) return -1;
    int32_t index = -1;
    const PathStep* step = path->Current();
    if (!step || step->kind != step::kLocalVariable) {
        ReportAt(context, kNotALocal, variable);
    } else {
        TypeDesc type;
        path->GetStepTypeDesc(path->current, type);
        index = PlainLocalIndex(path);
        if (index < 0 || (checkType && !TraversalVariableMatches(type, expected, code))) {
            ReportAt(context, code, variable, frame::MessageInserts(MismatchInsert(code, expected).c_str()));
            index = -1;
        }
    }
    path->Release();
    return index;
}

// [array] ([filter]) F4 start rel:exit [u16 element] ([u16 key]) L: [body] F4 14 rel:L exit:
void CompileElementLoop(CodeGenContext& context, const Traversal& traversal, AstNode* elementVariable,
                        AstNode* keyVariable, const ArrayStarts& starts) {
    const ArrayOperand operand = ReadArrayOperand(traversal.Traversed());
    if (!operand.array) return;
    FoldResult folded;
    FoldConstantExpression(context, operand.array, folded);
    TypeDesc element, key;
    bool checked = CheckTraversedArray(context, folded, element, key, operand.array);
    int32_t elementIndex = -1, keyIndex = -1;
    if (checked) {
        elementIndex = TraversalVariable(context, elementVariable, element, kElementTypeDiffers, true);
        if (keyVariable)
            keyIndex = TraversalVariable(context, keyVariable, key, kKeyTypeDiffers,
                                         type::WithoutMarker(key.code) != type::kDynamic);
        checked = elementIndex >= 0 && (!keyVariable || keyIndex >= 0);
    }
    const uint8_t start = operand.filter ? (traversal.fromEnd ? starts.filteredFromEnd : starts.filtered)
                                         : (traversal.fromEnd ? starts.fromEnd : starts.forward);
    TraversalOperands operands{ExpressionOperand(operand.array, emit_mode::kByReference)};
    if (checked && operand.filter) {
        FoldResult filter;
        FoldConstantExpression(context, operand.filter, filter);
        operands.push_back(ExpressionOperand(operand.filter, 0));
    }
    CompileTraversalLoop(context, traversal, {start, kNextElement, block_kind::kArrayForEach}, checked, operands, [&] {
        EmitU16(CodeOf(context), uint32_t(elementIndex));
        if (keyVariable) EmitU16(CodeOf(context), uint32_t(keyIndex));
    });
}

}  // namespace

bool TraversalVariableMatches(const TypeDesc& variable, const TypeDesc& element, uint32_t& code) {
    const uint16_t expected = type::WithoutMarker(element.code);
    if (expected == type::kEmpty || expected == type::kDynamic) return true;
    if (expected != type::kObject) return TypeDesc::IsEqual(variable, element);
    if (uint8_t(variable.code) != type::kObject || variable.Description() != element.Description()) return false;
    if (variable.code & type::kDynamicFlag) return true;
    code = kObjectNotDynamic;
    return false;
}

void CompileArrayElementTraversal(CodeGenContext& context, const Traversal& traversal) {
    CompileElementLoop(context, traversal, traversal.Variables(), nullptr, kElementStarts);
}

void CompileArrayKeyTraversal(CodeGenContext& context, const Traversal& traversal) {
    AstNode* variables = traversal.Variables();
    if (!variables) return;
    CompileElementLoop(context, traversal, variables->child1, variables->child2, kKeyStarts);
}

// [array] F4 0B|0C rel:exit L: [store] [body] F4 0D rel:L exit:
void CompileArrayStoreTraversal(CodeGenContext& context, const Traversal& traversal) {
    AstNode* array = traversal.Traversed();
    if (!array) return;
    AccessPath* target = ResolveTarget(context, traversal.Variables());
    FoldResult folded;
    FoldConstantExpression(context, array, folded);
    const uint16_t code = type::WithoutMarker(folded.type);
    const bool isArray = code == type::kArray || code == type::kDynamicArray || code == type::kDynamic;
    if (!isArray) ReportAt(context, kNotAnArray, array);
    const bool checked = target && isArray;
    CompileTraversalLoop(context, traversal,
                         {traversal.fromEnd ? kStoreStartFromEnd : kStoreStart, kNextStored, block_kind::kStoreForEach},
                         checked, {ExpressionOperand(array, emit_mode::kByReference)}, {},
                         [&] { EmitPathStore(context, *target, false); });
    if (target) target->Release();
}

}  // namespace compiler
