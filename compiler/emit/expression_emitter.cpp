#include "compiler/emit/expression_emitter.h"

#include "compiler/calls/class_allocation.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/code_jumps.h"
#include "compiler/codegen/error_table.h"
#include "compiler/context/codegen_context.h"
#include "compiler/declare/array_allocation.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/emit/expression_opcodes.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/fold/deep_trees.h"
#include "compiler/fold/typed_variants.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "compiler/front/list_elements.h"
#include "compiler/front/token_codes.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/path_attachment.h"
#include "compiler/paths/path_code.h"
#include "compiler/resolve/resolver_support.h"
#include "compiler/types/type_desc.h"
#include "values/value.h"

namespace compiler {
namespace {

using namespace emit_mode;

struct Emitter {
    CodeGenContext& context;
    CodeBuffer& code;

    int32_t Expression(AstNode* node, uint32_t mode) { return EmitExpression(context, node, mode); }

    void Byte(uint8_t value) { EmitU8(code, value); }
    void TwoByte(uint8_t second) {
        EmitU8(code, opcode::kTwoByte);
        EmitU8(code, second);
    }
    void Jump(uint8_t op, PatchList& target) {
        Byte(op);
        AddForwardJumpUnchecked(code, target);
    }
    void Place(const PatchList& target) { ResolveForwardJumps(code, target); }

    int32_t Operator(AstNode* node, const OperatorOpcode& row, uint32_t mode) {
        const bool unary = row.code == uint32_t(token::kNot) || row.code == 454;
        if (unary) {
            Expression(node->child2, (mode & kNegatedContext) ? kNegatedOperand : 0);
        } else {
            Expression(node->child2, 0);
            Expression(node->child3, 0);
        }
        const bool condition = (mode & kConditionMode) && row.condition;
        Byte(condition ? row.condition : row.value);
        return condition ? 1 : 0;
    }

    int32_t NullTest(AstNode* node, const NullTestOpcode& row, uint32_t mode) {
        Expression(row.operand == 1 ? node->child2 : node->child3, row.byReference ? kByReference : 0);
        const bool condition = mode & kConditionMode;
        Byte(condition ? row.condition : row.value);
        return condition ? 1 : 0;
    }

    // _ET_, _OU_ and their boolean forms.
    int32_t ShortCircuit(AstNode* node, uint32_t kind, uint32_t mode) {
        PatchList second, end;
        const bool conjunction = kind == uint32_t(token::kAndThen) || kind == 463;
        Expression(node->child2, 0);
        Jump(kind == 463 ? opcode::kJumpIfBooleanTrue : conjunction ? opcode::kJumpIfTrue : opcode::kJumpIfFalse,
             second);
        EmitBooleanConstant(context, !conjunction);
        Jump(opcode::kJump, end);
        Place(second);
        Expression(node->child3, 0);
        if ((mode & kConditionMode) && (kind == uint32_t(token::kAndThen) || kind == uint32_t(token::kOrElse))) {
            Byte(opcode::kToType);
            EmitU16(code, 1);
        }
        Place(end);
        return 0;
    }

    int32_t Interval(AstNode* interval) {
        AstNode* pair = interval ? interval->child2 : nullptr;
        AstNode* triple = interval ? interval->child3 : nullptr;
        if (!pair || !triple) return 0;
        Expression(triple->child1, 0);
        Expression(triple->child2, 0);
        Expression(triple->child3, 0);
        Byte(opcode::kInterval);
        Byte(IntervalOperatorByte(pair->child1 ? pair->child1->LeafCode() : 0));
        Byte(IntervalOperatorByte(pair->child2 ? pair->child2->LeafCode() : 0));
        return 0;
    }

    static uint32_t CountElements(AstNode* list) {
        uint32_t count = 0;
        ForEachListElement(list, [&](AstNode*) { ++count; });
        return count;
    }

