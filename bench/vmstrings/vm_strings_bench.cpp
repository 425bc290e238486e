// Create, append and release VM strings of 20 to 200 characters through the
// component's allocator: pooled (the VM's per-thread pools, thread mode on)
// against plain (no thread-mode flag: every block from malloc and back to
// free), on one thread and on eight. Each round holds the strings of one
// script call at once: kBatch strings made, appended to, then released.
#include <benchmark/benchmark.h>

#include <string>

#include "frame/memory/allocator_settings.h"
#include "frame/memory/script_string.h"
#include "vm/binding/vm_allocator.h"

namespace {

const std::u16string kText(200, u'r');
constexpr int kBatch = 32;

void Configure(bool pooled) {
    static const bool ready = [] {
        frame::CreateDefaultAllocator();
        frame::SetThreadSlotIndex(vm::ThreadSlotIndex());
        return true;
    }();
    (void)ready;
    frame::SetThreadModeFlag(pooled ? vm::ThreadModeFlag() : nullptr);
}

void CreateAppendRelease(benchmark::State& state, bool pooled) {
    Configure(pooled);
    if (pooled) vm::AttachThreadPool();
    uint32_t length = 20 + uint32_t(state.thread_index()) * 7;
    for (auto _ : state) {
        frame::CXScriptString texts[kBatch];
        for (frame::CXScriptString& text : texts) {
            length = 20 + (length * 37 + 11) % 181;  // 20 to 200
            uint32_t head = length / 2;
            text.SetChars(kText.data(), head);
            text.AppendChars(kText.data(), length - head);
            benchmark::DoNotOptimize(text.Text());
        }
    }
    if (pooled) vm::DetachThreadPool();
    state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_Pooled(benchmark::State& state) { CreateAppendRelease(state, true); }
void BM_Plain(benchmark::State& state) { CreateAppendRelease(state, false); }

BENCHMARK(BM_Pooled)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_Plain)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
