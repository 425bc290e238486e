// VMImageObject: what the VM answers for "MainIMG" (proxy 1, component 25,
// kind 2): a handle from which the component takes the image service, then
// releases; called by slot.
#pragma once

#include "abi/vm_image_service.h"

namespace cabi {

class VMImageObject {
public:
    virtual void Release() = 0;
    // The image service, with a reference of its own.
    virtual VMImageService* GetImageService() = 0;
};

}  // namespace cabi
