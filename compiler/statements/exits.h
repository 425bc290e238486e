// The procedure exits: RETOUR, RENVOYER and the result assignment, the end
// code (FIN:) that turns earlier returns into jumps to it, and the labels
// that open the error-handler and exception-handler code.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;

AstNode* CompileResultAssignment(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileReturnValue(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileReturn(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileEndCodeLabel(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileErrorHandlerLabel(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileExceptionHandlerLabel(CodeGenContext& context, AstNode* statement, AstNode* next);

// Closes the open handler code, then returns: directly after FIN:, else in a
// form that FIN: rewrites into a jump to the end code.
void EmitReturn(CodeGenContext& context, bool withValue);
void CloseOpenHandlers(CodeGenContext& context);
// Aims the returns written so far at the current offset, the end code.
void ResolvePendingReturns(CodeGenContext& context);

// What the procedure writer reads once the body is compiled.
struct ProcedureEnd {
    bool returnsValue = false;     // return modes 2 and 3
    bool valueOnEveryPath = true;  // a value assignment reached the end of every path
};
// Applies the end-code rule to the body's flags: a body with FIN: whose
// value was set when FIN: came counts as setting it.
ProcedureEnd EndOfProcedure(CodeGenContext& context);

}  // namespace compiler
