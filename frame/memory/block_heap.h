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

}  // namespace frame
