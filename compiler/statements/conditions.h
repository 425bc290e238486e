// SI with its ALORS part, SINON and SINON SI chains, and the SINON that a
// one-line SI takes from the statement after it.
#pragma once

namespace compiler {

class AstNode;
class CodeGenContext;

// The dispatcher's handler: the IF's flow rule around CompileIf.
AstNode* CompileIfStatement(CodeGenContext& context, AstNode* statement, AstNode* next);
// True when every path has an ELSE; `next` moves past an ELSE taken from the following statement.
bool CompileIf(CodeGenContext& context, AstNode* node, AstNode*& next);

}  // namespace compiler
