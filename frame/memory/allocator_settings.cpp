#include "frame/memory/allocator_settings.h"

#include <new>

#include "frame/component/component_descriptor.h"
#include "frame/memory/component_allocator.h"

namespace frame {
namespace {

// The default allocator lives until detach, or until the VM's replaces it
// while no block names it as its owner.
ComponentAllocatorBase* gDefault = nullptr;
cabi::ComponentAllocator* gCurrent = nullptr;

void FreeDefault() {
    gDefault->DeleteThis(1);
    gDefault = nullptr;
}

}  // namespace

uint32_t CreateDefaultAllocator() {
    const ComponentDescriptor& self = ThisComponent();
    gDefault = new (std::nothrow) ComponentAllocatorBase(self.allocatorName, self.freeListLimit);
    gCurrent = gDefault;
    return gDefault != nullptr;
}

void FreeDefaultAllocator() {
    if (gDefault) FreeDefault();
    gCurrent = nullptr;
}

void InstallVMAllocator(cabi::ComponentAllocator* allocator) {
    gCurrent = allocator;
    if (!gDefault) return;
    gDefault->FreePooledBlocks();
    if (gDefault->LiveBlocks() == 0) FreeDefault();
}

cabi::ComponentAllocator* CurrentAllocator() { return gCurrent; }
bool AllocatorFromVM() { return gCurrent != gDefault; }

}  // namespace frame
