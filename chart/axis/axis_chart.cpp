/*
 * Lays out and paints a chart with two axes together with the charts overlaid on it. Draw links
 * the charts by name into chain_, merges their ranges so that they share bounds, step and scale,
 * and then paints back to front. The first chart leads: its plot rectangle, step and scale are
 * copied to the others. Results pass from phase to phase in each chart's state_, so the phases
 * depend on their order: ranges, steps, gradations, origins, scale, labels. Labels are drawn once
 * for measuring, and the plot is shrunk and scaled again before the visible drawing.
 */
#include "chart/axis/axis_chart.h"

#include <algorithm>
#include <cmath>

#include "chart/component/chart_host.h"
#include "chart/component/chart_manager.h"
#include "chart/axis/axis_steps.h"
#include "chart/text/chart_legend.h"
#include "chart/text/chart_text.h"
#include "platform/gdi/gdi.h"
#include "values/masks/numeric_mask.h"

namespace chart {
namespace {

// Room added to each label's measured size while that axis has its automatic step flag set.
constexpr int32_t kStepFlagWidth = 5;
constexpr int32_t kStepFlagHeight = 2;

}  // namespace

int32_t ToPixel(double value) {
    constexpr double kFar = 1 << 15;
    if (!(value > -kFar)) return -int32_t(kFar);
    if (!(value < kFar)) return int32_t(kFar);
    return int32_t(std::floor(value + 0.5));
}

int32_t AxisChart::XPixel(double value) const { return ToPixel(state_.xScale * value + state_.xOffset); }
int32_t AxisChart::YPixel(double value) const { return ToPixel(state_.yScale * value + state_.yOffset); }

// XPixel and YPixel give positions along the chart's own axes; when the x axis runs vertically,
// the two change places on the screen.
POINT AxisChart::ValueToPoint(double x, double y) const {
    const int32_t px = XPixel(x), py = YPixel(y);
    return XHorizontal() ? POINT{px, py} : POINT{py, px};
}

// Inverts XPixel apart from its rounding. A scale of zero has no inverse and gives -1.
double AxisChart::ValueAtPosition(int32_t pixel) {
    return state_.xScale != 0 ? (pixel - state_.xOffset) / state_.xScale : -1.0;
}

// The value counts only on true; on false the output may already have been overwritten. The
// missing-value test needs the raw number, so it precedes the logarithm. On a logarithmic axis
// -100 reads as 2, because the sign is dropped, and 0 becomes minus infinity and is refused.
bool AxisChart::SeriesValue(int32_t series, int32_t category, double* value) {
    if (!series_.GetValue(series, category, value) || IsMissing(*value)) return false;
    if (current_.parameters.logarithmic) *value = std::log10(std::fabs(*value));
    return std::isfinite(*value);
}

// Visits every stride-th series from first, so values that alternate between series can be ranged
// separately. The stride must not be zero, or the loop would stay on one series.
bool AxisChart::ValueRange(int32_t first, int32_t stride, double* minimum, double* maximum) {
    const SeriesBounds& bounds = series_.Bounds();
    *minimum = kNoMinimum;
    *maximum = kNoMaximum;
    for (int32_t s = first; s >= 1 && s <= series_.Count(); s += stride) {
        // The 64-bit counter lets the loop end even when the last category is the largest 32-bit
        // number.
        for (int64_t c = bounds.first; c <= bounds.last; ++c) {
            double v = 0;
            if (!SeriesValue(s, int32_t(c), &v)) continue;
            *minimum = std::min(*minimum, v);
            *maximum = std::max(*maximum, v);
        }
    }
    return *minimum <= *maximum;
}

// The collection's bounds from the values as SeriesValue reads them, so
// that logarithms and values that are not finite play no part.
void AxisChart::CollectionRangeY(bool widen) {
    // No usable value gives the range 0 to 0. Widening pulls zero into the range: 5 to 20 becomes
    // 0 to 20, and -8 to -3 becomes -8 to 0.
    double minimum = 0, maximum = 0;
    if (!ValueRange(1, 1, &minimum, &maximum)) minimum = maximum = 0;
    state_.yMinimum = widen ? std::min(minimum, 0.0) : minimum;
    state_.yMaximum = widen ? std::max(maximum, 0.0) : maximum;
}

// Legends across the overlay: own items first, then the overlay's.
uint32_t AxisChart::ItemColor(int32_t index) {
    // Items are numbered from 1, so with three own items, item 5 is the overlay's item 2. The
    // overlay repeats the same step for its own overlay.
    if (overlay_ && index > OwnCount()) return overlay_->ItemColor(index - OwnCount());
    return ChartObject::ItemColor(index);
}

int32_t AxisChart::LegendItemCount() { return OwnCount() + (overlay_ ? overlay_->LegendItemCount() : 0); }

// Sums over the chain the groups that the first index points take up: six own items at two values
// per point contribute 9 for index 3. valuesPerPoint_ must not be zero.
int32_t AxisChart::GroupOffset(int32_t index) {
    return OwnCount() / valuesPerPoint_ * index + (overlay_ ? overlay_->GroupOffset(index) : 0);
}

std::u16string AxisChart::LegendItemText(int32_t item) {
    if (overlay_ && item > OwnCount()) return overlay_->LegendItemText(item - OwnCount());
    return ChartObject::LegendItemText(item);
}

// Item 0 asks for the first item and -1 reports the end. Own items advance by valuesPerPoint_:
// with six items and three values per point the order is 1, 4, then the overlay.
int32_t AxisChart::NextLegendItem(int32_t item) {
    const int32_t own = OwnCount();
    if (!overlay_) return ChartObject::NextLegendItem(item);
    if (item <= own) {
        const int64_t next = item == 0 ? 1 : int64_t(item) + valuesPerPoint_;
        if (next <= own) return int32_t(next);
        // Makes item - own zero below, which asks the overlay for its first item.
        item = own;
    }
    const int32_t next = overlay_->NextLegendItem(item - own);
    return next < 0 ? -1 : next + own;
}

// The end gradations take the axis bounds themselves, because a fixed bound need not be a multiple
// of the step. With a fixed minimum of 3 and a step of 5, index 0 stands for 3 and index 1 for 5.
double AxisChart::GradationValueX(int64_t index) {
    if (index == state_.xFirst) return state_.xMinimum;
    if (index == state_.xLast) return state_.xMaximum;
    return double(index) * state_.xStep;
}

double AxisChart::GradationValueY(int64_t index) const {
    if (index == state_.yFirst) return state_.yMinimum;
    if (index == state_.yLast) return state_.yMaximum;
    return double(index) * state_.yStep;
}

std::u16string AxisChart::GradationTextX(int64_t index, CXNumericMask* mask) {
    return FormatValue(GradationValueX(index), mask, -1);
}

// Each fixed bound pushes the opposite one along if needed, so the range is never inverted. The x
// minimum is applied last and wins a conflict: a fixed maximum of 10 with a fixed minimum of 20
// gives 20 to 20.
void AxisChart::ApplyFixedBounds() {
    const ChartAxisSettings& a = current_.axis;
    AxisState& s = state_;
    if (a.xMaximumFixed) {
        s.xMaximum = a.xMaximum;
        s.xMinimum = std::min(s.xMinimum, a.xMaximum);
    }
    if (a.xMinimumFixed) {
        s.xMinimum = a.xMinimum;
        s.xMaximum = std::max(s.xMaximum, a.xMinimum);
    }
    if (a.yBoundsFixed) {
        s.yMinimum = a.yMinimum;
        s.yMaximum = a.yMaximum > a.yMinimum ? a.yMaximum : a.yMinimum;
    }
}

// Passes NiceStep the pixels available for one unit of value; an empty range would divide by zero,
// so it gets a step of 1.
double AxisChart::AutomaticStep(double range, int32_t pixels, bool tenfold, CXNumericMask* mask) const {
    if (range == 0) return 1.0;
    return NiceStep(double(pixels) / range, kGradationSpacing, false, tenfold, mask);
}

// A step of 0 in the settings asks for a computed one. Draw calls this for the first chart only
// and copies both steps to the others.
void AxisChart::ComputeSteps() {
    const ChartAxisSettings& a = current_.axis;
    AxisState& s = state_;
    s.xStep = a.xStep;
    if (s.xStep == 0)
        s.xStep = AutomaticStep(s.xMaximum - s.xMinimum, plot_.right - plot_.left, a.xStepAutomatic, nullptr);
    s.yStep = a.yStep;
    MaskHolder mask = MakeMask(*this, kAxisMask);
    if (s.yStep == 0)
        s.yStep = AutomaticStep(s.yMaximum - s.yMinimum, plot_.bottom - plot_.top, a.yStepAutomatic, mask.get());
}

// The origin is zero, or the bound nearest to it: 5 to 20 gives 5, and -8 to -3 gives -3. The
// inner maximum keeps the upper limit from falling below the lower one, which std::clamp does not
// allow.
void AxisChart::ComputeOriginX() { state_.xOrigin = std::clamp(0.0, state_.xMinimum, std::max(state_.xMinimum, state_.xMaximum)); }
void AxisChart::ComputeOriginY() { state_.yOrigin = std::clamp(0.0, state_.yMinimum, std::max(state_.yMinimum, state_.yMaximum)); }

// Widens the range to whole steps: 3 to 17 with a step of 5 has gradations 0 to 4 and becomes 0 to
// 20. A fixed bound keeps its value, and only its gradation index is rounded outwards. The step is
// capped first because both indexes are computed from it.
void AxisChart::ComputeGradationsX() {
    AxisState& s = state_;
    s.xStep = CappedStep(s.xMinimum, s.xMaximum, s.xStep);
    s.xFirst = GradationIndex(std::floor(s.xMinimum / s.xStep));
    s.xLast = LastGradation(s.xFirst, std::ceil(s.xMaximum / s.xStep));
    if (!current_.axis.xMinimumFixed) s.xMinimum = double(s.xFirst) * s.xStep;
    if (!current_.axis.xMaximumFixed) s.xMaximum = double(s.xLast) * s.xStep;
}

void AxisChart::ComputeGradationsY() {
    AxisState& s = state_;
    s.yStep = CappedStep(s.yMinimum, s.yMaximum, s.yStep);
    s.yFirst = GradationIndex(std::floor(s.yMinimum / s.yStep));
    s.yLast = LastGradation(s.yFirst, std::ceil(s.yMaximum / s.yStep));
    // The y bounds are fixed as a pair, unlike those of x.
    if (current_.axis.yBoundsFixed) return;
    s.yMinimum = double(s.yFirst) * s.yStep;
    s.yMaximum = double(s.yLast) * s.yStep;
}

void AxisChart::ComputeVisibleCategories() {
    state_.firstVisible = series_.Bounds().first;
    state_.lastVisible = series_.Bounds().last;
}

// Returns the x axis's start and span, then those of the y axis. Spans are signed: an upward axis
// on a plot from 0 to 200 starts at 200 and spans -200, so the scale needs no separate case for
// direction.
AxisChart::Spans AxisChart::ScreenSpans() const {
    const ChartParameters& p = current_.parameters;
    const double hStart = p.horizontalRightwards ? plot_.left : plot_.right;
    const double hEnd = p.horizontalRightwards ? plot_.right : plot_.left;
    const double vStart = p.verticalUpwards ? plot_.bottom : plot_.top;
    const double vEnd = p.verticalUpwards ? plot_.top : plot_.bottom;
    if (XHorizontal()) return {hStart, hEnd - hStart, vStart, vEnd - vStart};
    return {vStart, vEnd - vStart, hStart, hEnd - hStart};
}

// The minimum lands on the axis's start and the maximum on its end. For 0 to 20 across pixels 100
// to 500 the scale is 20 and the offset 100, so 5 falls on pixel 200. An empty range uses the
// whole span as its scale, which avoids a division by zero.
void AxisChart::ComputeScale() {
    AxisState& s = state_;
    const auto [xStart, xSpan, yStart, ySpan] = ScreenSpans();
    s.xScale = s.xMaximum > s.xMinimum ? xSpan / (s.xMaximum - s.xMinimum) : xSpan;
    s.yScale = s.yMaximum > s.yMinimum ? ySpan / (s.yMaximum - s.yMinimum) : ySpan;
    s.xOffset = xStart - s.xMinimum * s.xScale;
    s.yOffset = yStart - s.yMinimum * s.yScale;
    // The axis lines cross at the origin, so ComputeOriginX and ComputeOriginY must have run.
    const POINT line = ValueToPoint(s.xOrigin, s.yOrigin);
    s.verticalLine = line.x;
    s.horizontalLine = line.y;
}

// Grid lines and ticks convert the same gradation values through the same scale, so they meet on
// the same pixels.
void AxisChart::DrawGridX() {
    for (int64_t i = state_.xFirst; i <= state_.xLast; ++i) DrawGridLineX(XPixel(GradationValueX(i)));
}

void AxisChart::DrawGridY() {
    for (int64_t i = state_.yFirst; i <= state_.yLast; ++i) DrawGridLineY(YPixel(GradationValueY(i)));
}

void AxisChart::DrawTicksX() {
    for (int64_t i = state_.xFirst; i <= state_.xLast; ++i) DrawTickX(XPixel(GradationValueX(i)));
}

void AxisChart::DrawTicksY() {
    for (int64_t i = state_.yFirst; i <= state_.yLast; ++i) DrawTickY(YPixel(GradationValueY(i)));
}

// Follows overlay names from this chart, which is always the first entry. The chain ends at an
// empty or unknown name or at a chart that is not an AxisChart. Each chart found takes over its
// pending settings and refreshes its series before its own overlay name is read. overlayDCs_ runs
// parallel to chain_ and keeps each chart's device context for ClearChain.
void AxisChart::ResolveChain() {
    chain_.assign(1, this);
    overlayDCs_.assign(1, dc_);
    ChartManager* manager = host_ ? host_->Manager() : nullptr;
    for (AxisChart* chart = this; chart;) {
        chart->overlay_ = nullptr;
        const std::u16string& name = chart->current_.overlayName;
        ChartObject** found = manager && !name.empty() ? manager->Charts().Find(name.c_str()) : nullptr;
        AxisChart* next = found ? dynamic_cast<AxisChart*>(*found) : nullptr;
        // A name that leads back into the chain ends it.
        if (next && std::find(chain_.begin(), chain_.end(), next) != chain_.end()) next = nullptr;
        if (next) {
            overlayDCs_.push_back(next->dc_);
            next->current_.TakeOver(next->pending_);
            next->series_.Refresh(next);
            chain_.push_back(next);
        }
        chart->overlay_ = next;
        chart = next;
    }
}

// Undoes the links and returns the device contexts that Draw replaced. The first chart used its
// own, so index 0 is skipped.
void AxisChart::ClearChain() {
    for (size_t i = 0; i < chain_.size(); ++i) {
        chain_[i]->overlay_ = nullptr;
        if (i > 0) chain_[i]->dc_ = overlayDCs_[i];
    }
    chain_.clear();
}

// Runs the operation on every chart before merging, then writes the widest range back to all of
// them. Ranges of 0 to 20 and -5 to 10 leave both charts with -5 to 20. All fields are merged, but
// only those chosen by what are stored, so values from other phases stay as they were.
void AxisChart::RunMerged(void (AxisChart::*operation)(), Merge what) {
    for (AxisChart* chart : chain_) (chart->*operation)();
    AxisState merged = state_;
    for (AxisChart* chart : chain_) {
        const AxisState& o = chart->state_;
        merged.xMinimum = std::min(merged.xMinimum, o.xMinimum);
        merged.xMaximum = std::max(merged.xMaximum, o.xMaximum);
        merged.yMinimum = std::min(merged.yMinimum, o.yMinimum);
        merged.yMaximum = std::max(merged.yMaximum, o.yMaximum);
        merged.xFirst = std::min(merged.xFirst, o.xFirst);
        merged.xLast = std::max(merged.xLast, o.xLast);
        merged.yFirst = std::min(merged.yFirst, o.yFirst);
        merged.yLast = std::max(merged.yLast, o.yLast);
        merged.firstVisible = std::min(merged.firstVisible, o.firstVisible);
        merged.lastVisible = std::max(merged.lastVisible, o.lastVisible);
    }
    // Joined ranges can hold more gradations than any single chart's: 0 to 4 and -3 to 2 become -3
    // to 4. The last index is therefore limited again.
    merged.xLast = LastGradation(merged.xFirst, double(merged.xLast));
    merged.yLast = LastGradation(merged.yFirst, double(merged.yLast));
    for (AxisChart* chart : chain_) {
        AxisState& o = chart->state_;
        switch (what) {
            case kMergeGradationsX:
                o.xFirst = merged.xFirst;
                o.xLast = merged.xLast;
                // Gradation merges store the bounds too, since the operation may have moved them
                // to whole steps.
                [[fallthrough]];
            case kMergeX:
                o.xMinimum = merged.xMinimum;
                o.xMaximum = merged.xMaximum;
                break;
            case kMergeGradationsY:
                o.yFirst = merged.yFirst;
                o.yLast = merged.yLast;
                [[fallthrough]];
            case kMergeY:
                o.yMinimum = merged.yMinimum;
                o.yMaximum = merged.yMaximum;
                break;
            case kMergeVisible:
                o.firstVisible = merged.firstVisible;
                o.lastVisible = merged.lastVisible;
                break;
        }
    }
}

// Gives every chart the first one's plot and coordinate system. Needs merged bounds and computed
// origins, and must run again whenever plot_ or the bounds change.
void AxisChart::ScaleChain() {
    for (AxisChart* chart : chain_) {
        chart->plot_ = plot_;
        chart->ComputeScale();
    }
    // Copying from the predecessor in chain order carries the first chart's scale to the last,
    // even where an overlay has other direction settings.
    for (size_t i = 1; i < chain_.size(); ++i) {
        AxisState& o = chain_[i]->state_;
        const AxisState& before = chain_[i - 1]->state_;
        o.xScale = before.xScale;
        o.yScale = before.yScale;
        o.xOffset = before.xOffset;
        o.yOffset = before.yOffset;
        o.verticalLine = before.verticalLine;
        o.horizontalLine = before.horizontalLine;
    }
    // Comes after the copying so that the bar geometry is computed with the shared scale in place.
    for (AxisChart* chart : chain_) chart->ComputeBarGeometry();
    // An overlaid bar chart takes the cell geometry of the first bar chart
    // and the slots it reserves after its own.
    AxisChart* first = nullptr;
    // Counts the slots already taken in a category: bar charts with 2, 3 and 1 slots start at 0, 2
    // and 5. Charts without bars take none.
    int32_t offset = 0;
    for (AxisChart* chart : chain_) {
        if (chart->BarSlotsPerCategory() <= 0) continue;
        if (!first) {
            first = chart;
        } else {
            AxisState& o = chart->state_;
            o.halfGap = first->state_.halfGap;
            o.barWidth = first->state_.barWidth;
            o.slots = first->state_.slots;
            o.slotOffset = offset;
        }
        offset += chart->BarSlotsPerCategory();
    }
}

void AxisChart::SetAxisSides() {
    AxisState& s = state_;
    // An empty range does not count as being at its maximum, although the origin equals both of
    // its ends there.
    const bool xAtMaximum = s.xMaximum > s.xMinimum && s.xOrigin == s.xMaximum;
    const bool yAtMaximum = s.yMaximum > s.yMinimum && s.yOrigin == s.yMaximum;
    const bool horizontal = XHorizontal() ? xAtMaximum : yAtMaximum;
    const bool vertical = XHorizontal() ? yAtMaximum : xAtMaximum;
    s.labelsAbove = current_.parameters.verticalUpwards ? horizontal : !horizontal;
    s.labelsRight = current_.parameters.horizontalRightwards ? vertical : !vertical;
}

// Records the largest label width and height of each axis, then compares them with the pixels
// between gradations. Needs the scale from ScaleChain, and may change the x step and bounds
// through EnlargeXStep.
void AxisChart::MeasureLabels() {
    AxisState& s = state_;
    const ChartAxisSettings& a = current_.axis;
    FontScope font(dc_, *this, kLabelFont, false);
    MaskHolder mask = MakeMask(*this, kAxisMask);
    s.xLabel = s.yLabel = SIZE{0, 0};
    for (int64_t i = s.xFirst; i <= s.xLast; ++i) {
        SIZE size = MeasureText(*this, GradationTextX(i, mask.get()));
        if (a.xStepAutomatic) size = {size.cx + kStepFlagWidth, size.cy + kStepFlagHeight};
        s.xLabel = {std::max(s.xLabel.cx, size.cx), std::max(s.xLabel.cy, size.cy)};
    }
    for (int64_t i = s.yFirst; i <= s.yLast; ++i) {
        SIZE size = MeasureText(*this, FormatValue(GradationValueY(i), mask.get(), -1));
        if (a.yStepAutomatic) size = {size.cx + kStepFlagWidth, size.cy + kStepFlagHeight};
        s.yLabel = {std::max(s.yLabel.cx, size.cx), std::max(s.yLabel.cy, size.cy)};
    }
    const double xCell = std::fabs(s.xScale) * s.xStep;
    s.xUpright = XHorizontal() ? xCell > s.xLabel.cx : true;
    s.yUpright = XHorizontal() ? true : std::fabs(s.yScale) * s.yStep > s.yLabel.cx;
    // On a vertical x axis, or a horizontal one whose labels are not upright, the label height has
    // to fit between gradations. On a horizontal axis with 12 pixels per step, labels of 30 x 15
    // are not upright, and 12 < 15 enlarges the step.
    if (a.xStepAutomatic && s.xUpright != XHorizontal() && xCell < s.xLabel.cy) EnlargeXStep();
}

// Multiplies the step by a factor taken from the present spacing and the label height, falling
// back to 1 if the product is zero or not finite. The whole chain gets the new step, and its
// gradations, bounds and origins are worked out again. Draw's second ScaleChain then brings the
// scale into line.
void AxisChart::EnlargeXStep() {
    AxisState& s = state_;
    s.xStep *= NiceStep(std::fabs(s.xScale) * s.xStep, s.xLabel.cy, false, true, nullptr);
    if (s.xStep == 0 || !std::isfinite(s.xStep)) s.xStep = 1.0;
    for (AxisChart* chart : chain_) chart->state_.xStep = s.xStep;
    RunMerged(&AxisChart::ComputeGradationsX, kMergeGradationsX);
    for (AxisChart* chart : chain_) chart->ComputeOriginX();
}

void AxisChart::DrawLabelsOfChain() {
    DrawXLabels();
    DrawYLabels();
    for (AxisChart* chart : chain_)
        if (chart->current_.labelFlags[kShowValue]) chart->DrawValueLabels();
}

// Finds how far the labels reach beyond the plot by drawing them into a memory device context,
// where nothing shows, with text bounds switched on. The bounds start from the plot grown by the
// depth, so that room is reserved even without labels.
void AxisChart::FitLabels() {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    // One saved context is enough, because Draw has already lent the first chart's context to the
    // whole chain.
    HDC saved = dc_;
    const int32_t d = Depth();
    const RECT grown{plot_.left, plot_.top - d, plot_.right + d, plot_.bottom};
    for (AxisChart* chart : chain_) {
        chart->dc_ = memory;
        chart->textBounds_ = grown;
        chart->hasTextBounds_ = true;
    }
    DrawLabelsOfChain();
    for (AxisChart* chart : chain_) {
        chart->dc_ = saved;
        UnionRect(&textBounds_, &textBounds_, &chart->textBounds_);
    }
    DeleteDC(memory);
    // All charts end with the union of the bounds, collected through the first chart's rectangle
    // above.
    for (AxisChart* chart : chain_) chart->textBounds_ = textBounds_;
    const RECT& b = textBounds_;
    // Moves each edge inwards by the amount of the overhang: with the edge at 500 and text
    // reaching 512, the new edge is 2 * 500 - 512 = 488.
    if (b.right > plot_.right) plot_.right = 2 * plot_.right - b.right;
    if (b.left < plot_.left) plot_.left = 2 * plot_.left - b.left;
    if (b.top < plot_.top) plot_.top = 2 * plot_.top - b.top;
    if (b.bottom > plot_.bottom) plot_.bottom = 2 * plot_.bottom - b.bottom;
}

// The first chart with category bars supplies the grid and ticks for the whole chain; without one,
// this chart does.
AxisChart* AxisChart::GridChart() {
    for (AxisChart* chart : chain_)
        if (chart->HasCategoryBars()) return chart;
    return this;
}

uint32_t AxisChart::Draw() {
    ResolveChain();
    // The destructor runs on every return below, so overlay links and lent device contexts do not
    // outlast the drawing.
    struct Unlink {
        AxisChart* chart;
        ~Unlink() { chart->ClearChain(); }
    } unlink{this};
    for (AxisChart* chart : chain_) {
        const ChartParameters& p = chart->current_.parameters;
        AxisState& s = chart->state_;
        // Directions along the chart's own axes are derived from the screen directions, which swap
        // roles when the x axis is vertical.
        s.categoryDirection = p.xAxisHorizontal ? p.horizontalRightwards : p.verticalUpwards;
        s.valueDirection = p.xAxisHorizontal ? p.verticalUpwards : p.horizontalRightwards;
        if (chart != this) chart->dc_ = dc_;
    }
    GetDrawingRect(&plot_);
    // An empty plot, here or after a later step, ends the drawing early; the result is 1 in either
    // case.
    if (IsRectEmpty(&plot_)) return 1;
    DrawTitle(*this);
    if (IsRectEmpty(&plot_)) return 1;
    DrawLegend(*this, plot_);
    if (IsRectEmpty(&plot_)) return 1;
    // Keeps the area as it was before axis titles and labels take their share.
    state_.outer = plot_;
    for (AxisChart* chart : chain_) chart->plot_ = plot_;

    // Fixed bounds come after the merge so that they override the data's range, and before the
    // steps, which depend on the final range.
    RunMerged(&AxisChart::ComputeRangeX, kMergeX);
    RunMerged(&AxisChart::ComputeRangeY, kMergeY);
    for (AxisChart* chart : chain_) chart->ApplyFixedBounds();
    ComputeSteps();
    // Gradation indexes count multiples of the step, so they can be merged only once all charts
    // use the same one.
    for (AxisChart* chart : chain_) {
        chart->state_.xStep = state_.xStep;
        chart->state_.yStep = state_.yStep;
    }
    RunMerged(&AxisChart::ComputeGradationsX, kMergeGradationsX);
    RunMerged(&AxisChart::ComputeGradationsY, kMergeGradationsY);
    for (AxisChart* chart : chain_) {
        chart->ComputeOriginX();
        chart->ComputeOriginY();
    }
    for (AxisChart* chart : chain_) chart->SetAxisSides();
    RunMerged(&AxisChart::ComputeVisibleCategories, kMergeVisible);

    ReserveAxisTitles();
    if (IsRectEmpty(&plot_)) return 1;
    // Labels can be measured only with a scale in place, but fitting them shrinks the plot, so the
    // chain is scaled a second time before anything is painted with it.
    ScaleChain();
    MeasureLabels();
    FitLabels();
    if (IsRectEmpty(&plot_)) return 1;
    ScaleChain();

    DrawAxisTitles();
    const ChartAxisSettings& a = current_.axis;
    AxisChart* grid = GridChart();
    // From here on later items cover earlier ones: the frame and grid lie beneath the axes and
    // series, and the labels come last.
    if (a.gridX || a.gridY) DrawFrame();
    if (a.gridX) grid->DrawGridX();
    if (a.gridY) grid->DrawGridY();
    DrawAxes();
    grid->DrawTicksX();
    grid->DrawTicksY();
    const SeriesBounds& bounds = series_.Bounds();
    // The first chart decides for the whole chain: it needs at least one category and enough
    // series for one complete point.
    if (bounds.last >= bounds.first && series_.Count() / valuesPerPoint_ >= 1)
        for (AxisChart* chart : chain_) chart->DrawSeries();
    for (AxisChart* chart : chain_)
        if (chart->current_.labelFlags[kShowValue]) chart->DrawValueLabels();
    DrawXLabels();
    DrawYLabels();
    return 1;
}

}  // namespace chart
