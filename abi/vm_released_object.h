// VMReleasedObject: an object the VM hands out whose only operation the
// components call is its release (the image link a print job keeps).
#pragma once

namespace cabi {

class VMReleasedObject {
public:
    virtual void Release() = 0;
};

}  // namespace cabi
