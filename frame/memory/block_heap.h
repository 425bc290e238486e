// The C heap under the VM blocks and the components' own buffers, with a
// failure hook so that tests reach the out-of-memory paths.
#pragma once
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
bool HeapAllocationFails();

}  // namespace frame
