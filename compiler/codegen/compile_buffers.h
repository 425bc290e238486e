// The compiler's global output buffers, made at library load and freed at
// unload. Compilations run one at a time under the compile lock and write
// into them; a compile entered while another uses them gets a set of its own.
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

// The buffers of one compile: the global set, or, while another compile
// holds it, a set made for this one and freed after it. Held under the
// compile lock.
class CompileBuffersLease {
public:
    CompileBuffersLease();
    ~CompileBuffersLease();
    CompileBuffersLease(const CompileBuffersLease&) = delete;
    CompileBuffersLease& operator=(const CompileBuffersLease&) = delete;

    // Null when the compile's own set could not be made.
    CompileBuffers* Buffers() { return buffers_; }

private:
    CompileBuffers own_;
    CompileBuffers* buffers_ = nullptr;
    bool global_ = false;
};

}  // namespace compiler
