// The declaration-section keywords GLOBAL, LOCAL, PUBLIC and PRIVÉ: they set
// the scope and the attribute word that the following declarations read.
#pragma once

namespace compiler {

class AstNode;
class CodeGenContext;

AstNode* CompileGlobalSection(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileLocalSection(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompilePublicSection(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompilePrivateSection(CodeGenContext& context, AstNode* statement, AstNode* next);

}  // namespace compiler
