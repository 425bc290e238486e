// Dynamic code (compile mode 0) and external-language code (mode 2)
// compiled into the compile buffers' code block: the procedure layout with
// its variable trailer, and the statement layout.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class DynamicCompileContext;
class ErrorReporter;
struct BlockRequest;
struct CompileBuffers;

// 1 when the block was written whole.
int32_t CompileCode(DynamicCompileContext& context, CompileBuffers& buffers, AstNode* root,
                    const BlockRequest& request, ErrorReporter* reporter);

}  // namespace compiler
