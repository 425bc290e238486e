// ControlAdapter: what the drawer of a type-28 control reads from it, held
// by the control's layout as its attached object and called by slot.
// Texts are UTF-16 and stay valid until the adapter changes them or is
// released; fonts are 92-byte LOGFONTW records; rectangles thousandths of
// a millimetre.
#pragma once
#include <cstdint>

namespace cabi {

class ControlAdapter {
public:
    virtual uint32_t GetLevel() = 0;                                   // 1: 3
    virtual int32_t AddRef() = 0;                                      // 2
    virtual int32_t Release() = 0;                                     // 3
    virtual uint32_t GetKindCode() = 0;                                // 4: 14
    virtual uint32_t GetFormatKind() = 0;                              // 5: 1 numeric, 2 date, 3 time
    virtual const char16_t* GetMaskText() = 0;                         // 6
    virtual const char16_t* GetCaption() = 0;                          // 7
    virtual const char16_t* GetValueText() = 0;                        // 8
    virtual void GetInnerRect(int32_t out[4]) = 0;                     // 9
    virtual uint32_t GetOptionCode() = 0;                              // 10
    virtual uint32_t GetForeColour() = 0;                              // 11
    virtual uint32_t GetBackColour() = 0;                              // 12
    virtual void GetTypeFont(void* logFont) = 0;                       // 13
    virtual uint32_t GetTextColour() = 0;                              // 14
    virtual uint32_t GetBackgroundColour() = 0;                        // 15
    virtual void GetFont(void* logFont) = 0;                           // 16
    virtual uint32_t GetMultiline() = 0;                               // 17
    virtual const char16_t* GetDisplayText() = 0;                      // 18
    virtual uint32_t GetNeutralColour() = 0;                           // 19
};

}  // namespace cabi
