/*
 * Sets a layout's defaults, copies pending settings over the current ones, and looks up pull-outs.
 */
#include "chart/object/chart_layout.h"

#include <cstring>

#include "chart/series/series_values.h"
#include "frame/text/collation_settings.h"

namespace chart {
namespace {

// Negative values are character heights in pixels, in the order title, axis, legend, label.
constexpr int32_t kFontHeights[kFontCount] = {-16, -15, -11, -11};

}  // namespace

ChartLayout::ChartLayout() {
    texts[kPercentMask] = u"999%";
    for (uint32_t i = 0; i < kFontCount; ++i) {
        std::memset(&fonts[i].font, 0, sizeof fonts[i].font);
        std::memcpy(fonts[i].font.lfFaceName, u"Arial", sizeof u"Arial");
        fonts[i].font.lfHeight = kFontHeights[i];
        fonts[i].font.lfCharSet = BYTE(frame::nGetCharset());
    }
}

// Members are copied one by one because `extra` keeps some of its own bytes. A new member has to
// be added here, or drawings will not see it.
void ChartLayout::TakeOver(const ChartLayout& pending) {
    pullOuts = pending.pullOuts;
    std::memcpy(labelFlags, pending.labelFlags, sizeof labelFlags);
    for (uint32_t i = 0; i < kTextCount; ++i) texts[i] = pending.texts[i];
    // A byte copy, so ChartFont must stay trivially copyable.
    std::memcpy(fonts, pending.fonts, sizeof fonts);
    axis = pending.axis;
    parameters = pending.parameters;
    extra.TakeOver(pending.extra);
    overlayName = pending.overlayName;
    destination = pending.destination;
    control = pending.control;
    window = pending.window;
    bitmapFile = pending.bitmapFile;
}

int32_t ChartLayout::GetPullOut(int32_t category) const {
    const int64_t position = ZigzagIndex(category);
    // The vector may be shorter than the category's position; anything past its end counts as 0.
    return position < int64_t(pullOuts.size()) ? pullOuts[size_t(position)] : 0;
}

}  // namespace chart
