// VMBarCodeObject: the VM's bar-code object ("CodeBarre", proxy 1,
// component 40, kind 5), kept by the print component for its life; called
// by slot. Every setter answers 0 when it accepts; after a refusal the
// error code and text tell why.
#pragma once
#include <cstdint>

namespace cabi {

class VMBarCodeObject {
public:
    virtual void Release() = 0;
    // The kind, the value and the box {left, top, right, bottom} in device
    // units of the context Draw gets.
    virtual uint32_t SetValue(int32_t kind, const char16_t* value, const int32_t box[4]) = 0;
    // Options 1 to 5.
    virtual uint32_t SetOption(uint32_t index, uint32_t value) = 0;
    // 0 when drawn.
    virtual uint32_t Draw(void* dc, uint32_t reserved) = 0;
    // One check of the value set; 0 when it passes.
    virtual uint32_t Check(uint32_t check) = 0;
    virtual uint32_t GetErrorCode() = 0;
    virtual const char16_t* GetErrorText() = 0;
};

}  // namespace cabi
