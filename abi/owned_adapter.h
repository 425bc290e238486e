// The first slot of every adapter an element makes for the VM (element and
// control adapters): the owning element destroys its adapter through it.
#pragma once

namespace cabi {

class OwnedAdapter {
public:
    virtual void Destroy() = 0;
};

}  // namespace cabi
