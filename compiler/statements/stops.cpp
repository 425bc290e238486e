#include "compiler/statements/stops.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/code_jumps.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/front/ast_node.h"
#include "compiler/statements/statement_support.h"

namespace compiler {

namespace {

constexpr uint8_t kStopPrefix = 0xF0;
constexpr uint8_t kStop = 0x00;
constexpr uint8_t kStopIf = 0x01;
constexpr uint8_t kStopIfEnd = 0x02;

}  // namespace

AstNode* CompileStop(CodeGenContext& context, AstNode*, AstNode* next) {
    EmitU8(CodeOf(context), kStopPrefix);
    EmitU8(CodeOf(context), kStop);
    return next;
}

AstNode* CompileConditionalStop(CodeGenContext& context, AstNode* statement, AstNode* next) {
    CodeBuffer& code = CodeOf(context);
    EmitU8(code, kStopPrefix);
    EmitU8(code, kStopIf);
    PatchList past;
    AddForwardJumpUnchecked(code, past);
    TypeDesc type;
    if (statement->child2) CompileExpression(context, statement->child2, &type);
    if (CheckCondition(context, type.code, statement->child2)) {
        EmitU8(code, kStopPrefix);
        EmitU8(code, kStopIfEnd);
    }
    ResolveForwardJumps(code, past);
    return next;
}

}  // namespace compiler
