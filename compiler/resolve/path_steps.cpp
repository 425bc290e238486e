/*
 * Walks the chain of operators after a leading name and applies each one to all the candidates in
 * the list. A table maps the operator's token to a resolver, to the report for the case where no
 * candidate is left, and to the place of its position in the tree. The list carries the state from
 * step to step: a resolver runs between BeginStep and EndStep, and the candidates left afterwards
 * are the input of the next operator. The walk goes on while candidates or a resolver's own report
 * exist, and ends early with a report on the list otherwise.
 */
#include "compiler/resolve/path_steps.h"

#include <string>

#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/token_codes.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/resolve/call_step.h"
#include "compiler/resolve/dot_step.h"
#include "compiler/resolve/index_step.h"
#include "compiler/resolve/name_lookup.h"
#include "compiler/resolve/property_step.h"
#include "compiler/resolve/scope_step.h"
#include "compiler/resolve/shift_step.h"
#include "compiler/resolve/substring_step.h"

namespace compiler {
namespace {

using StepResolver = void (*)(CodeGenContext&, CandidateList&, const AstNode*);

// Where the tree keeps an operator's position: on the step node itself
// (".", "..", ">>"), on its operator token (brackets and calls), or on
// the ":" or "::" name that heads the step.
enum class OperatorAt { Step, Token, ColonName };

// The operators of the steps, their resolvers, the report when no
// candidate survives and where that report stands.
struct StepOperator {
    int32_t token;
    StepResolver resolve;
    uint32_t failure;
    OperatorAt at;
};

constexpr uint32_t kUnknownProcedure = 801;
constexpr uint32_t kEmptyIndex = 512;
constexpr uint32_t kEmptySubstring = 517;
// Takes the place of the table's 508 when the failed scope step is a global one.
constexpr uint32_t kGlobalScopeRefused = 509;

// True for a missing group as well as for a group node with neither children nor a leaf, so both
// shapes of empty brackets get the same report.
bool EmptyGroup(const AstNode* step) {
    const AstNode* group = step->child2;
    return !group || (!group->child1 && !group->child2 && !group->GetLeafRaw());
}

const StepOperator kStepOperators[] = {
    {token::kDot, ResolveDotStep, 504, OperatorAt::Step},
    {token::kDoubleDot, ResolvePropertyStep, 505, OperatorAt::Step},
    {token::kLeftParen, ResolveCallStep, kUnknownProcedure, OperatorAt::Token},
    {token::kLeftBracket, ResolveIndexStep, 511, OperatorAt::Token},
    {token::kDoubleLeftBracket, ResolveSubstringStep, 513, OperatorAt::Token},
    {token::kShiftRight, ResolveShiftStep, 506, OperatorAt::Step},
    {token::kScopeStep, ResolveScopeStep, 508, OperatorAt::ColonName},
};

// The operator's position in `out`; null when the tree has none. A ":" or
// "::" name starts after its colons, which are the operator.
const SourceSpan* OperatorSpan(const StepOperator& op, const AstNode* step, SourceSpan& out) {
    // A step keeps its operator token in child1 and its operand in child2, so the row's `at`
    // decides which node is asked for its leaf.
    const AstNode* holder = op.at == OperatorAt::Step ? step : op.at == OperatorAt::Token ? step->child1 : step->child2;
    const AstLeaf* leaf = holder ? holder->GetLeafRaw() : nullptr;
    if (!leaf) return nullptr;
    const SourceSpan& at = leaf->span;
    if (op.at != OperatorAt::ColonName) return &at;
    const uint16_t colons = IsGlobalScopeStep(step) ? 2 : 1;
    // Columns are unsigned, so subtracting the colons from a smaller column would wrap round; the
    // name's own position is used instead.
    if (at.column < colons) return &at;
    // A "::" name at column 10 gives columns 8 to 9, a ":" name at column 10 gives 9 to 9. The
    // result points to the caller's `out`, which must outlive its use.
    out.Set(at.line, uint16_t(at.column - colons), at.line, uint16_t(at.column - 1));
    return &out;
}

// Null for a token outside the table, which ends the walk in ResolveSteps without a report.
const StepOperator* FindOperator(uint32_t code) {
    for (const StepOperator& row : kStepOperators)
        if (uint32_t(row.token) == code) return &row;
    return nullptr;
}

// Turns current steps of kind 81 into kind 112. It runs before every operator except a call, so
// the call resolver still sees the external name under its own kind.
void ExternalNamesBecomeDeclarations(CandidateList& list) {
    for (uint32_t i = 0; i < list.Count(); ++i) {
        AccessPath* path = list.At(i);
        const PathStep* step = path->Current();
        if (step && step->kind == lookup_kind::kExternalName) path->SetCurrentKind(lookup_kind::kExternalDeclaration);
    }
}

// The called step of a failed call: its name and position.
struct CalledStep {
    std::u16string name;
    SourceSpan span;
};

// Copies name and position out of the first candidate, because a failed call leaves no candidate
// to read them from. With no first path or step, `called` stays as it was constructed.
void NoteCalledStep(const CandidateList& list, CalledStep& called) {
    const AccessPath* first = list.FirstPath();
    const PathStep* step = first ? first->Step(first->current) : nullptr;
    if (!step) return;
    called.name = step->name;
    called.span.Set(uint16_t(step->line), uint16_t(step->column), uint16_t(step->endLine), uint16_t(step->endColumn));
}

}  // namespace

void ResolveSteps(CodeGenContext& context, CandidateList& list, const AstNode* steps) {
    ErrorReporter* reporter = context.Services().reporter;
    // The steps are linked through child3; a node without child1 has no operator and ends the
    // chain.
    for (const AstNode* step = steps; step && step->child1; step = step->child3) {
        const StepOperator* op = FindOperator(step->FormCode());
        if (!op) return;
        const bool call = op->token == token::kLeftParen;
        // The candidates stay as the previous steps left them, and this call and all steps after
        // it are not applied.
        if (call && context.Ask(ContextQuestion::CallsResolvedAtRunTime)) return;
        if (!call) ExternalNamesBecomeDeclarations(list);
        const bool brackets = op->token == token::kLeftBracket || op->token == token::kDoubleLeftBracket;
        // Tested before BeginStep, so the resolver never runs on an empty group and the candidates
        // are left untouched beside the report.
        if (brackets && EmptyGroup(step)) {
            const uint32_t empty = op->token == token::kLeftBracket ? kEmptyIndex : kEmptySubstring;
            SourceSpan at;
            if (reporter)
                list.SetError(reporter->BuildErrorObject(empty, nullptr, kLinesAndColumns, OperatorSpan(*op, step, at),
                                                         frame::MessageInserts()));
            return;
        }
        CalledStep called;
        if (call) NoteCalledStep(list, called);
        list.BeginStep();
        op->resolve(context, list, step);
        list.EndStep();
        if (list.Count() > 0) {
            // One survivor is enough: if one of two candidates was refused with a report and the
            // other accepted, that report is dropped here.
            list.SetError(nullptr);
            continue;
        }
        // A resolver that has already said why it failed keeps its more exact report; the table's
        // general one is only for a silent failure.
        if (list.Error()) continue;
        if (!reporter) return;
        SourceSpan operatorAt;
        // A failed call is reported at the called name, which is also inserted in the message; the
        // other operators are reported at their own position, without an insert.
        const SourceSpan* at = call ? &called.span : OperatorSpan(*op, step, operatorAt);
        const bool global = op->token == token::kScopeStep && IsGlobalScopeStep(step);
        const uint32_t failure = global ? kGlobalScopeRefused : op->failure;
        list.SetError(reporter->BuildErrorObject(failure, nullptr, kLinesAndColumns, at,
                                                 call ? frame::MessageInserts(called.name.c_str())
                                                      : frame::MessageInserts()));
        return;
    }
}

}  // namespace compiler
