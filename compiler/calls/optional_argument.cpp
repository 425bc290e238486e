#include "compiler/calls/optional_argument.h"

#include "compiler/codegen/code_buffer.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/front/ast_node.h"

namespace compiler {

int32_t EmitOptionalArgument(CodeGenContext& context, const AstNode* options) {
    AstNode* argument = options ? options->child2 : nullptr;
    if (argument) return EmitExpression(context, argument, 0), 1;
    CodeBuffer* code = context.Services().code;
    return code && EmitU8(*code, opcode::kEmptyValue) ? 1 : 0;
}

}  // namespace compiler
