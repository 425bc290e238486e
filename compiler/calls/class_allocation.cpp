#include "compiler/calls/class_allocation.h"

#include "compiler/calls/argument_list.h"
#include "compiler/calls/constructor_call.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/context/codegen_context.h"
#include "compiler/emit/constant_emitters.h"
#include "compiler/fold/argument_lists.h"
#include "compiler/symbols/symbol_table.h"

namespace compiler {
namespace {

constexpr uint8_t kAllocate = 225;
constexpr uint16_t kObjectType = 37;

}  // namespace

void EmitClassAllocation(CodeGenContext& context, const char16_t* className, const SymbolTable* scope,
                         AstNode* arguments, const SourceSpan* position) {
    if (scope && scope->constructor) {
        if (!EmitConstructorCall(context, *scope->constructor, className, arguments, position)) return;
    } else {
        FoldCallArguments(context, arguments);
        EmitOp11Access(context, arguments);
    }
    CodeBuffer* code = context.Services().code;
    if (!code) return;
    EmitU8(*code, kAllocate);
    EmitU16(*code, kObjectType);
    EmitNameReference(context, className);
}

}  // namespace compiler
