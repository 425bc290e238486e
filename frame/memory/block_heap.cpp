#include "frame/memory/block_heap.h"

#include <atomic>
#include <cstdlib>

namespace frame {
namespace heap_hook {

std::atomic<int> gCallsBeforeFailure{-1};

bool CountDown() {
    int left = gCallsBeforeFailure.load(std::memory_order_relaxed);
    if (left < 0) return false;
    gCallsBeforeFailure.store(left - 1, std::memory_order_relaxed);
    return left == 0;
}

}  // namespace heap_hook

using heap_hook::gCallsBeforeFailure;

void* HeapAllocate(size_t size) { return HeapAllocationFails() ? nullptr : std::malloc(size); }

void* HeapResize(void* memory, size_t size) { return HeapAllocationFails() ? nullptr : std::realloc(memory, size); }

void HeapFree(void* memory) { std::free(memory); }

void FailHeapAfter(int calls) { gCallsBeforeFailure.store(calls, std::memory_order_relaxed); }

}  // namespace frame
