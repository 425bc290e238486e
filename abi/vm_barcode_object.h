// VMBarCodeObject: the VM's bar-code object ("CodeBarre", proxy 1,
// component 40, kind 5), kept by the print component for its life; called
// by slot.
#pragma once

namespace cabi {

class VMBarCodeObject {
public:
    virtual void Release() = 0;
};

}  // namespace cabi
