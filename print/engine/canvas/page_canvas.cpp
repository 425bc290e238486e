/*
 * Moves a position that is stored from the page edge but set and reported in millimetres from the
 * margin. The derived canvas supplies the unit conversions and the page extent, so the same
 * arithmetic serves both kinds of page. Pens, fonts and text metrics go straight to the drawing
 * context.
 */
#include "print/engine/canvas/page_canvas.h"

#include <cstring>

#include "print/engine/canvas/device_units.h"

namespace print {

double PageCanvas::SetHPos(double mm, int32_t allowPastMargin) {
    // -1 only queries the position. With margins of 10 on a page 794 wide at 96 dpi, 300 mm is
    // 1134 units and would land at 1144; it stops at 784 and about 204.8 mm is returned. Only the
    // far side is limited.
    if (mm != -1.0)
        x_ = PositionPastMargin(leftMargin_, MmToDevice(mm, kHorizontalAxis),
                                AddSaturated(PageExtent(kHorizontalAxis), -rightMargin_), allowPastMargin);
    return DeviceToMm(AddSaturated(x_, -leftMargin_), kHorizontalAxis);
}

double PageCanvas::SetVPos(double mm, int32_t allowPastMargin) {
    if (mm != -1.0)
        y_ = PositionPastMargin(topMargin_, MmToDevice(mm, kVerticalAxis),
                                AddSaturated(PageExtent(kVerticalAxis), -bottomMargin_), allowPastMargin);
    return DeviceToMm(AddSaturated(y_, -topMargin_), kVerticalAxis);
}

void PageCanvas::SavePosition() {
    savedX_ = x_;
    savedY_ = y_;
}

void PageCanvas::HomePosition() {
    x_ = leftMargin_;
    y_ = topMargin_;
}

HGDIOBJ PageCanvas::SelectPen(HGDIOBJ object) { return SelectObject(drawingDC_, object); }
HGDIOBJ PageCanvas::SelectFontObject(HGDIOBJ object) { return SelectObject(drawingDC_, object); }
HGDIOBJ PageCanvas::RestoreObject(HGDIOBJ object) { return SelectObject(drawingDC_, object); }

void PageCanvas::GetTextMetrics(TEXTMETRICW* metrics) {
    // Cleared first so a failed query leaves zeros instead of stale data.
    std::memset(metrics, 0, sizeof(*metrics));
    GetTextMetricsW(drawingDC_, metrics);
}

void PageCanvas::HomeAt(int32_t y) {
    y_ = y;
    x_ = leftMargin_;
}

double PageCanvas::GetMarginAreaWidthMm() { return DeviceToMm(GetMarginAreaWidthDevice(), kHorizontalAxis); }

double PageCanvas::GetMarginAreaHeightMm() { return DeviceToMm(GetMarginAreaHeightDevice(), kVerticalAxis); }

}  // namespace print
