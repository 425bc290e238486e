// Statements over references: the exchange of two references (F9) and
// `libérer`, which frees a dynamic element (3F).
#pragma once

namespace compiler {

class AstNode;
class CodeGenContext;

AstNode* CompileReferencePair(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileRelease(CodeGenContext& context, AstNode* statement, AstNode* next);

}  // namespace compiler
