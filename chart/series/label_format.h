// FormatByType: a label's text shown with the window's default date mask
// (format type 24) or time mask (25), the low byte of the type deciding;
// any other text, or one without settings, as it is.
#pragma once
#include <cstdint>
#include <string>

namespace cabi {
class RegionalSettings;
}

namespace chart {

std::u16string FormatByType(const char16_t* text, uint32_t formatType, cabi::RegionalSettings* settings);

}  // namespace chart
