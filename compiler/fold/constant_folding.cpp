/*
 * Walks an expression tree from the leaves up and works out each node's type, element kind and,
 * where the operands allow it, constant value. The entry point resets the result, checks the stack
 * and dispatches on the operator; the routines then fold their children through the same entry
 * point. The walk also changes the tree: operator leaves get typed codes, nodes keep their
 * constants and identifiers get their resolved paths, which later steps rely on. A null return
 * means that there is no constant, not that the fold failed, so callers still read the type.
 */
#include "compiler/fold/constant_folding.h"

#include <string>

#include "abi/vm_name_registry.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/codegen/error_table.h"
#include "compiler/context/codegen_context.h"
#include "compiler/declare/array_allocation.h"
#include "compiler/fold/deep_trees.h"
#include "compiler/fold/typed_variants.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "compiler/front/list_elements.h"
#include "compiler/front/token_codes.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/path_attachment.h"
#include "compiler/paths/step_element.h"
#include "compiler/resolve/resolve_identifier.h"
#include "compiler/symbols/symbol_table.h"
#include "compiler/types/type_codes.h"
#include "frame/memory/script_string.h"
#include "values/value.h"
#include "values/value_calc.h"

namespace compiler {
namespace {

constexpr uint32_t kIncompatibleType = 502;
constexpr uint32_t kNotBoolean = 523;
constexpr uint32_t kBadInterval = 536;
constexpr uint32_t kNullOutsideEquality = 537;
constexpr uint32_t kBadIntervalEquality = 544;
constexpr uint32_t kDynamicOnlyForObjects = 104;
constexpr uint32_t kAutomationNameNotString = 122;
constexpr uint16_t kArrayList = 83;
constexpr uint16_t kMarkerQuestionType = 92;
constexpr uint16_t kDynamicObject = 16421;
constexpr uint32_t kOptionConstantBit = 0x100;
constexpr int32_t kNamedConstant = 2;
constexpr int32_t kProgramConstant = 5;
constexpr uint32_t kAnyCode = 0;

// Every fold goes through here, so that a deep tree keeps one frame per level.
const CXValue* Fold(CodeGenContext& context, AstNode* node, FoldResult& out) {
    return FoldConstantExpression(context, node, out);
}

// An operand of either type passes the type checks below without an error, because its real type
// is not known while folding.
bool Dynamic(uint16_t type) { return type == type::kDynamic || type == type::kVariant; }
bool IsStringType(uint16_t type) { return type == 18 || type == 19; }

const SourceSpan* SpanOf(const AstNode* node) { return node && node->GetLeafRaw() ? &node->GetLeafRaw()->span : nullptr; }

// A report does not stop the fold; the caller decides which type the node gets afterwards. Without
// a reporter in the services the error is dropped.
void Report(CodeGenContext& context, uint32_t code, const AstNode* at) {
    if (ErrorReporter* reporter = context.Services().reporter)
        reporter->ReportCompileError(code, kLinesAndColumns, SpanOf(at));
}

// A zero code means that no variant applies and leaves the leaf as it is. The change is made in
// place, which is why Dispatch maps a code back to its base operator before it chooses a routine.
void SetCode(AstNode* kind, uint32_t code) {
    if (code && kind && kind->GetLeafRaw()) kind->GetLeafRaw()->span.code = code;
}

// The node's cell, emptied, for a result computed into it.
CXValue* FreshCell(AstNode* node) {
    CXValue* cell = node->ConstantCell();
    if (cell) CXValue::Clear(cell);
    return cell;
}

// A computed result: the cell when the VM answered `wanted`, else none (the cell emptied).
const CXValue* Computed(CXValue* cell, uint32_t status, bool exact) {
    if (!cell) return nullptr;
    // Arithmetic and negation ask for an exact result, so any nonzero status discards it.
    // Comparisons and logic accept every status below 100: a status of 5 keeps a comparison's
    // result but would discard a sum.
    if (exact ? status != 0 : status >= 100) {
        CXValue::Clear(cell);
        return nullptr;
    }
    // Type 0 marks an empty cell, so a call that succeeds without storing anything still yields no
    // constant.
    return cell->Type() ? cell : nullptr;
}

const CXValue* Boolean(AstNode* node, bool value) {
    CXValue* cell = FreshCell(node);
    if (!cell) return nullptr;
    CXValue::SetType1(cell, value ? 1 : 0);
    return cell;
}

// The folds of both sides of a binary operator. The value pointers refer to constants kept by the
// child nodes and are null when a side is not constant, while the types are filled either way.
struct Operands {
    FoldResult left, right;
    const CXValue* leftValue = nullptr;
    const CXValue* rightValue = nullptr;
};

// Settles null operands first, then checks the types, picks the typed code and computes a value
// last. The typed code is set even when no value can be computed, because that is the case in
// which the operator is still evaluated at run time.
const CXValue* FoldComparison(CodeGenContext& context, AstNode* node, uint32_t op, FoldResult& out) {
    AstNode* kind = node->child1;
    Operands o;
    o.leftValue = Fold(context, node->child2, o.left);
    o.rightValue = Fold(context, node->child3, o.right);
    out.type = type::kBoolean;
    const bool nullLeft = o.left.elementKind == element_kind::kNull;
    const bool nullRight = o.right.elementKind == element_kind::kNull;
    if (nullLeft || nullRight) {
        if (op != uint32_t(token::kEqual) && op != uint32_t(token::kNotEqual)) {
            Report(context, kNullOutsideEquality, nullLeft ? node->child2 : node->child3);
            // The dynamic type given after an error lets this node pass the checks of the
            // enclosing operator, so one mistake is not reported again at each level above it.
            out.type = type::kDynamic;
            return nullptr;
        }
        const bool equal = op == uint32_t(token::kEqual);
        // Two nulls fold to a constant at once: true for equality, false for inequality.
        if (nullLeft && nullRight) return Boolean(node, equal);
        // With one null the comparison becomes a null test that records which side the null is on.
        // The node stays without a constant even if the other side has one.
        if (equal) SetCode(kind, nullLeft ? variant::kEqualNullLeft : variant::kEqualNullRight);
        else SetCode(kind, nullLeft ? variant::kDifferentNullLeft : variant::kDifferentNullRight);
        return nullptr;
    }
    const uint16_t l = o.left.type, r = o.right.type;
    if (!Dynamic(l) && !Dynamic(r)) {
        // Only the low bytes count here, so types that differ in their high byte still match. For
        // example 16421 is 16384 + 37, so it pairs with plain 37.
        const bool sameObjects = (uint8_t(l) == 37 && uint8_t(r) == 37) || (uint8_t(l) == 36 && uint8_t(r) == 36) ||
                                 (uint8_t(l) == 72 && uint8_t(r) == 72);
        if (!bValueTypesComparable(l, r) && !sameObjects) {
            Report(context, kIncompatibleType, kind);
            out.type = type::kDynamic;
            return nullptr;
        }
    }
    SetCode(kind, VariantForTypes(op, l, r));
    if (!o.leftValue || !o.rightValue) return nullptr;
    CXValue* cell = FreshCell(node);
    if (!cell) return nullptr;
    uint32_t status = 0;
    switch (op) {
        case token::kEqual: status = nValueEqualToCell(o.leftValue, o.rightValue, cell); break;
        case token::kNotEqual: status = nValueDifferentToCell(o.leftValue, o.rightValue, cell); break;
        case token::kLess: status = nValueLessToCell(o.leftValue, o.rightValue, cell); break;
        case token::kGreater: status = nValueGreaterToCell(o.leftValue, o.rightValue, cell); break;
        case token::kLessEqual: status = nValueLessOrEqualToCell(o.leftValue, o.rightValue, cell); break;
        // Dispatch sends just six operators here, so the default case is kGreaterEqual.
        default: status = nValueGreaterOrEqualToCell(o.leftValue, o.rightValue, cell); break;
    }
    return Computed(cell, status, false);
}

// An operand that is neither dynamic nor a string can still pass as a buffer, or as kUnicodeString
// for kBracketEqual. For the right operand this last test looks at the left operand's type, so a
// buffer on the left admits any type on the right.
bool StringOperand(uint16_t type, uint32_t op, bool left, uint16_t leftType) {
    if (Dynamic(type) || bValueTypeIsString(type)) return true;
    const bool startsWith = op == uint32_t(token::kBracketEqual);
    const uint16_t judged = left ? type : leftType;
    return judged == type::kBuffer || (startsWith && judged == type::kUnicodeString);
}

const CXValue* FoldStringComparison(CodeGenContext& context, AstNode* node, uint32_t op, FoldResult& out) {
    Operands o;
    o.leftValue = Fold(context, node->child2, o.left);
    out.type = type::kBoolean;
    // The left side is checked before the right side is folded. After an error here the right
    // subtree is left untouched, with no typed codes or paths added by this call.
    if (!StringOperand(o.left.type, op, true, 0)) {
        Report(context, kIncompatibleType, node->child2);
        out.type = type::kDynamic;
        return nullptr;
    }
    o.rightValue = Fold(context, node->child3, o.right);
    if (!StringOperand(o.right.type, op, false, o.left.type)) {
        Report(context, kIncompatibleType, node->child3);
        out.type = type::kDynamic;
        return nullptr;
    }
    // Dynamic, buffer and other accepted operands keep the generic code; the specialised one needs
    // type 18 or 19 on both sides.
    if (IsStringType(o.left.type) && IsStringType(o.right.type)) SetCode(node->child1, VariantOf(op, OperandPair::Strings));
    if (!o.leftValue || !o.rightValue) return nullptr;
    CXValue* cell = FreshCell(node);
    if (!cell) return nullptr;
    uint32_t status = 0;
    switch (op) {
        case token::kTildeEqual: status = nValueCompareToInt(o.leftValue, o.rightValue, cell); break;
        case token::kDoubleTilde: status = nValueLooselyEqualToCell(o.leftValue, o.rightValue, cell); break;
        default: status = nValueBeginsWithToCell(o.leftValue, o.rightValue, cell); break;
    }
    return Computed(cell, status, false);
}

// The row number that wValueTypeRule expects. The default is kModulo, the only other operator
// FoldArithmetic receives.
uint32_t RuleOf(uint32_t op) {
    switch (op) {
        case token::kPlus: return 0;
        case token::kMinus: return 1;
        case token::kStar: return 2;
        case token::kSlash: return 3;
        default: return 4;
    }
}

const CXValue* FoldArithmetic(CodeGenContext& context, AstNode* node, uint32_t op, FoldResult& out) {
    AstNode* kind = node->child1;
    Operands o;
    o.leftValue = Fold(context, node->child2, o.left);
    o.rightValue = Fold(context, node->child3, o.right);
    const uint16_t l = o.left.type, r = o.right.type;
    // A list on the left of a plus is settled before the general type rule is asked. Type 83 plus
    // type 19 gives a string and the kArrayPlusString code; with the list on the right this branch
    // is not taken.
    if (op == uint32_t(token::kPlus) && l == kArrayList &&
        (r == 19 || r == 18 || r == 16 || r == 28 || r == type::kDynamic)) {
        SetCode(kind, variant::kArrayPlusString);
        out.type = type::kString;
        return nullptr;
    }
    const uint32_t result = wValueTypeRule(RuleOf(op), l, r);
    // This test must come before the one for a zero rule, otherwise an operand of unknown type
    // could be reported as incompatible. The operator keeps its generic code, and nothing is
    // computed even if both sides hold constants.
    if (Dynamic(l) || Dynamic(r)) {
        out.type = type::kDynamic;
        return nullptr;
    }
    // The result type is the low 16 bits of the rule, and zero there means that the two types
    // cannot be combined. Higher bits are ignored, so 0x10003 would give type 3.
    if ((result & 0xFFFF) == 0) {
        Report(context, kIncompatibleType, kind);
        out.type = type::kDynamic;
        return nullptr;
    }
    out.type = uint16_t(result);
    const uint32_t specialised = VariantForTypes(op, l, r);
    // With a string on the left only plus gets a specialised code; the other operators keep the
    // generic one, though their constants are still computed.
    if (!IsStringType(l) || op == uint32_t(token::kPlus)) SetCode(kind, specialised);
    if (!o.leftValue || !o.rightValue) return nullptr;
    CXValue* cell = FreshCell(node);
    if (!cell) return nullptr;
    uint32_t status = 0;
    switch (op) {
        case token::kPlus: status = nValueCalcBinary1(o.leftValue, o.rightValue, cell); break;
        case token::kMinus: status = nValueCalcBinary2(o.leftValue, o.rightValue, cell); break;
        case token::kStar: status = nValueCalcBinary3(o.leftValue, o.rightValue, cell); break;
        case token::kSlash: status = nValueCalcBinary4(o.leftValue, o.rightValue, cell); break;
        default: status = nValueCalcBinary5(o.leftValue, o.rightValue, cell); break;
    }
    return Computed(cell, status, true);
}

// The operand's type and element kind carry over to the result. Unary plus copies the operand's
// constant without any type check, while unary minus needs a negatable or dynamic type.
const CXValue* FoldUnary(CodeGenContext& context, AstNode* node, uint32_t op, FoldResult& out) {
    FoldResult operand;
    const CXValue* value = Fold(context, node->child2, operand);
    out.type = operand.type;
    out.elementKind = operand.elementKind;
    if (op == uint32_t(token::kUnaryPlus)) {
        if (!value || !node->SetConstantCopy(*value)) return nullptr;
        return node->Constant();
    }
    if (!Dynamic(operand.type) && !bValueTypeNegatable(operand.type)) {
        Report(context, kIncompatibleType, node->child2);
        out.type = type::kDynamic;
        out.elementKind = 0;
        return nullptr;
    }
    if (!value) return nullptr;
    CXValue* cell = FreshCell(node);
    if (!cell) return nullptr;
    return Computed(cell, nValueCalcUnary(value, cell), true);
}

bool BooleanOperand(CodeGenContext& context, AstNode* operand, const FoldResult& folded) {
    if (Dynamic(folded.type) || bValueTypeIsBoolean(folded.type)) return true;
    Report(context, kNotBoolean, operand);
    return false;
}

// The type starts as dynamic so that the early returns after a bad operand leave it that way; it
// becomes boolean only once the operands are accepted. A rejected left operand leaves the right
// one unfolded.
const CXValue* FoldLogical(CodeGenContext& context, AstNode* node, uint32_t op, FoldResult& out) {
    Operands o;
    o.leftValue = Fold(context, node->child2, o.left);
    out.type = type::kDynamic;
    if (!BooleanOperand(context, node->child2, o.left)) return nullptr;
    if (op == uint32_t(token::kNot)) {
        out.type = type::kBoolean;
        if (o.left.type == type::kBoolean) SetCode(node->child1, VariantOf(op, OperandPair::Booleans));
        if (!o.leftValue) return nullptr;
        CXValue* cell = FreshCell(node);
        return cell ? Computed(cell, nValueUnaryToInt(o.leftValue, cell), false) : nullptr;
    }
    o.rightValue = Fold(context, node->child3, o.right);
    if (!BooleanOperand(context, node->child3, o.right)) return nullptr;
    out.type = type::kBoolean;
    // Both sides must be exactly kBoolean. A dynamic operand, or one that merely counts as
    // boolean, keeps the generic code.
    if (o.left.type == type::kBoolean && o.right.type == type::kBoolean)
        SetCode(node->child1, VariantOf(op, OperandPair::Booleans));
    // There is no shortcut on one constant: a false left side combined by kAnd with a variable
    // stays without a value.
    if (!o.leftValue || !o.rightValue) return nullptr;
    CXValue* cell = FreshCell(node);
    if (!cell) return nullptr;
    // The short-circuit forms share these calls, since with two known constants the order of
    // evaluation cannot change the result.
    const bool conjunction = op == uint32_t(token::kAnd) || op == uint32_t(token::kAndThen);
    const uint32_t status = conjunction ? nValueAndToCell(o.leftValue, o.rightValue, cell)
                                        : nValueOrToCell(o.leftValue, o.rightValue, cell);
    return Computed(cell, status, false);
}

// -1, 0 or +1 of a against b; false when the VM cannot tell.
bool Order(const CXValue* a, const CXValue* b, int32_t& out) {
    // Asks for less first and for equality only if that is false, and takes what remains as
    // greater. For 3 against 5 the first call already gives -1; for 5 against 5 the second gives
    // 0. A status of 100 or more counts as a failure.
    int32_t less = 0, equal = 0;
    if (nValueCompare4(a, b, &less) >= 100) return false;
    if (less) return out = -1, true;
    if (nValueCompare2(a, b, &equal) >= 100) return false;
    out = equal ? 0 : 1;
    return true;
}

// Any operator other than kLess is treated as less-or-equal, so the caller must have ruled out the
// rest.
bool Within(int32_t order, uint32_t op) { return op == uint32_t(token::kLess) ? order < 0 : order <= 0; }

// The second child holds the two operators and the third holds the three operands: low bound,
// tested value and high bound. A type error is reported for each neighbouring pair on its own and
// does not end the fold. For 1 < 5 <= 5 the orders are -1 and 0, so both tests hold and the node
// becomes true; for 5 < 5 <= 9 the first order is 0, which kLess rejects, and it becomes false.
const CXValue* FoldInterval(CodeGenContext& context, AstNode* node, FoldResult& out) {
    AstNode* pair = node->child2;
    AstNode* triple = node->child3;
    out.type = type::kBoolean;
    if (!pair || !triple) return nullptr;
    FoldResult low, x, high;
    const CXValue* lowValue = Fold(context, triple->child1, low);
    const CXValue* xValue = Fold(context, triple->child2, x);
    const CXValue* highValue = Fold(context, triple->child3, high);
    if (!Dynamic(low.type) && !Dynamic(x.type) && !bValueTypesComparable(low.type, x.type))
        Report(context, kIncompatibleType, pair->child1);
    if (!Dynamic(x.type) && !Dynamic(high.type) && !bValueTypesComparable(x.type, high.type))
        Report(context, kIncompatibleType, pair->child2);
    // Going back to the base operator lets an interval that already carries typed codes pass the
    // test below when it is folded again.
    const uint32_t first = BaseOperator(pair->child1 ? pair->child1->LeafCode() : 0);
    const uint32_t second = BaseOperator(pair->child2 ? pair->child2->LeafCode() : 0);
    auto allowed = [](uint32_t op) { return op == uint32_t(token::kLess) || op == uint32_t(token::kLessEqual); };
    if (!allowed(first) || !allowed(second)) {
        Report(context, kBadInterval, node);
        return nullptr;
    }
    // The base codes are written back first because SetCode ignores a zero. Without this a typed
    // code from an earlier fold would survive when the present types have no variant.
    if (pair->child1) pair->child1->GetLeafRaw()->span.code = first;
    if (pair->child2) pair->child2->GetLeafRaw()->span.code = second;
    SetCode(pair->child1, VariantForTypes(first, low.type, x.type));
    SetCode(pair->child2, VariantForTypes(second, x.type, high.type));
    if (!lowValue || !xValue || !highValue) return nullptr;
    int32_t c1 = 0, c2 = 0;
    // If either order cannot be told, the interval keeps its codes but gets no constant.
    if (!Order(lowValue, xValue, c1) || !Order(xValue, highValue, c2)) return nullptr;
    return Boolean(node, Within(c1, first) && Within(c2, second));
}

// An operator other than equality is reported, yet the interval is still folded so that its own
// errors and typed codes are not lost.
const CXValue* FoldIntervalEquality(CodeGenContext& context, AstNode* node, FoldResult& out) {
    if (BaseOperator(node->child2 ? node->child2->LeafCode() : 0) != uint32_t(token::kEqual))
        Report(context, kBadIntervalEquality, node->child2);
    out.type = type::kBoolean;
    if (!node->child3) return nullptr;
    // Folding straight into the caller's result replaces the boolean type set above with whatever
    // the interval yields; that first value remains only when there is no interval node.
    const CXValue* value = Fold(context, node->child3, out);
    if (!value || !node->SetConstantCopy(*value)) return nullptr;
    return node->Constant();
}

// Run for its effects on the tree alone: the elements get their codes, paths and constants, and
// their types are thrown away.
void FoldList(CodeGenContext& context, AstNode* list) {
    ForEachListElement(list, [&](AstNode* element) {
        FoldResult ignored;
        Fold(context, element, ignored);
    });
}

// Hands a value found elsewhere, in a child or a path step, to this node. If there is no value or
// the copy fails, the node has no constant but keeps the type already worked out.
const CXValue* CopyInto(AstNode* node, const CXValue* value) {
    if (!value || !node->SetConstantCopy(*value)) return nullptr;
    return node->Constant();
}

// The value a constant step holds.
const CXValue* StepValue(const PathStep& step) {
    // The step's kind tells what its object really is, so it has to be tested before the cast. The
    // pointer returned leads into that object, and the caller must copy the value before it lets
    // go of the path.
    if (step.kind == kNamedConstant && step.object) {
        const CXValue& value = static_cast<const ConstantValueHolder*>(step.object)->value;
        return value.Type() ? &value : nullptr;
    }
    if (step.kind == kProgramConstant && step.object) return static_cast<StepElement*>(step.object)->Storage();
    return nullptr;
}

// The path of an identifier operand, resolved and attached when it has none; null on failure.
AccessPath* OperandPath(CodeGenContext& context, AstNode* operand) {
    // The caller owes one Release for any path returned here, which is why an attached path gains
    // a reference first. Attaching a newly resolved path spares later folds the lookup and makes
    // it available to ArgumentPath.
    if (AccessPath* attached = AttachedPath(operand)) {
        attached->AddRef();
        return attached;
    }
    AccessPath* path = ResolveIdentifier(context, operand->child2, ResolveOptions{});
    if (path) AttachPath(operand, path);
    return path;
}

// The attribute word of a built-in constant: its registry record's flags.
uint32_t ConstantAttributes(const PathStep& step) {
    return step.record ? reinterpret_cast<const cabi::RegistryRecord*>(step.record)->flags : 0;
}

const CXValue* FoldIdentifier(CodeGenContext& context, AstNode* node, AstNode* operand, FoldResult& out) {
    AccessPath* path = OperandPath(context, operand);
    if (!path) {
        // An identifier that does not resolve becomes dynamic, and no error is reported at this
        // point.
        out.type = type::kDynamic;
        out.desc.SetPlain(type::kDynamic, 0);
        return nullptr;
    }
    const PathStep* step = path->Current();
    out.elementKind = step ? step->kind : 0;
    out.type = path->GetStepType(path->current);
    path->GetStepTypeDesc(path->current, out.desc);
    // The element kind can equal kNamedConstant only if there is a step, so the dereference needs
    // no test of its own.
    if (out.elementKind == kNamedConstant && (ConstantAttributes(*step) & kOptionConstantBit))
        context.optionConstant = true;
    // The copy has to come before Release, because the value may live in an object that the path
    // keeps.
    const CXValue* value = step ? CopyInto(node, StepValue(*step)) : nullptr;
    path->Release();
    return value;
}

// Gives an integer type and no constant, since an address is not computed while folding. The path
// is still resolved and attached, and a structure has its members' scope declared along the way.
const CXValue* FoldAddress(CodeGenContext& context, AstNode* operand, FoldResult& out) {
    out.type = type::kInteger;
    AccessPath* path = OperandPath(context, operand);
    if (!path) {
        out.type = type::kDynamic;
        return nullptr;
    }
    TypeDesc desc;
    path->GetStepTypeDesc(path->current, desc);
    // The address of a structure declares its description under the step's name.
    if (type::WithoutMarker(desc.code) == type::kStructure)
        context.declarations.list.DeclareScope(path->GetStepName(path->current, context.Services().language),
                                               dynamic_cast<SymbolTable*>(desc.Description()));
    path->Release();
    return nullptr;
}

const CXValue* FoldOperand(CodeGenContext& context, AstNode* node, FoldResult& out) {
    AstNode* operand = node->child2;
    if (!operand) return nullptr;
    switch (operand->FormCode()) {
        case token::kPath: return FoldIdentifier(context, node, operand, out);
        case token::kLiteral: {
            AstNode* literal = operand->child2;
            AstLeaf* leaf = literal ? literal->GetLeafRaw() : nullptr;
            if (!leaf || !leaf->value) return nullptr;
            out.type = leaf->value->value.Type();
            node->SetConstant(leaf->value);
            return node->Constant();
        }
        // Parentheses pass the caller's result straight down, so type, description and element
        // kind all survive. A null in parentheses is therefore still seen as null by
        // FoldComparison.
        case token::kLeftParen: return CopyInto(node, Fold(context, operand->child2, out));
        // Here the operand is itself an expression node. Its type and constant are taken over, but
        // not its element kind or description.
        case token::kModulo: {
            FoldResult inner;
            const CXValue* value = Fold(context, operand, inner);
            out.type = inner.type;
            return CopyInto(node, value);
        }
        // A list of values has no constant even if every element does. Its type, 83, is the one
        // FoldArithmetic looks for on the left of a plus.
        case token::kRightParen:
            FoldList(context, operand->child2);
            out.type = kArrayList;
            return nullptr;
        case token::kAmpersand: return FoldAddress(context, operand, out);
        case token::kMarkerValue: {
            const uint32_t code = operand->child2 ? operand->child2->LeafCode() : 0;
            if (code == uint32_t(token::kMarkerAt) || code == uint32_t(token::kMarkerDollar)) {
                out.type = type::kString;
                out.elementKind = element_kind::kStringForm;
            } else if (code == uint32_t(token::kMarkerQuestion)) {
                out.type = kMarkerQuestionType;
            }
            return nullptr;
        }
        case token::kMultiLineLine: {
            std::u16string text;
            sJoinLines(operand->child2, text);
            out.type = type::kString;
            CXValue* cell = FreshCell(node);
            if (!cell) return nullptr;
            // The script string must stay alive across the next call, which takes its address. The
            // string type was set before this, so it holds even if no cell can be had.
            const frame::CXScriptString script(text.c_str());
            CXValue::SetType19(cell, &script);
            return cell->Type() ? cell : nullptr;
        }
        default: return nullptr;
    }
}

// True for a class named by an allocation: a structure or an object of a
// class (a quoted name then takes the named form). Another type of a named
// form is 104; a name no type has is left to the emission, which reports 103.
bool FoldClassAllocation(CodeGenContext& context, AstNode* form, FoldResult& out, bool named) {
    TypeDesc type;
    // A missing name node is looked up as an empty name. A failed lookup returns false without a
    // report and leaves the caller to choose the type.
    if (!context.TypeFromName(form->child2 ? form->child2->GetText() : u"", type, true)) return false;
    const uint8_t code = uint8_t(type.code);
    if (code != type::kStructure && code != type::kObject && code != type::kDotNet) {
        // A quoted name of some other type is no error: returning false makes FoldAllocation treat
        // it as a dynamic object.
        if (!named) return false;
        // The form that compiles no type: nothing is emitted for it.
        Report(context, kDynamicOnlyForObjects, form->child2);
        SetCode(form->child1, token::kDoubleColonName);
        return false;
    }
    // The quoted form is rewritten once its class is known, so a later fold takes the kClassObject
    // branch directly.
    if (!named) SetCode(form->child1, token::kClassObject);
    out.type = code;
    out.desc.Assign(type);
    out.elementKind = code == type::kStructure ? element_kind::kStructureAllocation : element_kind::kObjectAllocation;
    return true;
}

const CXValue* FoldAllocation(CodeGenContext& context, AstNode* node, FoldResult& out) {
    AstNode* form = node->child2;
    out.type = type::kDynamic;
    if (!form) return nullptr;
    switch (form->FormCode()) {
        case token::kClassObject:
            FoldClassAllocation(context, form, out, true);
            return nullptr;
        case token::kQuotedClassObject:
            if (FoldClassAllocation(context, form, out, false)) return nullptr;
            out.type = kDynamicObject;
            out.elementKind = element_kind::kObjectAllocation;
            return nullptr;
        case token::kAutomation: {
            FoldResult name;
            Fold(context, form->child2, name);
            // The name's type passes if its low byte is 17 to 23, whatever the high byte, or if
            // the whole code is kDynamic. Type 19 passes, type 16 is reported and the node stays
            // dynamic.
            const uint8_t low = uint8_t(name.type);
            if ((low < 17 || low > 23) && name.type != type::kDynamic) {
                Report(context, kAutomationNameNotString, form->child2);
                return nullptr;
            }
            out.type = type::kAutomation;
            out.elementKind = element_kind::kAutomationAllocation;
            return nullptr;
        }
        case token::kDoubleColonName:
            Report(context, kDynamicOnlyForObjects, form);
            return nullptr;
        case token::kArray:
            // The type is taken from the description only when the array form folds; otherwise the
            // dynamic type set at the start stands.
            if (FoldArrayAllocation(context, form, out.desc)) out.type = out.desc.code;
            return nullptr;
        default: return nullptr;
    }
}

const CXValue* Dispatch(CodeGenContext& context, AstNode* node, uint32_t code, FoldResult& out) {
    const uint32_t op = BaseOperator(code);
    // Codes for which BaseOperator gives zero are matched by their own value, so typed variants
    // and plain node codes can share one switch.
    switch (op ? op : code) {
        case token::kEqual:
        case token::kNotEqual:
        case token::kLess:
        case token::kLessEqual:
        case token::kGreater:
        case token::kGreaterEqual: return FoldComparison(context, node, op, out);
        case token::kTildeEqual:
        case token::kDoubleTilde:
        case token::kBracketEqual: return FoldStringComparison(context, node, op, out);
        case token::kPlus:
        case token::kMinus:
        case token::kStar:
        case token::kSlash:
        case token::kModulo: return FoldArithmetic(context, node, op, out);
        case token::kAnd:
        case token::kOr:
        case token::kNot:
        case token::kAndThen:
        case token::kOrElse: return FoldLogical(context, node, op, out);
        case token::kUnaryPlus:
        // The raw code is passed because op may be zero for a node matched by its own value.
        case token::kUnaryMinus: return FoldUnary(context, node, code, out);
        case token::kInterval: return FoldInterval(context, node, out);
        case token::kEqualInterval: return FoldIntervalEquality(context, node, out);
        case token::kOperand: return FoldOperand(context, node, out);
        case token::kNew: return FoldAllocation(context, node, out);
        case token::kIn:
        // The children are folded for their effects on the tree. The result is boolean but has no
        // constant here, even when the value and the whole list are constant.
        case token::kInStrict: {
            FoldResult value;
            Fold(context, node->child2, value);
            FoldList(context, node->child3);
            out.type = type::kBoolean;
            return nullptr;
        }
        // The branches may differ in type, so the result is dynamic whatever they fold to. The
        // fallback is optional and is tested before it is folded.
        case token::kSwitch: {
            FoldResult selector;
            Fold(context, node->child2, selector);
            FoldList(context, node->child3);
            if (node->child4) {
                FoldResult fallback;
                Fold(context, node->child4, fallback);
            }
            out.type = type::kDynamic;
            return nullptr;
        }
        case token::kQuestion: {
            FoldResult first, second;
            Fold(context, node->child3, first);
            Fold(context, node->child4, second);
            out.type = type::kDynamic;
            return nullptr;
        }
        case token::kLeftBracket:
        case token::kRightBracket: {
            FoldResult a, b, c;
            Fold(context, node->child2, a);
            Fold(context, node->child3, b);
            if (node->child4) Fold(context, node->child4, c);
            out.type = type::kString;
            return nullptr;
        }
        case token::kStarArgument:
            out.type = type::kDynamic;
            out.elementKind = element_kind::kDefaultArgument;
            return nullptr;
        default: return nullptr;
    }
}

// The fold of a subtree past the running stack's room, on a stack sized for
// it; a refused subtree is dynamic.
const CXValue* FoldDeeper(CodeGenContext& context, AstNode* node, FoldResult& out) {
    const CXValue* value = nullptr;
    // The nested fold writes to the caller's result by reference. When the run is refused, each
    // field is set by hand, so that the enclosing operators see a complete dynamic result and not
    // a half-filled one.
    if (RunForTree(context, node, [&] { value = FoldConstantExpression(context, node, out); })) return value;
    out.constant = nullptr;
    out.type = type::kDynamic;
    out.elementKind = 0;
    out.desc.SetPlain(type::kDynamic, 0);
    return nullptr;
}

}  // namespace

// Resetting every field first lets callers reuse a result and gives a null or non-expression node
// type 0 and no constant. The level object lives until the return and so spans the folds of all
// children; the stack test must stay ahead of Dispatch, which is where the recursion happens.
const CXValue* FoldConstantExpression(CodeGenContext& context, AstNode* node, FoldResult& out) {
    out.constant = nullptr;
    out.type = 0;
    out.elementKind = 0;
    out.desc.Reset();
    const uint32_t code = node && node->child1 ? node->child1->LeafCode() : 0;
    if (!code || !IsExpressionNode(node)) return nullptr;
    TreeLevel level(context);
    level.StartTree();
    if (level.PastStack()) return FoldDeeper(context, node, out);
    if (code != uint32_t(token::kOperand)) context.ClearCurrentFile();
    const CXValue* value = Dispatch(context, node, code, out);
    // Routines that set only a type get a plain description to match, as a comparison does with
    // boolean. A description already filled in, such as an identifier's or an array's, is kept.
    if (!out.desc.code && !out.desc.word) out.desc.SetPlain(out.type, 0);
    out.constant = value;
    return value;
}

}  // namespace compiler
