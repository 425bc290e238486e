#include "compiler/statements/call_statement.h"

#include "compiler/calls/call_emission.h"
#include "compiler/front/ast_node.h"
#include "compiler/paths/access_path.h"
#include "compiler/paths/path_code.h"
#include "compiler/resolve/resolve_identifier.h"

namespace compiler {
namespace {

// A call statement reads its operand as a reference and leaves a control unread.
constexpr uint32_t kCallStatementFlags = path_flag::kReference | path_flag::kControlUnread;
constexpr int32_t kMemberByName = 51;

}  // namespace

AstNode* CompileCallStatement(CodeGenContext& context, AstNode* statement, AstNode* next) {
    const AstNode* operand = statement->child2;
    if (!operand) return next;
    AccessPath* path = ResolveIdentifier(context, operand, ResolveOptions{});
    if (!path) return next;
    path->current = int32_t(path->steps.size()) - 1;
    // A member named without parentheses is no call.
    if (const PathStep* last = path->Current(); last && last->kind == kMemberByName) {
        ReportMissingParentheses(context, *path);
    } else {
        EmitMemberAccess(context, *path, kCallStatementFlags);
    }
    path->Release();
    return next;
}

}  // namespace compiler
