// The C heap under the VM blocks and the components' own buffers, with a
// failure hook so that tests reach the out-of-memory paths.
#pragma once
#include <atomic>
#include <cstddef>

namespace frame {

void* HeapAllocate(size_t size);
void* HeapResize(void* memory, size_t size);
void HeapFree(void* memory);

// The next `calls` allocations or resizes succeed and the one after fails;
// a negative count switches failures off.
void FailHeapAfter(int calls);
// Counts as one allocation for the failure hook without allocating: true
// when that allocation is the one to fail. For allocators that carve their
// blocks out of larger ones.

namespace heap_hook {
// Negative while failures are off, which is the hook's only cost then.
extern std::atomic<int> gCallsBeforeFailure;
bool CountDown();
}  // namespace heap_hook

inline bool HeapAllocationFails() {
    return heap_hook::gCallsBeforeFailure.load(std::memory_order_relaxed) >= 0 && heap_hook::CountDown();
}

}  // namespace frame
