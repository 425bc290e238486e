// A watch expression (compile modes 1 and 3) compiled into the compile
// buffers' code block: the expression is folded and emitted inside the
// code section of the watch layout.
#pragma once
#include <cstdint>

namespace compiler {

class AstNode;
class DynamicCompileContext;
struct CompileBuffers;

// The request words the block copies.
struct WatchRequest {
    const char16_t* elementName = nullptr;
    const char16_t* secondName = nullptr;
    uint32_t word3 = 0, word4 = 0, word5 = 0;
};

// 1 when the block was written whole.
int32_t CompileWatch(DynamicCompileContext& context, CompileBuffers& buffers, AstNode* root,
                     const WatchRequest& request);

}  // namespace compiler
