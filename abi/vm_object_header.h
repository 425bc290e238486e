// The six slots every object handed to the VM begins with: three
// identification queries and three empty hooks.
#pragma once
#include <cstdint>

namespace cabi {

class VMObjectHeader {
public:
    virtual uint32_t GetObjectKind() = 0;
    virtual uint32_t GetObjectLevel() = 0;
    virtual uint32_t GetComponentNumber() = 0;
    virtual void SpareA() = 0;
    virtual void SpareB() = 0;
    virtual void SpareC() = 0;
};

}  // namespace cabi
