// POUR TOUT: the traversals of data files and queries, arrays, separated
// strings, positions in a string and the rows of a control. Each is a loop
// whose own operations are F4 and a sub-operation byte.
#pragma once

namespace compiler {

class AstNode;
class CodeGenContext;

AstNode* CompileForEach(CodeGenContext& context, AstNode* statement, AstNode* next);

}  // namespace compiler
