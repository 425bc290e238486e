// STOP (F0 00) and STOP SI, whose jump passes the F0 02 after its condition.
#pragma once

namespace compiler {

class AstNode;
class CodeGenContext;

AstNode* CompileStop(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileConditionalStop(CodeGenContext& context, AstNode* statement, AstNode* next);

}  // namespace compiler
