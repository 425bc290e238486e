// Text on a chart: fonts selected for a while, measuring, drawing in a
// rectangle (straight or turned a quarter, read bottom to top) with DT_
// alignment flags, the title strip, value masks and value texts. All work
// on the chart's device context and current settings; every drawn text
// rectangle joins the chart's text bounds.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/win_types.h"

class CXNumericMask;

namespace chart {

class ChartObject;

enum TextAlignment : uint32_t {
    kAlignLeft = 0,
    kAlignCentre = 1,
    kAlignRight = 2,
    kAlignTop = 0,
    kAlignMiddle = 4,
    kAlignBottom = 8,
    kHorizontalAlignment = 3,
    kVerticalAlignment = 12,
};

// The chart font of an index created and selected while the scope lives,
// with its colour as the text colour when asked.
class FontScope {
public:
    FontScope(HDC dc, const ChartObject& chart, uint32_t index, bool setColour);
    ~FontScope();
    FontScope(const FontScope&) = delete;
    FontScope& operator=(const FontScope&) = delete;

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ previous_;
    COLORREF previousColour_;
    bool colourSet_;
};

SIZE MeasureText(const ChartObject& chart, const std::u16string& text);
// Draws the text and answers its height.
int32_t DrawTextInRect(ChartObject& chart, const std::u16string& text, const RECT& rectangle, bool limit,
                       uint32_t alignment, bool horizontal, bool clip, SIZE* size = nullptr);
void DrawTextAt(ChartObject& chart, const std::u16string& text, int32_t x, int32_t y, bool limit, uint32_t alignment,
                bool horizontal);
void DrawTitle(ChartObject& chart);

using MaskHolder = std::unique_ptr<CXNumericMask>;
// The numeric mask of a settings text, or none when the text is empty.
MaskHolder MakeMask(const ChartObject& chart, uint32_t textIndex);
std::u16string FormatValue(double value, CXNumericMask* mask, int32_t decimals);

}  // namespace chart
