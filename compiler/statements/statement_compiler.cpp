#include "compiler/statements/statement_compiler.h"

#include "compiler/codegen/error_reporter.h"
#include "compiler/context/codegen_context.h"
#include "compiler/front/ast_node.h"
#include "compiler/statements/block_kinds.h"
#include "compiler/statements/statement_dispatch.h"

namespace compiler {

namespace {

constexpr uint32_t kUnreachableCode = 837;

// Heads after which code is reachable again.
bool IsEntryPoint(uint32_t token) {
    switch (token) {
        case 400:  // label
        case 318:  // FIN:
        case 487:  // CAS ERREUR:
        case 488:  // CAS EXCEPTION:
        case 481: return true;
        default: return false;
    }
}

const AstLeaf* HeadLeaf(const AstNode* statement) {
    const AstNode* head = statement ? statement->child1 : nullptr;
    return head ? head->GetLeafRaw() : nullptr;
}

void CheckReachable(CodeGenContext& context, uint32_t token, const AstLeaf& head) {
    StatementState& state = context.statements;
    if (!state.forceUnreachable && !(state.terminated && state.unreachableCheck && !IsEntryPoint(token))) return;
    if (ErrorReporter* reporter = context.Services().reporter)
        reporter->ReportCompileError(kUnreachableCode, kLinesOnly, &head.span);
    state.unreachableCheck = false;
    state.forceUnreachable = false;
}

}  // namespace

uint32_t HeadToken(const AstNode* statement) {
    const AstLeaf* leaf = HeadLeaf(statement);
    return leaf ? leaf->span.code : 0;
}

int32_t CompileStatementList(CodeGenContext& context, AstNode* list, uint32_t blockKind) {
    StatementState& state = context.statements;
    const bool savedCheck = state.unreachableCheck;
    state.terminated = false;
    state.unreachableCheck = true;
    state.valueSet = false;
    PushBlockKind(context, blockKind);
    // Iterative, so that a long list keeps one frame.
    for (AstNode* node = list; node && node->child1;) node = CompileStatement(context, node);
    PopBlockKind(context);
    state.branchTerminated = state.branchTerminated && state.terminated;
    state.unreachableCheck = savedCheck;
    state.branchValueSet = state.branchValueSet && state.valueSet;
    return 1;
}

AstNode* CompileStatement(CodeGenContext& context, AstNode* listNode) {
    AstNode* next = listNode->child2;
    AstNode* statement = listNode->child1;
    const AstLeaf* head = HeadLeaf(statement);
    if (!head) return next;
    context.NoteSourceLine(head->span);
    context.currentLine = uint32_t(head->span.line);
    const uint32_t token = head->span.code;
    CheckReachable(context, token, *head);
    const StatementRow* row = FindStatementRow(token);
    if (!row) return next;
    if (!row->handler) {
        if (ErrorReporter* reporter = context.Services().reporter) reporter->ReportPending();
        return next;
    }
    return row->handler(context, statement, next);
}

}  // namespace compiler
