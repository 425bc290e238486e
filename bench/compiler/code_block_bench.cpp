// Code-block writing: name interning (a linear scan of the name table per
// reference) and whole blocks of the watch and procedure layouts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "compiler/codegen/code_block.h"
#include "compiler/codegen/code_buffer.h"
#include "compiler/codegen/compile_buffers.h"
#include "compiler/codegen/name_table.h"
#include "compiler/types/typed_value.h"
#include "frame/streams/memory_stream.h"

namespace {

using namespace compiler;

struct Buffers {
    Buffers() {
        for (CodeBuffer** b : {&buffers.code, &buffers.names, &buffers.auxiliaryA, &buffers.auxiliaryB})
            *b = CodeBuffer::Create(kCompileBufferCapacity, true);
        buffers.typeStream = new CXMemoryStream;
    }
    ~Buffers() {
        for (CodeBuffer* b : {buffers.code, buffers.names, buffers.auxiliaryA, buffers.auxiliaryB}) b->Release();
        delete buffers.typeStream;
    }
    CompileBuffers buffers;
};

std::vector<std::u16string> Names(int64_t count) {
    std::vector<std::u16string> names;
    for (int64_t i = 0; i < count; ++i) {
        std::string text = "nom_" + std::to_string(i);
        names.emplace_back(text.begin(), text.end());
    }
    return names;
}

void BM_InternDistinctNames(benchmark::State& state) {
    Buffers b;
    const std::vector<std::u16string> names = Names(state.range(0));
    for (auto _ : state) {
        b.buffers.names->Empty();
        for (const std::u16string& name : names) InternName(*b.buffers.names, name.c_str(), 1);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InternDistinctNames)->Arg(100)->Arg(1000)->Arg(3000);

void BM_WriteWatchBlock(benchmark::State& state) {
    Buffers b;
    CodeBlockContent content;
    content.mode = CompileMode::Watch;
    content.request.elementName = u"Expression";
    const CodeEmitter emit = [](CompileBuffers& buffers, CodeBlockContent&, uint32_t) {
        EmitU8(*buffers.code, 0x32);
        return EmitNameReference(*buffers.code, *buffers.names, u"Total");
    };
    uint64_t bytes = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteCodeBlock(b.buffers, content, emit, nullptr));
        bytes += b.buffers.code->Used();
    }
    state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK(BM_WriteWatchBlock);

void BM_WriteProcedureBlock(benchmark::State& state) {
    Buffers b;
    const std::vector<std::u16string> names = Names(50);
    CodeBlockContent content;
    content.request.elementName = u"Procedure";
    TypedValue integer;
    integer.type.SetPlain(8, 0);
    for (int i = 0; i < 20; ++i) content.locals.push_back({names[size_t(i)], uint32_t(i), 4, &integer});
    const CodeEmitter emit = [&names, &state](CompileBuffers& buffers, CodeBlockContent&, uint32_t) {
        for (int64_t i = 0; i < state.range(0); ++i) {
            EmitU8(*buffers.code, 0x32);
            EmitNameReference(*buffers.code, *buffers.names, names[size_t(i % 50)].c_str());
        }
        return 1;
    };
    uint64_t bytes = 0;
    for (auto _ : state) {
        content.lines.clear();
        benchmark::DoNotOptimize(WriteCodeBlock(b.buffers, content, emit, nullptr));
        bytes += b.buffers.code->Used();
    }
    state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK(BM_WriteProcedureBlock)->Arg(1000)->Arg(10000);

}  // namespace
