/*
 * Wraps the GDI text measures so that layout code gets success, fit and size in one value.
 */
#include "print/engine/text/text_measure.h"

#include <algorithm>

namespace print {

TextMeasure MeasureRun(HDC dc, const char16_t* text, int32_t count, int32_t maxExtent) {
    TextMeasure m;
    SIZE size{0, 0};
    int fit = 0;
    // With a null fit pointer GDI ignores the maximum, so a negative one is never applied as a
    // limit.
    m.ok = GetTextExtentExPointW(dc, text, count, maxExtent, maxExtent >= 0 ? &fit : nullptr, nullptr, &size);
    m.fit = maxExtent >= 0 ? fit : count;
    m.width = size.cx;
    m.height = size.cy;
    return m;
}

TextMeasure MeasureFit(HDC dc, const char16_t* text, int32_t count, int32_t maxExtent) {
    int32_t prefix = 64;
    for (;;) {
        int32_t n = std::min(prefix, count);
        TextMeasure m = MeasureRun(dc, text, n, maxExtent);
        // A prefix that does not fit entirely already holds the final fit count.
        if (!m.ok || m.fit < n || n == count) return m;
        // For 200 characters the prefixes are 64, 128 and 200; comparing with half the count keeps
        // the doubling from overflowing.
        prefix = prefix > count / 2 ? count : prefix * 2;
    }
}

std::optional<int32_t> MeasureLineHeight(HDC dc, HFONT font) {
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    const bool measured = GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    if (!measured) return std::nullopt;
    return metrics.tmHeight;
}

}  // namespace print
