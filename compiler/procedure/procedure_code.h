// The code of the two statement layouts of a code block: a procedure (its
// header's parameters, then its statements) and a single statement; then
// the tables the block writer takes from the compile context.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;
struct CodeBlockContent;

// The tree of a dynamic compile: {header, constructor calls, statements,
// leading lines}; the content receives the procedure-end flags.
void CompileProcedureCode(CodeGenContext& context, AstNode* unit, uint32_t firstCode, CodeBlockContent& content);
// The tree of an external-language compile: a list of one statement.
void CompileSingleStatementCode(CodeGenContext& context, AstNode* unit, uint32_t firstCode);

// Variables, parameters, counters, option bits, line, element and call
// tables; false when a call reference could not be made (the compile fails).
bool CollectBlockTables(CodeGenContext& context, CodeBlockContent& content);

}  // namespace compiler
