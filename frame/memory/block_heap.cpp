#include "frame/memory/block_heap.h"

#include <atomic>
#include <cstdlib>

namespace frame {
namespace {

std::atomic<int> gCallsBeforeFailure{-1};

bool ShouldFail() {
    int left = gCallsBeforeFailure.load(std::memory_order_relaxed);
    if (left < 0) return false;
    gCallsBeforeFailure.store(left - 1, std::memory_order_relaxed);
    return left == 0;
}

}  // namespace

void* HeapAllocate(size_t size) { return ShouldFail() ? nullptr : std::malloc(size); }

void* HeapResize(void* memory, size_t size) { return ShouldFail() ? nullptr : std::realloc(memory, size); }

void HeapFree(void* memory) { std::free(memory); }

bool HeapAllocationFails() { return ShouldFail(); }

void FailHeapAfter(int calls) { gCallsBeforeFailure.store(calls, std::memory_order_relaxed); }

}  // namespace frame
