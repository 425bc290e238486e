// CXTextMask: case and telephone forms of text values, and the colour names
// numeric sub-masks carry in brackets.
#pragma once
#include <cstdint>

#include "values/masks/mask.h"

namespace values {
constexpr int32_t kTextMaskNone = 0;
constexpr int32_t kTextMaskCapitalised = 1;
constexpr int32_t kTextMaskUpper = 2;
constexpr int32_t kTextMaskLower = 3;
constexpr int32_t kTextMaskUpperToo = 18;
constexpr int32_t kTextMaskTelephone = 21;
constexpr uint32_t kNoColour = 0xFBADC0DE;

// A colour name (French or English, any case) or "#RRGGBB", as a colour
// with red in the low byte; kNoColour for anything else.
uint32_t nColourFromName(const char16_t* name);
}  // namespace values

class CXTextMask : public CXMask {
public:
    explicit CXTextMask(int32_t mode = 0) : Mode(mode) {}

    int32_t IsEmpty() override { return Mode == values::kTextMaskNone; }
    uint32_t Format(const char16_t* value, CXString& out) override;
    int32_t GetMode() override { return Mode; }

private:
    int32_t Mode;
};

CXTextMask* NewTextMask(int32_t code);
