// The C heap, as the frame's code calls it.
#pragma once
#include <cstddef>

namespace frame {

void* MemAlloc(size_t size);
void MemFree(void* block);  // null is ignored
void* MemRealloc(void* block, size_t size);

}  // namespace frame
