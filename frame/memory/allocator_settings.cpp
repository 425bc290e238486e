#include "frame/memory/allocator_settings.h"

#include <new>

#include "frame/component/component_descriptor.h"
#include "frame/memory/component_allocator.h"

namespace frame {
namespace {

cabi::ComponentAllocator* gCurrent = nullptr;
bool gFromVM = false;

}  // namespace

uint32_t CreateDefaultAllocator() {
    const ComponentDescriptor& self = ThisComponent();
    gCurrent = new (std::nothrow) ComponentAllocatorBase(self.allocatorName, self.freeListLimit);
    gFromVM = false;
    return gCurrent != nullptr;
}

void FreeDefaultAllocator() {
    if (gCurrent && !gFromVM) gCurrent->DeleteThis(1);
    gCurrent = nullptr;
}

void InstallVMAllocator(cabi::ComponentAllocator* allocator) {
    if (gCurrent && !gFromVM) gCurrent->DeleteThis(1);
    gCurrent = allocator;
    gFromVM = true;
}

cabi::ComponentAllocator* CurrentAllocator() { return gCurrent; }
bool AllocatorFromVM() { return gFromVM; }


}  // namespace frame