    int32_t In(AstNode* node) {
        Expression(node->child2, 0);
        const uint32_t count = CountElements(node->child3);
        ForEachListElement(node->child3, [&](AstNode* element) { Expression(element, 0); });
        Byte(opcode::kInList);
        EmitU32(code, count);
        return 0;
    }

    int32_t StrictIn(AstNode* node) {
        PatchList found, end;
        Expression(node->child2, 0);
        ForEachListElement(node->child3, [&](AstNode* element) {
            Byte(opcode::kDuplicate);
            Byte(0);
            Expression(element, 0);
            Jump(opcode::kJumpIfEqual, found);
        });
        Byte(opcode::kDrop);
        EmitBooleanConstant(context, false);
        if (found.Count() == 0) return 0;
        Jump(opcode::kJump, end);
        Place(found);
        Byte(opcode::kDrop);
        EmitBooleanConstant(context, true);
        Place(end);
        return 0;
    }

    int32_t Choice(AstNode* node) {
        PatchList end;
        Expression(node->child2, 0);
        const uint32_t count = CountElements(node->child3);
        TwoByte(opcode::kChoice);
        EmitU32(code, count);
        const int64_t table = code.ReserveSlots(count + 1);
        if (table < 0) return 0;
        uint32_t slot = 0;
        ForEachListElement(node->child3, [&](AstNode* element) {
            PatchSlotDistance(code, uint32_t(table), slot++);
            Expression(element, 0);
            Jump(opcode::kJump, end);
        });
        if (node->child4 && (node->child4->child1 || node->child4->leaf)) {
            PatchSlotDistance(code, uint32_t(table), count);
            Expression(node->child4, 0);
        } else {
            PatchSlot(code, uint32_t(table), count, 0);
        }
        Place(end);
        return 0;
    }

    int32_t Conditional(AstNode* node, uint32_t mode) {
        PatchList otherwise, end;
        FoldResult condition;
        FoldConstantExpression(context, node->child2, condition);
        if (!Expression(node->child2, kConditionMode))
            Byte(condition.type == 1 || condition.type == 8 ? opcode::kJumpIfBooleanFalse : opcode::kJumpIfFalse);
        AddForwardJumpUnchecked(code, otherwise);
        Expression(node->child3, mode);
        Jump(opcode::kJump, end);
        Place(otherwise);
        Expression(node->child4, mode);
        Place(end);
        return 0;
    }

    int32_t List(AstNode* list, uint32_t mode) {
        if (mode & kFirstElementOnly) {
            AstNode* first = nullptr;
            ForEachListElement(list, [&](AstNode* element) {
                if (!first) first = element;
            });
            if (first) return Expression(first, 0), 0;
            EmitOp224NameRef(context, u"");
            return 0;
        }
        const uint32_t count = CountElements(list);
        ForEachListElement(list, [&](AstNode* element) { Expression(element, 0); });
        TwoByte(opcode::kMakeArray);
        EmitU32(code, count);
        return 0;
    }

    static uint32_t PathFlags(uint32_t mode) {
        if (mode & kArgument) return mode & kArgumentPathFlags;
        return ((mode & kByReference) ? path_flag::kReference : 0) | (mode & kByName);
    }

    int32_t Operand(AstNode* node, uint32_t mode) {
        AstNode* operand = node->child2;
        if (!operand) return 0;
        switch (operand->FormCode()) {
            case token::kPath:
                if (AccessPath* path = AttachedPath(operand)) EmitMemberAccess(context, *path, PathFlags(mode));
                return 0;
            case token::kAmpersand:
                if (AccessPath* path = AttachedPath(operand)) EmitPathAddress(context, *path);
                return 0;
            case token::kLiteral: {
                AstLeaf* leaf = operand->child2 ? operand->child2->GetLeafRaw() : nullptr;
                if (leaf && leaf->value) EmitConstant(context, leaf->value->value);
                return 0;
            }
            case token::kLeftParen: return Expression(operand->child2, 0), 0;
            case token::kRightParen: return List(operand->child2, mode);
            case token::kModulo:
            case 468: return Expression(operand, 0), 0;
            default: return 0;
        }
    }

