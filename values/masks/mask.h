// CXMask: the base of every display mask (dates and times, durations,
// numbers and currency, texts). It holds a counted reference to the
// caller's regional settings, null until SetSettings. Virtual operations in
// slot order.
#pragma once
#include <cstdint>

#include "abi/regional_settings.h"
#include "frame/text/xstring.h"

class CXValue;

namespace values {
// Statuses of the bounded copies of mask output.
constexpr uint32_t kMaskOk = 0;
constexpr uint32_t kMaskBufferTooSmall = 122;
}  // namespace values

class CXMask {
public:
    CXMask() = default;
    CXMask(const CXMask&) = delete;
    CXMask& operator=(const CXMask&) = delete;

    virtual ~CXMask();
    virtual int32_t IsEmpty() = 0;
    virtual uint32_t Format(const char16_t* value, CXString& out) = 0;
    // Takes both cells by value: they are destroyed here.
    virtual void SetRange(CXValue* low, CXValue* high);
    virtual int32_t GetMode();
    virtual void SetSettings(cabi::RegionalSettings* settings, int32_t flagA, int32_t flagB);
    virtual int32_t HasEditForm();
    virtual void GetEditForm(CXString& out);

    cabi::RegionalSettings* GetSettings() const { return Settings; }
    // Format into a caller's buffer of `size` units: kMaskOk, or
    // kMaskBufferTooSmall with the text cut and terminated.
    uint32_t FormatToBuffer(const char16_t* value, char16_t* buffer, int32_t size);

protected:
    cabi::RegionalSettings* Settings = nullptr;
};

namespace values {
// Copies `text` into `buffer` (`size` units with the terminator): kMaskOk,
// or kMaskBufferTooSmall with the text cut there.
uint32_t nCopyMaskText(const CXString& text, char16_t* buffer, int32_t size);
}  // namespace values
