/*
 * Each call goes straight to the C heap, so MemFree also releases malloc blocks.
 */
#include "frame/support/heap.h"

#include <cstdlib>

namespace frame {

void* MemAlloc(size_t size) { return std::malloc(size); }
void MemFree(void* block) { std::free(block); }
void* MemRealloc(void* block, size_t size) { return std::realloc(block, size); }

}  // namespace frame
