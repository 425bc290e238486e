/*
 * Turns a label's stored text into its displayed form by running dates and times through the mask
 * from the regional settings.
 */
#include "chart/series/label_format.h"

#include "abi/chart_sources.h"
#include "values/masks/date_time_mask.h"

namespace chart {
namespace {

constexpr uint32_t kDateFormat = 24;
constexpr uint32_t kTimeFormat = 25;

}  // namespace

std::u16string FormatByType(const char16_t* text, uint32_t formatType, cabi::RegionalSettings* settings) {
    const std::u16string plain = text ? text : u"";
    // Higher bits are ignored: 0x118 becomes 0x18, which is 24, a date.
    const uint32_t type = formatType & 0xFF;
    if (!settings || (type != kDateFormat && type != kTimeFormat)) return plain;
    const cabi::DateSettings* date = type == kDateFormat ? settings->GetDateSettings() : nullptr;
    const cabi::TimeSettings* time = type == kTimeFormat ? settings->GetTimeSettings() : nullptr;
    const char16_t* mask = date ? date->mask : time ? time->mask : nullptr;
    // Without a usable mask the text is returned unformatted; a null text has already become
    // empty.
    if (!mask || !*mask) return plain;
    CXDateTimeMask formatter(mask, type == kDateFormat, nullptr);
    CXString out;
    formatter.Format(plain.c_str(), out);
    return out.GetText();
}

}  // namespace chart
