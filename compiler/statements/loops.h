// The loops: BOUCLE in its endless, counted and exit-condition forms,
// TANTQUE, and the loop exits SORTIR and CONTINUER by the innermost loop.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;

AstNode* CompileLoop(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileWhile(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileBreak(CodeGenContext& context, AstNode* statement, AstNode* next);
AstNode* CompileContinue(CodeGenContext& context, AstNode* statement, AstNode* next);

// How SORTIR and CONTINUER leave or restart a loop of one block kind.
struct LoopExitRow {
    uint32_t kind;
    uint8_t breakOpcode;
    uint8_t continuePrefix;     // 0: none
    uint8_t continueOperation;  // the byte after the prefix, or the jump opcode
    enum class Continue : uint8_t { BackToStart, ForwardToCondition, BackThenExit } form;
};

extern const LoopExitRow kLoopExitRows[];
// The row of the innermost open loop, skipping the other blocks; null outside loops.
const LoopExitRow* InnermostLoop(const CodeGenContext& context);

}  // namespace compiler
