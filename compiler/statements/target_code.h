// Target-conditional code (#SI CIBLE ... #SINONSI ... #FIN): each block is
// compiled for its target and skipped at run time on the others.
#pragma once

namespace compiler {

class AstNode;
class CodeGenContext;

AstNode* CompileTargetCode(CodeGenContext& context, AstNode* statement, AstNode* next);

}  // namespace compiler
