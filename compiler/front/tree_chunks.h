// The chunks tree arenas carve: TreeArena::kChunkBytes each, aligned to
// their size, cut from mapped slabs. A freed chunk is kept for the next
// tree, so that the pages a large compile touched serve the next one
// without faulting again. Used under the compile lock.
#pragma once

namespace compiler::tree_chunks {

// Null when no slab can be mapped.
void* Take();
void Give(void* chunk);

}  // namespace compiler::tree_chunks
