#include "compiler/codegen/compile_buffers.h"

#include <new>

#include "compiler/codegen/code_buffer.h"
#include "frame/streams/memory_stream.h"

namespace compiler {
namespace {

CompileBuffers gBuffers;
bool gBuffersInUse = false;

CodeBuffer** Members(CompileBuffers& buffers, int i) {
    CodeBuffer** members[] = {&buffers.code, &buffers.names, &buffers.auxiliaryA, &buffers.auxiliaryB};
    return members[i];
}

void Free(CompileBuffers& buffers) {
    for (int i = 0; i < 4; ++i) {
        CodeBuffer*& buffer = *Members(buffers, i);
        if (buffer) buffer->Release();
        buffer = nullptr;
    }
    delete buffers.typeStream;
    buffers.typeStream = nullptr;
}

// All or nothing: false leaves every member null.
bool Create(CompileBuffers& buffers) {
    for (int i = 0; i < 4; ++i) {
        *Members(buffers, i) = CodeBuffer::Create(kCompileBufferCapacity, true);
        if (!*Members(buffers, i)) {
            Free(buffers);
            return false;
        }
    }
    buffers.typeStream = new (std::nothrow) CXMemoryStream;
    if (!buffers.typeStream) {
        Free(buffers);
        return false;
    }
    return true;
}

}  // namespace

bool CreateCompileBuffers() { return Create(gBuffers); }

void FreeCompileBuffers() { Free(gBuffers); }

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

CompileBuffersLease::CompileBuffersLease() {
    if (!gBuffersInUse) {
        gBuffersInUse = global_ = true;
        buffers_ = &gBuffers;
        return;
    }
    if (Create(own_)) buffers_ = &own_;
}

CompileBuffersLease::~CompileBuffersLease() {
    if (global_) gBuffersInUse = false;
    else Free(own_);
}

}  // namespace compiler
