// Labels and GOTO: a label records where it stands among the loops; a GOTO
// waits for the end of the body, when ResolveGotos aims it at its label and
// counts the loops it leaves.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;
struct LoopPlace;

AstNode* CompileLabel(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileGoto(CodeGenContext& context, AstNode* statement, AstNode* next);

// After the body: each GOTO becomes 78 or 79 with its operands, or reports 11 or 42.
void ResolveGotos(CodeGenContext& context);

// The label's loop path is a prefix of the GOTO's (an empty one always is).
bool LoopPathCovers(const LoopPlace& label, const LoopPlace& jump);

}  // namespace compiler
