// QUAND EXCEPTION in its three forms (DANS ... FAIRE with or without the
// code that follows, and the procedure-level handler) and EXCEPTION, which
// raises the exception again from inside a handler.
#pragma once

namespace compiler {

class AstNode;
class CodeGenContext;

AstNode* CompileWhenException(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileRaise(CodeGenContext& context, AstNode* statement, AstNode* next);

}  // namespace compiler
