// The compiler's global output buffers, made at library load and freed at
// unload. Every compilation of the library writes into them, so compilations
// run one at a time under the compile lock.
#pragma once
#include <cstdint>

class CXMemoryStream;

namespace compiler {

class CodeBuffer;

struct CompileBuffers {
    CodeBuffer* code = nullptr;       // the compiled-code block being built
    CodeBuffer* names = nullptr;      // the name table
    CodeBuffer* auxiliaryA = nullptr;  // never filled here; written when not empty
    CodeBuffer* auxiliaryB = nullptr;
    CXMemoryStream* typeStream = nullptr;  // type descriptions and typed values
};

inline constexpr uint32_t kCompileBufferCapacity = 32768;

// All or nothing: false leaves no buffer made.
bool CreateCompileBuffers();
void FreeCompileBuffers();
// Null members before load and after unload.
CompileBuffers& TheCompileBuffers();
// Every buffer emptied and the stream reset; capacities kept.
void ResetCompileBuffers(CompileBuffers& buffers);
bool AnyGrowthFailed(const CompileBuffers& buffers);

}  // namespace compiler
