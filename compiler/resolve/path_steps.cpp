#include "compiler/resolve/path_steps.h"

#include "compiler/codegen/error_reporter.h"
#include "compiler/codegen/error_table.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"
#include "compiler/front/token_codes.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/candidate_list.h"
#include "compiler/resolve/name_lookup.h"

namespace compiler {
namespace {

bool IsStepOperator(uint32_t code) {
    switch (code) {
        case token::kDot:
        case token::kDoubleDot:
        case token::kLeftParen:
        case token::kLeftBracket:
        case token::kDoubleLeftBracket:
        case token::kShiftRight:
        case token::kScopeStep: return true;
        default: return false;
    }
}

void ExternalNamesBecomeDeclarations(CandidateList& list) {
    for (uint32_t i = 0; i < list.Count(); ++i) {
        AccessPath* path = list.At(i);
        const PathStep* step = path->Current();
        if (step && step->kind == lookup_kind::kExternalName) path->SetCurrentKind(lookup_kind::kExternalDeclaration);
    }
}

}  // namespace

void ResolveSteps(CodeGenContext& context, CandidateList& list, const AstNode* steps) {
    for (const AstNode* step = steps; step && step->child1; step = step->child3) {
        const uint32_t op = step->FormCode();
        if (!IsStepOperator(op)) return;
        if (op == uint32_t(token::kLeftParen) && context.Ask(ContextQuestion::CallsResolvedAtRunTime)) return;
        if (op != uint32_t(token::kLeftParen)) ExternalNamesBecomeDeclarations(list);
        // Pending: the step resolvers of every operator.
        if (ErrorReporter* reporter = context.Services().reporter)
            list.SetError(reporter->BuildErrorObject(error::kSyntaxUnavailable, nullptr, kNoPosition, nullptr,
                                                     frame::MessageInserts()));
        return;
    }
}

}  // namespace compiler
