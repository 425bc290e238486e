// A watch expression (compile modes 1 and 3) compiled into the compile
// buffers' code block: the expression is folded and emitted inside the
// code section of the watch layout.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class DynamicCompileContext;
struct BlockRequest;
struct CompileBuffers;

// 1 when the block was written whole.
int32_t CompileWatch(DynamicCompileContext& context, CompileBuffers& buffers, AstNode* root,
                     const BlockRequest& request);

}  // namespace compiler
