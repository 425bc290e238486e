#include "compiler/statements/for_counter.h"

#include "abi/program_element.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/context/symbol_finders.h"
#include "compiler/fold/constant_folding.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/path_attachment.h"
#include "compiler/paths/step_kinds.h"
#include "compiler/resolve/name_lookup.h"
#include "compiler/resolve/resolve_identifier.h"
#include "compiler/statements/statement_support.h"
#include "compiler/types/type_codes.h"

namespace compiler {

namespace {

constexpr uint32_t kCounterOfAnotherLoop = 62;
constexpr uint32_t kCounterRefused = 67;
constexpr uint32_t kEndRefused = 68;
constexpr uint32_t kStepRefused = 69;
constexpr uint32_t kStrictTo = 506;
constexpr uint32_t kStrictStep = 507;
constexpr uint8_t kIntegerStep = 0x70;
constexpr uint8_t kRealStep = 0x77;
// The declaration attribute that keeps a local out of the optimised bounds
// (above the local index in the attribute word).
constexpr uint32_t kBoundRefusedAttribute = 0x2;

const AccessPath* OperandPath(const AstNode* operand) { return operand ? AttachedPath(operand->child2) : nullptr; }

bool IsLocalOperand(const AstNode* operand) {
    const AccessPath* path = OperandPath(operand);
    return path && IsPlainLocal(*path);
}

bool HasBoundAttribute(const AstNode* operand) {
    const AccessPath* path = OperandPath(operand);
    return path && ((path->GetStepAttributes(path->current) >> 16) & kBoundRefusedAttribute);
}

bool IsLocalOfType(const FoldResult& folded, const AstNode* operand, uint16_t type) {
    return folded.elementKind == step::kLocalVariable && IsLocalOperand(operand) &&
           type::WithoutMarker(folded.type) == type && !HasBoundAttribute(operand);
}

// The counter's name when it is written as a plain name.
std::u16string PlainName(const AstNode* identifier) {
    const AstNode* name = identifier ? identifier->child2 : nullptr;
    if (!name || !name->child2 || Present(identifier->child3) || Present(name->child3)) return std::u16string();
    return name->child2->GetText();
}

// An undeclared name resolves to a late-bound external declaration.
bool Unknown(CodeGenContext& context, const AccessPath* path, const std::u16string& name) {
    if (!path) return true;
    return path->steps.size() == 1 && path->Step(0)->kind == lookup_kind::kExternalDeclaration &&
           !FindVisibleSymbol(context, name.c_str(), true);
}

bool DeclareCounter(CodeGenContext& context, const std::u16string& name, uint32_t forLine, uint32_t closingLine) {
    DeclaredName entry;
    entry.kind = symbol_kind::kLocalCounter;
    // The loop depth at its FOR: reads and bounds count their distance from it.
    entry.slot = uint32_t(context.statements.loopDepth);
    entry.firstLine = forLine;
    entry.lastLine = closingLine;
    entry.target = context.currentTarget;
    if (!context.Declared().Declare(name.c_str(), entry)) return false;
    context.ForgetLookups();
    return true;
}

AccessPath* ResolveCounterPath(CodeGenContext& context, const AstNode* identifier, cabi::IProgramElement** held) {
    ResolveOptions options;
    options.write = true;
    options.errorOut = held;
    return ResolveIdentifier(context, identifier, options);
}

void Drop(cabi::IProgramElement*& error) {
    if (error) error->Release();
    error = nullptr;
}

}  // namespace

ForBounds ReadForBounds(AstNode* bounds) {
    ForBounds out;
    if (!bounds) return out;
    out.start = bounds->child1;
    out.end = bounds->child2;
    out.step = Present(bounds->child3);
    if (const AstNode* keywords = bounds->child4) {
        out.strictTo = keywords->child1 && keywords->child1->LeafCode() == kStrictTo;
        out.strictStep = keywords->child2 && keywords->child2->LeafCode() == kStrictStep;
    }
    return out;
}

namespace {

AccessPath* ResolveCounter(CodeGenContext& context, const AstNode* identifier, const AstNode* counterPart,
                           uint32_t forLine, uint32_t closingLine) {
    const std::u16string name = PlainName(identifier);
    cabi::IProgramElement* held = nullptr;
    AccessPath* path = ResolveCounterPath(context, identifier, &held);
    if (path && path->Current() && path->Current()->kind == symbol_kind::kLocalCounter &&
        FindSymbolOfKind(context, name.c_str(), symbol_kind::kLocalCounter)) {
        ReportAt(context, kCounterOfAnotherLoop, counterPart);
        path->Release();
        Drop(held);
        return nullptr;
    }
    const bool outOfScope = path && path->Current() && path->Current()->kind == symbol_kind::kLocalCounter;
    if (!outOfScope && !Unknown(context, path, name)) {
        Drop(held);
        return path;
    }
    if (path) path->Release();
    if (name.empty() || !DeclareCounter(context, name, forLine, closingLine)) {
        if (ErrorReporter* reporter = context.Services().reporter) reporter->ReportErrorObjectWithRequest(held);
        Drop(held);
        return nullptr;
    }
    Drop(held);
    return ResolveCounterPath(context, identifier, nullptr);
}

}  // namespace

AccessPath* ResolveForCounter(CodeGenContext& context, AstNode* counterPart, uint32_t forLine, uint32_t closingLine) {
    return ResolveCounter(context, counterPart->child2, counterPart, forLine, closingLine);
}

AccessPath* ResolveCounterName(CodeGenContext& context, AstNode* identifier, uint32_t forLine, uint32_t closingLine) {
    return ResolveCounter(context, identifier, identifier, forLine, closingLine);
}

uint32_t ChooseForCounter(const AccessPath& counter, ForLoopRecord& record) {
    const PathStep* step = counter.Step(counter.current);
    if (!step) return for_refusal::kCounter;
    const uint16_t type = type::WithoutMarker(counter.GetStepType(counter.current));
    if (step->kind == symbol_kind::kLocalCounter) {
        record = {for_kind::kLocalCounter, 0, 0, type::kInteger, 11, kIntegerStep, -1, step->name};
        return for_refusal::kNone;
    }
    if (!IsPlainLocal(counter)) return for_refusal::kCounter;
    if (type == type::kInteger) {
        record = {for_kind::kIntegerVariable, 0, 0, type, 11, kIntegerStep, step->argA, {}};
    } else if (type == type::kReal) {
        record = {for_kind::kRealVariable, 0, 0, type, 12, kRealStep, step->argA, {}};
    } else {
        return for_refusal::kCounterType;
    }
    return for_refusal::kNone;
}

uint32_t ChooseForBoundKinds(ForLoopRecord& record, const ForBounds& bounds, const FoldResult& end,
                             const FoldResult& step) {
    const bool integerCounter = record.counterType == type::kInteger;
    uint32_t result = for_refusal::kNone;
    if (!bounds.step || step.constant || bounds.strictStep)
        record.stepKind = for_kind::kComputedOnce;
    else if (IsLocalOfType(step, bounds.step, record.counterType))
        record.stepKind = for_kind::kReadEachStep;
    else if (step.elementKind == symbol_kind::kLocalCounter && integerCounter)
        record.stepKind = for_kind::kEnclosingCounter;
    else
        result = for_refusal::kStep;
    if (end.constant || bounds.strictTo)
        record.endKind = for_kind::kComputedOnce;
    else if (end.elementKind == symbol_kind::kLocalCounter && integerCounter)
        record.endKind = for_kind::kEnclosingCounter;
    else if (IsLocalOfType(end, bounds.end, record.counterType))
        record.endKind = for_kind::kReadEachStep;
    else
        return for_refusal::kEnd;
    return result;
}

void ReportForSyntaxConflict(CodeGenContext& context, AstNode* counterPart, const ForBounds& bounds,
                             uint32_t reason) {
    if (!bounds.strictTo && !bounds.strictStep) return;
    switch (reason) {
        case for_refusal::kEnd: ReportAt(context, kEndRefused, bounds.end); return;
        case for_refusal::kStep: ReportAt(context, kStepRefused, bounds.step); return;
        default: ReportAt(context, kCounterRefused, counterPart); return;
    }
}

int32_t CounterDepth(const AstNode* operand) {
    const AccessPath* path = OperandPath(operand);
    const PathStep* step = path ? path->Step(path->current) : nullptr;
    return step && step->kind == symbol_kind::kLocalCounter ? step->argA : -1;
}


}  // namespace compiler
