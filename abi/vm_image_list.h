// VMImageList: a list object of the VM's image service, called by slot.
#pragma once
#include <cstdint>

namespace cabi {

class VMImageList {
public:
    virtual void Release() = 0;
    virtual void SetOptions(uint32_t first, uint32_t second) = 0;
};

}  // namespace cabi
