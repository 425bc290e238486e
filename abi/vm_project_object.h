// VMProjectObject: the VM's project object ("VMProjet", proxy 3,
// component 0, kind 12), called by slot.
#pragma once
#include <cstdint>

namespace cabi {

class VMProjectObject {
public:
    virtual void Release() = 0;
    // Non-zero on a VGA screen.
    virtual uintptr_t GetProjectValue() = 0;
    // The name of the project's report described by `path`, or null.
    virtual const char16_t* GetProjectName(const char16_t* path) = 0;
};

}  // namespace cabi
