// CXDurationMask: durations in a unit-labelled form such as "2 j 03 h" or
// "01:02:03 h". A mask may begin with "+" and the number of units to show;
// leading units that carry nothing and units beyond that limit are left
// out with the literals that follow them.
#pragma once
#include <cstdint>
#include <string>

#include "values/masks/mask.h"

class CXDurationMask : public CXMask {
public:
    CXDurationMask(const char16_t* mask, const char16_t* storage);

    int32_t IsEmpty() override { return 0; }
    uint32_t Format(const char16_t* value, CXString& out) override;
    void SetSettings(cabi::RegionalSettings* settings, int32_t flagA, int32_t flagB) override;

    void FormatDuration(int64_t duration, CXString& out, bool plain);
    void NormaliseText(CXString& text);
    const CXString& GetDisplayMask() const { return DisplayMask; }

private:
    CXString DisplayMask;
    CXString StorageMask;
    CXString MaskText;
};

CXDurationMask* NewDurationMask(const char16_t* mask, const char16_t* storage);

namespace values {
constexpr const char16_t* kProjectDurationMaskName = u"DureeProjetMask";
constexpr const char16_t* kProjectDurationMask = u"+2J j HH h MM m SS s CC";

uint32_t ReadDurationText(const char16_t* text, int64_t* duration, const char16_t* storage);
void nNormaliseDurationText(CXString& text);
int32_t bHasDaysToken(const char16_t* mask);
void WriteDurationNumber(std::u16string& out, int64_t value, bool twoDigits);
}  // namespace values
