/*
 * Compiles a syntax tree into the code block of the compile buffers by handing WriteCodeBlock one
 * callback that emits the code and one that reports errors.
 */
#include "compiler/service/code_compile.h"

#include "compiler/codegen/code_block.h"
#include "compiler/codegen/compile_buffers.h"
#include "compiler/codegen/error_reporter.h"
#include "compiler/context/dynamic_compile_context.h"
#include "compiler/procedure/procedure_code.h"

namespace compiler {

int32_t CompileCode(DynamicCompileContext& context, CompileBuffers& buffers, AstNode* root,
                    const BlockRequest& request, ErrorReporter* reporter) {
    CodeBlockContent& content = context.BlockContent();
    const bool procedure = context.Mode() == int32_t(CompileMode::DynamicCode);
    // Any mode but DynamicCode is treated as ExternalLanguage. Mode and request must be set before
    // WriteCodeBlock runs, since the emitter chooses the layout by the mode.
    content.mode = procedure ? CompileMode::DynamicCode : CompileMode::ExternalLanguage;
    content.request = request;
    // Two words of capture: the emitter is held without a block of its own.
    const CodeEmitter emit = [&context, root](CompileBuffers&, CodeBlockContent& out, uint32_t firstCode) {
        if (out.mode == CompileMode::DynamicCode) CompileProcedureCode(context, root, firstCode, out);
        else CompileSingleStatementCode(context, root, firstCode);
        // The tables are collected after the code is compiled, and their success is the emitter's
        // result.
        return CollectBlockTables(context, out) ? 1 : 0;
    };
    const BlockReporter report = [reporter](uint32_t code) {
        // The reporter may be null; errors then go unreported.
        if (reporter) reporter->ReportCompileError(code, kNoPosition, nullptr);
    };
    return WriteCodeBlock(buffers, content, emit, report);
}

}  // namespace compiler
