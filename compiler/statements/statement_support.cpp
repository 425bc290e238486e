#include "compiler/statements/statement_support.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/code_jumps.h"
#include "compiler/context/codegen_context.h"
#include "compiler/context/declaration_state.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/token_codes.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/step_kinds.h"
#include "compiler/resolve/resolve_identifier.h"
#include "compiler/types/type_codes.h"
#include "values/value_calc.h"

namespace compiler {

namespace {

constexpr uint32_t kNotBoolean = 523;
constexpr uint8_t kJumpIfFalseBoolean = 0x9C;
constexpr uint8_t kJumpIfFalse = 0x15;

}  // namespace

CodeBuffer& CodeOf(CodeGenContext& context) { return *context.Services().code; }

void NoteClosingLine(CodeGenContext& context, const AstNode* closing) {
    if (const AstLeaf* leaf = closing ? closing->GetLeafRaw() : nullptr) context.NoteSourceLine(leaf->span);
}

BranchAccumulators::BranchAccumulators(CodeGenContext& context)
    : context_(context),
      terminated_(context.statements.branchTerminated),
      valueSet_(context.statements.branchValueSet) {
    context.statements.branchTerminated = true;
    context.statements.branchValueSet = true;
}

BranchAccumulators::~BranchAccumulators() {
    context_.statements.branchTerminated = terminated_;
    context_.statements.branchValueSet = valueSet_;
}

AccessPath* ResolveTarget(CodeGenContext& context, const AstNode* target) {
    if (!target) return nullptr;
    // An access path is itself of the path form; an operand wraps one.
    const AstNode* inner = target->child2;
    const AstNode* identifier = inner && inner->FormCode() == token::kPath ? inner : target;
    ResolveOptions options;
    options.write = true;
    return ResolveIdentifier(context, identifier, options);
}

bool IsPlainLocal(const AccessPath& path) {
    const PathStep* step = path.Step(path.current);
    if (!step || step->kind != step::kLocalVariable || path.current != 0 || path.steps.size() != 1) return false;
    const auto* variable = dynamic_cast<const DeclaredVariable*>(static_cast<const StepElement*>(step->object));
    return !variable || !variable->global;
}

int32_t PlainLocalIndex(const AccessPath* path) { return path && IsPlainLocal(*path) ? path->Step(0)->argA : -1; }

bool CheckCondition(CodeGenContext& context, uint16_t type, const AstNode* at) {
    const uint16_t code = type::WithoutMarker(type);
    if (bValueTypeIsBoolean(code) || code == type::kDynamic || code == type::kVariant) return true;
    ReportAt(context, kNotBoolean, at);
    return false;
}

void EmitJumpIfFalse(CodeGenContext& context, AstNode* condition, uint32_t mode, PatchList* exits) {
    FoldResult folded;
    FoldConstantExpression(context, condition, folded);
    CheckCondition(context, folded.type, condition);
    const uint16_t code = type::WithoutMarker(folded.type);
    if (!EmitExpression(context, condition, mode))
        EmitU8(CodeOf(context), code == type::kBoolean || code == type::kInteger ? kJumpIfFalseBoolean : kJumpIfFalse);
    AddForwardJump(CodeOf(context), exits);
}

}  // namespace compiler
