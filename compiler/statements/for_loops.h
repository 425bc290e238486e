// POUR: the optimised form (59 and its kind bytes), the plain form on a
// local counter (07 1F, 07 20, 07 21) and the general form (28, 29, 0C with
// the fused end tests D0 and CE).
#pragma once

namespace compiler {

class AstNode;
class CodeGenContext;

AstNode* CompileFor(CodeGenContext& context, AstNode* statement, AstNode* next);

}  // namespace compiler
