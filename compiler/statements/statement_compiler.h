// The statement compiler: statement lists become byte code, each statement
// handed by its head token to one handler. Flow flags follow what the
// handlers compiled, for the unreachable-code note and the result checks.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;

// Always 1.
int32_t CompileStatementList(CodeGenContext& context, AstNode* list, uint32_t blockKind);
// The list node to continue with.
AstNode* CompileStatement(CodeGenContext& context, AstNode* listNode);

// The head token of a statement node (0 when the head is empty).
uint32_t HeadToken(const AstNode* statement);

}  // namespace compiler
