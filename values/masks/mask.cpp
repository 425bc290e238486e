/*
 * Supplies the base behaviour of masks: a counted hold on the regional settings, neutral defaults
 * for the optional calls, and a bounded copy of what Format produces.
 */
#include "values/masks/mask.h"

#include "values/value.h"

CXMask::~CXMask() {
    if (Settings) Settings->Release();
}

void CXMask::SetRange(CXValue* low, CXValue* high) {
    if (low) CXValue::Clear(low);
    if (high) CXValue::Clear(high);
}

int32_t CXMask::GetMode() { return 0; }

void CXMask::SetSettings(cabi::RegionalSettings* settings, int32_t, int32_t) {
    // The new settings are retained before the old ones are released, so passing the object
    // already held cannot destroy it.
    if (settings) ++settings->count;
    cabi::RegionalSettings* previous = Settings;
    Settings = settings;
    if (previous) previous->Release();
}

int32_t CXMask::HasEditForm() { return 0; }

void CXMask::GetEditForm(CXString&) {}

uint32_t CXMask::FormatToBuffer(const char16_t* value, char16_t* buffer, int32_t size) {
    CXString out;
    Format(value, out);
    return values::nCopyMaskText(out, buffer, size);
}

namespace values {

uint32_t nCopyMaskText(const CXString& text, char16_t* buffer, int32_t size) {
    if (!buffer || size <= 0) return kMaskBufferTooSmall;
    const char16_t* from = text.GetText();
    int32_t i = 0;
    for (; from[i] && i < size - 1; ++i) buffer[i] = from[i];
    buffer[i] = 0;
    // Text left over means the copy was cut, yet still terminated: "12:30" with size 4 leaves
    // "12:" and reports the buffer as too small.
    return from[i] ? kMaskBufferTooSmall : kMaskOk;
}

}  // namespace values
