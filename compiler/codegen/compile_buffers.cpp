#include "compiler/codegen/compile_buffers.h"

#include <new>

#include "compiler/codegen/code_buffer.h"
#include "frame/streams/memory_stream.h"

namespace compiler {
namespace {

CompileBuffers gBuffers;

CodeBuffer** Members(CompileBuffers& buffers, int i) {
    CodeBuffer** members[] = {&buffers.code, &buffers.names, &buffers.auxiliaryA, &buffers.auxiliaryB};
    return members[i];
}

}  // namespace

bool CreateCompileBuffers() {
    for (int i = 0; i < 4; ++i) {
        *Members(gBuffers, i) = CodeBuffer::Create(kCompileBufferCapacity, true);
        if (!*Members(gBuffers, i)) {
            FreeCompileBuffers();
            return false;
        }
    }
    gBuffers.typeStream = new (std::nothrow) CXMemoryStream;
    if (!gBuffers.typeStream) {
        FreeCompileBuffers();
        return false;
    }
    return true;
}

void FreeCompileBuffers() {
    for (int i = 0; i < 4; ++i) {
        CodeBuffer*& buffer = *Members(gBuffers, i);
        if (buffer) buffer->Release();
        buffer = nullptr;
    }
    delete gBuffers.typeStream;
    gBuffers.typeStream = nullptr;
}

CompileBuffers& TheCompileBuffers() { return gBuffers; }

void ResetCompileBuffers(CompileBuffers& buffers) {
    for (int i = 0; i < 4; ++i)
        if (CodeBuffer* buffer = *Members(buffers, i)) buffer->Empty();
    if (buffers.typeStream) buffers.typeStream->Clear();
}

bool AnyGrowthFailed(const CompileBuffers& buffers) {
    auto& all = const_cast<CompileBuffers&>(buffers);
    for (int i = 0; i < 4; ++i) {
        CodeBuffer* buffer = *Members(all, i);
        if (buffer && buffer->GrowthFailed()) return true;
    }
    return false;
}

}  // namespace compiler
