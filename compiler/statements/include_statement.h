// EXTERNE "file": the file's statements compile in place, with their own
// positions; their reports carry the including statement.
#pragma once

namespace compiler {

class AstNode;
class CodeGenContext;

AstNode* CompileInclude(CodeGenContext& context, AstNode* statement, AstNode* next);

}  // namespace compiler