    int32_t Allocation(AstNode* node) {
        AstNode* form = node->child2;
        if (!form) return 0;
        switch (form->FormCode()) {
            case token::kAutomation:
                Expression(form->child2, 0);
                Byte(opcode::kAutomationObject);
                Byte(2);
                return 0;
            case token::kDoubleColonName: return 0;
            case token::kClassObject:
                context.CompileTypeUse(form->child2, form->child3, SpanOf(form->child2));
                return 0;
            case token::kQuotedClassObject: {
                const char16_t* name = form->child2 ? form->child2->GetText() : u"";
                EmitClassAllocation(context, name, nullptr, form->child3, SpanOf(form->child2));
                return 0;
            }
            case token::kArray: EmitArrayAllocation(context, form); return 0;
            default: return 0;
        }
    }

    int32_t Extraction(AstNode* node, bool three) {
        Expression(node->child2, 0);
        if (three) {
            Expression(node->child3, 0);
            if (node->child4 && (node->child4->child1 || node->child4->leaf)) Expression(node->child4, 0);
            else EmitU8(code, opcode::kEmptyValue);
            TwoByte(opcode::kExtractThree);
            return 0;
        }
        Expression(node->child3, kFirstElementOnly);
        TwoByte(opcode::kExtractTwo);
        return 0;
    }

    int32_t Dispatch(AstNode* node, uint32_t code, uint32_t mode) {
        if (const OperatorOpcode* row = FindOperatorOpcode(code)) return Operator(node, *row, mode);
        if (const NullTestOpcode* row = FindNullTestOpcode(code)) return NullTest(node, *row, mode);
        switch (code) {
            case token::kUnaryMinus:
                Expression(node->child2, 0);
                Byte(opcode::kUnaryMinus);
                return 0;
            case token::kUnaryPlus: return Expression(node->child2, 0), 0;
            case token::kAndThen:
            case token::kOrElse:
            case 463:
            case 464: return ShortCircuit(node, code, mode);
            case token::kInterval: return Interval(node);
            case token::kEqualInterval: return Interval(node->child3);
            case token::kIn: return In(node);
            case token::kInStrict: return StrictIn(node);
            case token::kSwitch: return Choice(node);
            case token::kQuestion: return Conditional(node, mode);
            case variant::kArrayPlusString:
                Expression(node->child2, kFirstElementOnly);
                Expression(node->child3, 0);
                TwoByte(opcode::kArrayPlusString);
                return 0;
            case token::kLeftBracket: return Extraction(node, true);
            case token::kRightBracket: return Extraction(node, false);
            case token::kStarArgument: return Byte(opcode::kDefaultArgument), 0;
            case token::kOperand: return Operand(node, mode);
            case token::kNew: return Allocation(node);
            default: return 0;
        }
    }

};

}  // namespace

int32_t EmitExpression(CodeGenContext& context, AstNode* node, uint32_t mode) {
    CodeBuffer* code = context.Services().code;
    if (!node || !code) return 0;
    if (const CXValue* constant = node->Constant()) {
        EmitConstant(context, *constant);
        return 0;
    }
    const uint32_t kind = node->child1 && !node->child1->child1 ? node->child1->LeafCode() : 0;
    if (!kind) return 0;
    TreeLevel level(context);
    if (level.PastStack()) {
        int32_t result = 0;
        RunForTree(context, node, [&] { result = EmitExpression(context, node, mode); });
        return result;
    }
    Emitter emitter{context, *code};
    return emitter.Dispatch(node, kind, mode);
}

int32_t CompileExpressionAs(CodeGenContext& context, AstNode* node, uint32_t mode, TypeDesc* type) {
    FoldResult folded;
    FoldConstantExpression(context, node, folded);
    if (type) type->Assign(folded.desc);
    return EmitExpression(context, node, mode);
}

int32_t CompileExpression(CodeGenContext& context, AstNode* node, TypeDesc* type) {
    return CompileExpressionAs(context, node, 0, type);
}

}  // namespace compiler
