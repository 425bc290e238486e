// VMElementReference: the VM object a script passes for an element (type
// 57): a report, block, control or group named in the call.
#pragma once
#include <cstdint>

namespace cabi {

class VMElementReference {
public:
    // The element's name text.
    virtual const char16_t* GetElementName() = 0;  // 1
};

}  // namespace cabi
