// PictureDataHolder: the picture of a picture control (its bytes as a VM
// byte buffer, texts, words, a mode flag and callbacks that produce the
// bytes on demand), shared by reference between the control, its layouts
// and the output device, called by slot. Texts are UTF-16; each setter
// keeps its own copy (null for a null text).
#pragma once
#include <cstdint>

namespace cabi {

class PictureDataHolder;
using PictureLoader = void (*)(PictureDataHolder* holder);
using PictureCallback = uint32_t (*)(PictureDataHolder* holder);

class PictureDataHolder {
public:
    // Deleting destructor: frees the holder when bit 0 is set.
    virtual void DeleteThis(uint32_t flags) = 0;                        // 1
    // Destroys the holder at 0; answers the new count.
    virtual int32_t Release() = 0;                                      // 2
    virtual void SetText1(const char16_t* text) = 0;                    // 3
    virtual void SetText2(const char16_t* text) = 0;                    // 4
    virtual void SetText3(const char16_t* text) = 0;                    // 5
    virtual void SetWord1(uint32_t value) = 0;                          // 6
    virtual void SetWord2(uint32_t value) = 0;                          // 7
    virtual void SetWord3(uint32_t value) = 0;                          // 8
    virtual void SetPair(uint32_t first, uint32_t second) = 0;          // 9
    virtual void SetText4(const char16_t* text) = 0;                    // 10
    virtual void SetText5(const char16_t* text) = 0;                    // 11
    // Shares the VM byte buffer whose data the handle points to and marks
    // the bytes present.
    virtual void SetContent(uint8_t* buffer) = 0;                       // 12
    virtual void SetLoader(PictureLoader loader) = 0;                   // 13
    virtual void SetSecondCallback(PictureCallback callback) = 0;       // 14
};

}  // namespace cabi
