#include "compiler/service/watch_compile.h"

#include "compiler/codegen/code_block.h"
#include "compiler/codegen/compile_buffers.h"
#include "compiler/context/dynamic_compile_context.h"
#include "compiler/emit/expression_emitter.h"
#include "compiler/front/ast_node.h"

namespace compiler {
namespace {

constexpr uint32_t kFirstWatchForm = 1;
constexpr uint32_t kSecondWatchForm = 8;

}  // namespace

int32_t CompileWatch(DynamicCompileContext& context, CompileBuffers& buffers, AstNode* root,
                     const BlockRequest& request) {
    CodeBlockContent content;
    const bool second = context.Mode() == int32_t(CompileMode::WatchWithFlag);
    content.mode = second ? CompileMode::WatchWithFlag : CompileMode::Watch;
    content.request = request;
    const CodeEmitter emit = [&](CompileBuffers&, CodeBlockContent&, uint32_t firstCode) {
        context.SetCodeBase(firstCode);
        CompileExpressionAs(context, root, second ? kSecondWatchForm : kFirstWatchForm);
        content.elements = context.References().Records();
        context.CallReferences().HandEntriesTo(content.calls);
        return context.CallReferences().Failed() ? 0 : 1;
    };
    return WriteCodeBlock(buffers, content, emit, nullptr);
}

}  // namespace compiler
