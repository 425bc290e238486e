// Fixed-size blocks for the syntax tree's nodes and leaves, carved out of
// growing chunks of the frame heap with one free list per size. Each block
// still counts as one heap allocation for the failure hook. A size's chunks
// go back to the heap when its last block is freed. Used under the compile
// lock, like the orphan list. Address-sanitized builds take every block
// from the heap itself, so that the sanitizer sees each one.
#pragma once
#include <cstddef>

namespace compiler {

// Null when the failure hook or the heap refuses.
void* PoolAllocate(size_t size);
// `size` is the one the block was allocated with.
void PoolFree(void* memory, size_t size);

}  // namespace compiler
