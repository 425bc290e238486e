// The statement handlers by head token.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class CodeGenContext;

// A handler compiles the statement; it answers the list node to go on with
// (normally `next`: an IF may take the statement after it).
using StatementHandler = AstNode* (*)(CodeGenContext& context, AstNode* statement, AstNode* next);

struct StatementRow {
    uint32_t token;
    const char* statement;
    StatementHandler handler;  // null: not built yet, reported as pending
};

extern const StatementRow kStatementRows[];
extern const uint32_t kStatementRowCount;

// The row of a head token, or null for a token that produces nothing.
const StatementRow* FindStatementRow(uint32_t token);

}  // namespace compiler
