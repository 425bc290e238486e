#include "compiler/statements/assignments.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/context/codegen_context.h"
#include "compiler/context/declaration_state.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/path_attachment.h"
#include "compiler/paths/path_code.h"
#include "compiler/paths/step_kinds.h"
#include "compiler/statements/statement_support.h"
#include "values/value_calc.h"

namespace compiler {

namespace {

constexpr uint32_t kNoResult = 610;
constexpr uint8_t kLocalToLocal = 0x9A;

struct CompoundForm {
    uint32_t token;
    bool extra;  // with the extra operand (child 4)
    uint32_t operation, operand;
};

struct IncrementForm {
    uint32_t token, operation, refused;
};

const IncrementForm kIncrementForms[] = {
    {280, 38, 507},
    {281, 39, 530},
};

// Types `++` and `--` take besides those the VM negates.
constexpr uint16_t kIncrementTypes[] = {50, 31, 24};

bool Incrementable(uint16_t type) {
    for (uint16_t accepted : kIncrementTypes)
        if (type == accepted) return true;
    return bValueTypeNegatable(type) != 0;
}

const CompoundForm kCompoundForms[] = {
    {273, false, 7, 0x1C},
    {278, false, 12, 0},
    {278, true, 7, 0x14},
    {279, false, 13, 0},
};

// The folded source's value into the target (null when it did not resolve,
// reported); `check` reports a source without a value.
void Store(CodeGenContext& context, AccessPath* target, AstNode* source, const FoldResult& folded, bool check) {
    if (folded.elementKind == step::kLocalVariable) {
        const int32_t from = PlainLocalIndex(AttachedPath(source->child2));
        const int32_t to = PlainLocalIndex(target);
        if (from >= 0 && to >= 0) {
            CodeBuffer& code = CodeOf(context);
            EmitU8(code, kLocalToLocal);
            EmitU16(code, static_cast<uint32_t>(from));
            EmitU16(code, static_cast<uint32_t>(to));
            return;
        }
    }
    EmitExpression(context, source, 0);
    if ((folded.desc.code & 0xFF) == 0 && folded.elementKind != element_kind::kNull) {
        if (check) ReportAt(context, kNoResult, source);
    } else if (target) {
        EmitPathStore(context, *target, false);
    }
}

// The source folded once, so that its reports come once.
void AssignTo(CodeGenContext& context, AccessPath* target, AstNode* source) {
    FoldResult folded;
    FoldConstantExpression(context, source, folded);
    Store(context, target, source, folded, true);
}

}  // namespace

AstNode* CompileAssignment(CodeGenContext& context, AstNode* statement, AstNode* next) {
    AstNode* source = statement->child3;
    if (!source) return next;
    AccessPath* target = ResolveTarget(context, statement->child2);
    AssignTo(context, target, source);
    if (target) target->Release();
    return next;
}

void AssignInitialValue(CodeGenContext& context, std::span<DeclaredVariable* const> variables, AstNode* value) {
    // One fold for every variable that shares the value: its reports come once.
    FoldResult folded;
    FoldConstantExpression(context, value, folded);
    bool check = true;
    for (DeclaredVariable* variable : variables) {
        auto* target = new AccessPath(true, false);
        target->AddStep(step::kLocalVariable, variable->entry.name.c_str(), variable);
        if (PathStep* step = target->Current()) step->argA = int32_t(variable->StorageWord());
        Store(context, target, value, folded, check);
        check = false;
        target->Release();
    }
}

AstNode* CompileCompoundAssignment(CodeGenContext& context, AstNode* statement, AstNode* next) {
    AstNode* extra = statement->FormCode() == 278 ? statement->child4 : nullptr;
    if (extra) CompileExpression(context, extra);
    if (statement->child3) CompileExpression(context, statement->child3);
    AccessPath* target = ResolveTarget(context, statement->child2);
    if (!target) return next;
    for (const CompoundForm& form : kCompoundForms) {
        if (form.token != statement->FormCode() || form.extra != (extra != nullptr)) continue;
        EmitPathUpdate(context, *target, form.operation, form.operand);
        break;
    }
    target->Release();
    return next;
}

AstNode* CompileIncrement(CodeGenContext& context, AstNode* statement, AstNode* next) {
    AccessPath* target = ResolveTarget(context, statement->child2);
    if (!target) return next;
    for (const IncrementForm& form : kIncrementForms) {
        if (form.token != statement->FormCode()) continue;
        if (Incrementable(target->GetStepType(target->current)))
            EmitPathUpdate(context, *target, form.operation, 0);
        else
            ReportAt(context, form.refused, statement->child2);
        break;
    }
    target->Release();
    return next;
}

}  // namespace compiler
