// VMCountedObject: a reference-counted VM object the components hold for a
// while (the event object set on an element during an event); its second
// slot adds a reference and its third releases one.
#pragma once
#include <cstdint>

namespace cabi {

class VMCountedObject {
public:
    virtual uintptr_t Query() = 0;    // 1
    virtual int32_t AddRef() = 0;     // 2
    virtual int32_t Release() = 0;    // 3
};

}  // namespace cabi
