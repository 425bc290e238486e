// The category axes: points (CategoryAxisChart) and cells (CategoryBarChart).
#include <algorithm>
#include <cmath>

#include "chart/axis/axis_chart.h"
#include "chart/axis/axis_steps.h"
#include "chart/text/chart_text.h"
#include "values/masks/numeric_mask.h"

namespace chart {

// Index 0 is the first whole category at or above the minimum: with xMinimum 0.5 and step 2, index
// 3 is 1 + 6 = 7.
double CategoryAxisChart::GradationValueX(int64_t index) {
    return std::ceil(state_.xMinimum) + double(index) * state_.xStep;
}

std::u16string CategoryAxisChart::GradationTextX(int64_t index, CXNumericMask*) {
    const double value = GradationValueX(index);
    // The negated comparison also rejects NaN, so the cast below gets only values that fit an
    // int32.
    if (!series_.Labels() || !(std::fabs(value) < 2147483647.0)) return u"";
    return series_.Labels()->GetLabel(int32_t(value));
}

void CategoryAxisChart::ComputeRangeX() {
    const SeriesBounds& bounds = series_.Bounds();
    // The axis starts at category 1 or earlier: categories 3 to 8 give 1 to 8. The maximum never
    // falls below the minimum, even with empty bounds.
    state_.xMinimum = std::min(double(bounds.first), 1.0);
    state_.xMaximum = std::max(double(bounds.last), state_.xMinimum);
}

void CategoryAxisChart::ComputeRangeY() { CollectionRangeY(true); }

void CategoryAxisChart::ComputeSteps() {
    const ChartAxisSettings& a = current_.axis;
    AxisState& s = state_;
    // Gradations fall on whole categories, so 2.5 becomes 3, and 0.4 rounds to 0 and then becomes
    // 1.
    s.xStep = std::floor(a.xStep + 0.5);
    if (s.xStep == 0 || !std::isfinite(s.xStep)) s.xStep = 1.0;
    s.yStep = a.yStep;
    // A step set by the user is kept; 0 asks for an automatic one, based on the pixel length of
    // the value axis.
    if (s.yStep != 0) return;
    MaskHolder mask = MakeMask(*this, kAxisMask);
    const int32_t pixels = XHorizontal() ? plot_.bottom - plot_.top : plot_.right - plot_.left;
    s.yStep = AutomaticStep(s.yMaximum - s.yMinimum, pixels, a.yStepAutomatic, mask.get());
}

void CategoryAxisChart::ComputeGradationsX() {
    AxisState& s = state_;
    const double start = std::ceil(s.xMinimum);
    s.xStep = CappedStep(start, std::floor(s.xMaximum), s.xStep);
    s.xFirst = 0;
    // Rounded up so that the last gradation reaches the last category, and a free maximum moves
    // out to it: 1 to 8 with step 3 gives xLast = 3 and xMaximum = 10. CappedStep comes first so
    // that the divisor is positive.
    s.xLast = LastGradation(s.xFirst, std::ceil((std::floor(s.xMaximum) - start) / s.xStep));
    if (!current_.axis.xMinimumFixed) s.xMinimum = start;
    if (!current_.axis.xMaximumFixed) s.xMaximum = start + double(s.xLast) * s.xStep;
}

void CategoryAxisChart::ComputeVisibleCategories() {
    const SeriesBounds& bounds = series_.Bounds();
    state_.firstVisible = CategoryNumber(std::max<double>(bounds.first, std::ceil(state_.xMinimum)));
    state_.lastVisible = CategoryNumber(std::min<double>(bounds.last, std::floor(state_.xMaximum)));
}

void CategoryBarChart::ComputeGradationsX() {
    AxisState& s = state_;
    const double start = std::ceil(s.xMinimum);
    s.xStep = CappedStep(start, std::floor(s.xMaximum) + 1, s.xStep);
    s.xFirst = 0;
    // Counts cells, not the distances between points, hence the + 1: 1 to 8 with step 3 gives
    // gradations at 1, 4 and 7, and a free xMaximum of 9, the last cell of the third group.
    s.xLast = LastGradation(s.xFirst, std::ceil((std::floor(s.xMaximum) - start + 1) / s.xStep) - 1);
    if (!current_.axis.xMinimumFixed) s.xMinimum = start;
    if (!current_.axis.xMaximumFixed) s.xMaximum = double(s.xLast + 1) * s.xStep + start - 1;
}

void CategoryBarChart::ComputeScale() {
    AxisChart::ComputeScale();
    AxisState& s = state_;
    const Spans spans = ScreenSpans();
    const double xStart = spans.xStart, xSpan = spans.xSpan;
    // Replaces the base class's x scale with one that has room for a whole cell per category.
    // Categories 1 to 4 on 400 pixels get 100 each, with category 1 centred 50 pixels after
    // xStart.
    s.xScale = xSpan / (s.xMaximum - s.xMinimum + 1);
    s.xOffset = xStart + s.xScale * (0.5 - s.xMinimum);
    // The axis line sits on the cell boundary, half a category before the origin, and needs the
    // new scale.
    const POINT line = ValueToPoint(s.xOrigin - 0.5, s.yOrigin);
    s.verticalLine = line.x;
    s.horizontalLine = line.y;
}

int32_t CategoryBarChart::SlotsFromHere() {
    int64_t slots = 0;
    for (AxisChart* chart = this; chart; chart = chart->Overlay()) slots += chart->BarSlotsPerCategory();
    return int32_t(std::min<int64_t>(slots, INT32_MAX));
}

void CategoryBarChart::ComputeCellGeometry() {
    AxisState& s = state_;
    const int32_t spacing = current_.parameters.columnSpacing;
    const int32_t n = std::max(SlotsFromHere(), 1);
    s.halfGap = s.xScale > 0 ? spacing : -spacing;
    s.barWidth = (s.xScale - 2.0 * s.halfGap) / n;
    // Bars under 5 pixels give up the gap: a scale of 40 with spacing 5 and 8 slots gives 3.75, so
    // the width becomes 40 / 8 = 5. The sign test catches a gap wider than the cell, which would
    // turn the width round.
    if (!(std::fabs(s.barWidth) >= 5.0 && s.barWidth * s.xScale >= 0)) {
        s.halfGap = 0;
        s.barWidth = s.xScale / n;
    }
    s.slots = n;
    s.slotOffset = 0;
}

bool CategoryBarChart::CellAt(int32_t px, int32_t py, int32_t* category, double* fraction, double* yValue) {
    const double xv = (px - state_.xOffset) / state_.xScale;
    *yValue = (py - state_.yOffset) / state_.yScale;
    // Cells are centred on whole numbers: xv = 2.7 lies in category 3 at fraction 0.2, and 2.4 in
    // category 2 at 0.9.
    const double c = std::floor(xv + 0.5);
    const SeriesBounds& bounds = series_.Bounds();
    if (!(c >= bounds.first && c <= bounds.last)) return false;
    *category = int32_t(c);
    *fraction = xv + 0.5 - c;
    return true;
}

}  // namespace chart
