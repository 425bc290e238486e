/*
 * Prints a double and trims the text; the mask route scales percentages first, then lets the mask
 * format the trimmed text.
 */
#include "chart/drawing/number_format.h"

#include "frame/text/xstring.h"
#include "platform/text/format_print.h"
#include "values/masks/numeric_mask.h"

namespace chart {
namespace {

constexpr int32_t kMostDecimals = 99;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// "%f" of 1e308 is 316 characters: the buffer holds the widest text.
std::u16string FormatNumber(double value, int32_t decimals) {
    // Sign, 309 digits, point and 99 decimals make 410 characters, within the 512 of the buffer.
    if (decimals > kMostDecimals) decimals = kMostDecimals;
    char16_t format[16];
    if (decimals < 0) swprintf_s(format, 16, u"%%f");
    else swprintf_s(format, 16, u"%%.%df", decimals);
    char16_t text[512];
    swprintf_s(text, 512, format, value);
    std::u16string out(text);
    // Without decimals the zeros count: trimming would turn 100 into 1.
    if (decimals == 0) return out;
    while (out.size() > 1 && out.back() == u'0') out.pop_back();
    // Once the zeros are gone a point may end the text: 3.00 has become "3." and now "3".
    if (out.size() > 1 && !IsDigit(out.back())) out.pop_back();
    return out;
}

std::u16string FormatWithMask(double value, CXNumericMask& mask) {
    int32_t decimals = mask.GetDecimals();
    if (mask.IsPercent()) {
        value *= 0.01;
        // Two more decimals make up for the scaling: 12.5 with one decimal prints as 0.125.
        decimals += 2;
    }
    const std::u16string number = FormatNumber(value, decimals);
    CXString out;
    mask.Format(number.c_str(), out);
    return std::u16string(out.GetText());
}

}  // namespace chart
