// Call statements (406): the operand resolved and read as a call, its
// result left unread.
#pragma once

namespace compiler {

class AstNode;
class CodeGenContext;

AstNode* CompileCallStatement(CodeGenContext& context, AstNode* statement, AstNode* next);

}  // namespace compiler
