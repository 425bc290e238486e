// The VM's byte strings (script type 28) as the host hands them to
// handlers: a counted block in the VM's layout (abi/vm_block_header.h) that
// a component may share with a reference of its own; the block goes with
// its last reference.
#pragma once
#include <cstdint>

namespace vm {

// The block's data pointer (its handle) with one reference; null when
// memory is exhausted.
void* NewByteString(const void* bytes, uint32_t count);
void ReleaseByteString(void* data);
// Blocks made and not yet freed.
int32_t LiveByteStrings();

}  // namespace vm
