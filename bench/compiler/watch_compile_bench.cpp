// Watch compiles through the compile object, as the VM asks for them: each
// iteration compiles the text of RAZORA_WATCH_TEXT (default "a.b[i] + 2 * x")
// in mode 1 and frees the code. The counter "allocations" is the number of
// operator new calls per compile. compare_python_compile.py runs it beside
// CPython's compile() of the same text.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "compiler/service/compile_object.h"
#include "compiler/service/compile_proxy.h"
#include "compiler/service/compile_services.h"
#include "frame/memory/allocator_settings.h"
#include "frame/memory/component_allocator.h"
#include "values/vm_binding.h"
#include "vm/library/vm_module.h"

namespace {

std::atomic<uint64_t> gAllocations{0};

std::u16string WatchText() {
    const char* text = std::getenv("RAZORA_WATCH_TEXT");
    const std::string bytes = text ? text : "a.b[i] + 2 * x";
    return std::u16string(bytes.begin(), bytes.end());
}

void BM_WatchCompile(benchmark::State& state) {
    uint32_t threadMode = 0;
    frame::CreateDefaultAllocator();
    frame::SetThreadModeFlag(&threadMode);
    values::bInitQNConvFromVM(vm::ThisModule(), 2, 2);
    values::bInitQNCalcFromVM(vm::ThisModule(), 2, 2);
    if (!compiler::LoadCompiler()) {
        state.SkipWithError("the compiler does not load");
        return;
    }
    auto* proxy = static_cast<compiler::CompileProxy*>(
        static_cast<cabi::ICompileService*>(compiler::QueryCompileProxy(15)));
    proxy->InitForDefaultTarget(nullptr, nullptr);
    auto* object = static_cast<cabi::ICompileObject*>(proxy->CreateObject(5));
    const std::u16string text = WatchText();
    const uint64_t before = gAllocations.load();
    uint64_t produced = 0;
    for (auto _ : state) {
        cabi::CodeHolder* code = nullptr;
        produced += object->CompileText(u"Watch", nullptr, text.c_str(), 1, &code);
        if (code) object->FreeCode(code);
    }
    const double compiles = double(state.iterations());
    state.counters["allocations"] = double(gAllocations.load() - before) / compiles;
    state.counters["produced"] = double(produced) / compiles;
    proxy->Release();
    compiler::UnloadCompiler();
    frame::SetThreadModeFlag(nullptr);
    frame::FreeDefaultAllocator();
}
BENCHMARK(BM_WatchCompile)->Iterations(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

void* operator new(size_t size) {
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++gAllocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
