// Which allocator makes new VM blocks and how pools are chosen: set at
// attach and by the VM through GeneralParam 2005, 2006 and 2008.
#pragma once
#include <cstdint>

#include "abi/component_allocator.h"

namespace frame {

// At attach: a new default allocator becomes current. 1 when it was made.
uint32_t CreateDefaultAllocator();
// At detach: destroys the default allocator if it still exists; the VM's
// is only forgotten.
void FreeDefaultAllocator();
// GeneralParam 2008: the VM's allocator becomes current. The default one
// frees its listed blocks and is destroyed if no block names it as its
// owner any more; otherwise it stays until a later 2008 or detach.
void InstallVMAllocator(cabi::ComponentAllocator* allocator);

cabi::ComponentAllocator* CurrentAllocator();
bool AllocatorFromVM();

void SetThreadSlotIndex(uint32_t index);
void SetThreadModeFlag(const uint32_t* flag);

// The pool an allocator uses now: none without a thread-mode flag word, the
// thread slot's pool while the word is set, else the allocator itself.
cabi::CXBlockPool* PoolInUse(cabi::CXBlockPool* self);

}  // namespace frame
