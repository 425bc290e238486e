/*
 * Lays out a pie chart, places its labels and finds the slice under a point. Draw sets the shared
 * state in a fixed order: plot_ after title and legend, then total_, the centre and radius_, which
 * FitRadius may reduce before FillSlices and DrawLabels use it. LocatePoint works from the total,
 * centre and radius that Draw left behind, so it depends on an earlier drawing. The slices are not
 * stored; each step reads them again through Slices, and sizes use magnitudes while the sign stays
 * in Slice::value.
 */
#include "chart/pie/pie_chart.h"

#include <algorithm>
#include <cmath>

#include "chart/drawing/chart_colours.h"
#include "chart/text/chart_legend.h"
#include "chart/text/chart_text.h"
#include "platform/gdi/gdi.h"
#include "values/masks/numeric_mask.h"

namespace chart {
namespace {

constexpr double kHalfTurn = 3.14159265359;
// 4 / π: multiplying by it turns radians into eighths of a turn.
constexpr double kOctantsPerRadian = 1.2732395447350788;
// One thirtieth of a turn, 12 degrees: with a total of 100, values below about 3.33 fall under it.
constexpr double kSmallSlice = 0.20943951023933333;
constexpr int32_t kLabelGap = 4;
constexpr int32_t kFitMargin = 3;

// Converting a double outside the int32_t range is undefined in C++, so both ends are clamped
// first. The negated comparisons also catch NaN, which gives INT32_MIN. Values in range are cut
// towards zero.
int32_t Saturate(double value) {
    if (!(value > double(INT32_MIN))) return INT32_MIN;
    if (!(value < double(INT32_MAX))) return INT32_MAX;
    return int32_t(value);
}

}  // namespace

uint32_t LabelAlignment(double angle) {
    // The ninth entry repeats the first, because an angle just short of a full turn rounds to
    // octant 8, which is the top again.
    static constexpr uint32_t kByOctant[9] = {9, 8, 4, 0, 1, 2, 6, 10, 9};
    // Adding 0.5 centres each octant on its direction: a quarter turn gives 2.0 + 0.5, floored to
    // 2, and so entry 4.
    const double octant = std::floor(NormalizeAngle(angle) * kOctantsPerRadian + 0.5);
    // NaN fails both comparisons and takes the fallback 5 instead of indexing the table.
    return octant >= 0 && octant <= 8 ? kByOctant[int(octant)] : 5;
}

std::vector<PieChart::Slice> PieChart::Slices() {
    std::vector<Slice> slices;
    ValueSeries* values = series_.GetSeries(1, false);
    if (!values || values->FirstCategory() > values->LastCategory()) return slices;
    const bool logarithmic = current_.parameters.logarithmic != 0;
    // The 64-bit counter lets the loop end even when the last category is INT32_MAX.
    for (int64_t c = values->FirstCategory(); c <= values->LastCategory(); ++c) {
        double value = 0;
        if (!values->GetValue(int32_t(c), &value)) continue;
        // 100 becomes 2 and 0.01 becomes -2, whose magnitude then sizes the slice. Zero gives
        // minus infinity, which the next test drops.
        if (logarithmic) value = std::log10(std::fabs(value));
        if (!std::isfinite(value)) continue;
        slices.push_back({int32_t(c), value});
    }
    return slices;
}

int32_t PieChart::LegendItemCount() {
    const SeriesBounds& bounds = series_.Bounds();
    if (bounds.first > bounds.last) return 0;
    // Computed in double so that a wide range cannot overflow; categories -1 to 3 give 5.
    // Categories without a value count too.
    return Saturate(double(bounds.last) - bounds.first + 1);
}

std::u16string PieChart::LegendItemText(int32_t item) {
    return series_.Labels() ? series_.Labels()->GetLabel(item) : u"";
}

// Angles run clockwise from twelve o'clock, so sine moves x, and cosine is subtracted because y
// grows downwards. With centre (100, 100) and reach 50, angle 0 gives (100, 50) and a quarter turn
// (150, 100).
POINT PieChart::PointOnCircle(double angle, int32_t extra) const {
    const double reach = double(radius_) + extra;
    return {Saturate(centreX_ + std::floor(std::sin(angle) * reach + 0.5)),
            Saturate(centreY_ - std::floor(std::cos(angle) * reach + 0.5))};
}

PieChart::LabelTexts PieChart::TextsOf(const Slice& slice, CXNumericMask* valueMask, CXNumericMask* percentMask) {
    LabelTexts texts;
    const uint32_t* flags = current_.labelFlags;
    if (flags[kShowLabel]) texts.label = LegendItemText(slice.category);
    if (flags[kShowValue]) texts.value = FormatValue(slice.value, valueMask, -1);
    // Needs total_ to be set and nonzero, which Draw ensures first. The sign is dropped: -25 in a
    // total of 100 shows as 25.
    if (flags[kShowPercent]) texts.percent = FormatValue(std::fabs(slice.value) / total_ * 100, percentMask, -1);
    return texts;
}

// The texts are stacked, so the widest sets the width and the heights add up, with empty texts
// taking no line. DrawLabels steps down in the same way. Both callers open a FontScope for the
// label font beforehand.
SIZE PieChart::MeasureLabel(const LabelTexts& texts) {
    SIZE total{0, 0};
    for (const std::u16string* text : {&texts.label, &texts.value, &texts.percent}) {
        if (text->empty()) continue;
        const SIZE size = MeasureText(*this, *text);
        total.cx = std::max(total.cx, size.cx);
        total.cy += size.cy;
    }
    return total;
}

// Only ever lowers radius_: each slice's label, placed at the slice's middle angle, sets a
// horizontal and a vertical limit, and the smallest one wins.
void PieChart::FitRadius() {
    FontScope font(dc_, *this, kLabelFont, false);
    const double halfWidth = (plot_.right - plot_.left) / 2 - kFitMargin;
    const double halfHeight = (plot_.bottom - plot_.top) / 2 - kFitMargin;
    MaskHolder valueMask = MakeMask(*this, kValueMask);
    MaskHolder percentMask = MakeMask(*this, kPercentMask);
    double sum = 0;
    for (const Slice& slice : Slices()) {
        const double v = std::fabs(slice.value);
        // The middle of the slice: values 1 and 3 have total 4 and middles at 0.5/4 and 2.5/4 of a
        // turn, 45 and 225 degrees. DrawLabels uses the same formula, so the two must change
        // together.
        const double angle = (sum + v / 2) / total_ * kFullTurn + current_.parameters.pieStartAngle;
        sum += v;
        SIZE size = MeasureLabel(TextsOf(slice, valueMask.get(), percentMask.get()));
        const uint32_t alignment = LabelAlignment(angle);
        // A centred text reaches only half its size to either side of its anchor, so only half has
        // to fit.
        if ((alignment & kHorizontalAlignment) == kAlignCentre) size.cx /= 2;
        if ((alignment & kVerticalAlignment) == kAlignMiddle) size.cy /= 2;
        const int32_t pullOut = current_.GetPullOut(slice.category);
        // Close to the vertical the label hardly moves sideways as the radius grows, and dividing
        // by a sine near zero would give a meaningless limit. The cosine test does the same near
        // the horizontal.
        if (std::fabs(std::sin(angle)) > 0.01) {
            // With halfWidth 97, a label 30 wide, sine 1 and no pull-out, the limit is 97 - 30 - 4
            // = 63.
            const int32_t limit = Saturate((halfWidth - size.cx - 4) / std::fabs(std::sin(angle)) - pullOut);
            if (radius_ >= limit) radius_ = limit;
        }
        if (std::fabs(std::cos(angle)) > 0.01) {
            const int32_t limit = Saturate((halfHeight - size.cy - 4) / std::fabs(std::cos(angle)) - pullOut);
            if (radius_ >= limit) radius_ = limit;
        }
    }
}

uint32_t PieChart::Draw() {
    GetDrawingRect(&plot_);
    if (IsRectEmpty(&plot_)) return 1;
    DrawTitle(*this);
    if (IsRectEmpty(&plot_)) return 1;
    DrawLegend(*this, plot_);
    if (IsRectEmpty(&plot_)) return 1;
    total_ = 0;
    for (const Slice& slice : Slices()) total_ += std::fabs(slice.value);
    // The total divides every slice angle and percentage, so nothing is drawn when it is zero, as
    // with no slices, or has overflowed to infinity.
    if (total_ == 0 || !std::isfinite(total_)) return 1;
    const int32_t depth = current_.parameters.depth;
    // Leaves room for the depth above and to the right. A plot of 0 to 210 both ways with depth 10
    // gets centre (100, 110) and radius 100.
    plot_.top += depth;
    plot_.right -= depth;
    centreX_ = (plot_.left + plot_.right) / 2;
    centreY_ = (plot_.top + plot_.bottom) / 2;
    radius_ = std::min((plot_.right - plot_.left) / 2, (plot_.bottom - plot_.top) / 2);
    FitRadius();
    if (radius_ < 1) return 1;
    FillSlices();
    const uint32_t* flags = current_.labelFlags;
    if (flags[kShowValue] || flags[kShowPercent] || flags[kShowLabel]) DrawLabels();
    return 1;
}

void PieChart::DrawLabels() {
    FontScope font(dc_, *this, kLabelFont, true);
    MaskHolder valueMask = MakeMask(*this, kValueMask);
    MaskHolder percentMask = MakeMask(*this, kPercentMask);
    // An empty rectangle: its diagonal is 0, so the overlap test cannot drop the first label.
    RECT last{-1, -1, -1, -1};
    const int32_t depth = current_.parameters.depth;
    double sum = 0;
    for (const Slice& slice : Slices()) {
        const double v = std::fabs(slice.value);
        const double angle = (sum + v / 2) / total_ * kFullTurn + current_.parameters.pieStartAngle;
        sum += v;
        const LabelTexts texts = TextsOf(slice, valueMask.get(), percentMask.get());
        const uint32_t alignment = LabelAlignment(angle);
        const POINT anchor = PointOnCircle(angle, current_.GetPullOut(slice.category));
        const double sliceAngle = v / total_ * kFullTurn;
        const SIZE size = MeasureLabel(texts);
        // Starts vertically centred on the anchor; top alignment hangs the label below it and
        // bottom alignment lifts it above, clear of the depth.
        int32_t y = anchor.y - size.cy / 2;
        if ((alignment & kVerticalAlignment) == kAlignTop) y = anchor.y + kLabelGap;
        if ((alignment & kVerticalAlignment) == kAlignBottom) y = anchor.y - depth - size.cy - kLabelGap;
        int32_t x = anchor.x;
        if ((alignment & kHorizontalAlignment) == kAlignLeft) x = anchor.x + depth + kLabelGap;
        if ((alignment & kHorizontalAlignment) == kAlignRight) x = anchor.x - kLabelGap;
        const RECT box{x, y, x + size.cx, y + size.cy};
        // A narrow slice loses its label when the overlap's diagonal exceeds half that of the last
        // label drawn, compared in squares to avoid roots. If that label was 40 by 20 (2000), an
        // overlap of 25 by 10 gives 4 × 725 = 2900 and skips, while 15 by 10 gives 1300 and draws.
        if (sliceAngle < kSmallSlice) {
            const int64_t w = int64_t(std::min(box.right, last.right)) - std::max(box.left, last.left);
            const int64_t h = int64_t(std::min(box.bottom, last.bottom)) - std::max(box.top, last.top);
            const uint64_t lastW = uint64_t(int64_t(last.right) - last.left);
            const uint64_t lastH = uint64_t(int64_t(last.bottom) - last.top);
            const uint64_t lastDiagonal = lastW * lastW + lastH * lastH;
            if (w > 0 && h > 0 && 4 * (uint64_t(w) * uint64_t(w) + uint64_t(h) * uint64_t(h)) > lastDiagonal &&
                lastDiagonal > 4)
                continue;
        }
        // Reached only by labels that are drawn, so a skipped one is never what the next is
        // compared with.
        last.left = x;
        last.top = y;
        last.right = x + size.cx;
        for (const std::u16string* text : {&texts.label, &texts.value, &texts.percent}) {
            if (text->empty()) continue;
            const SIZE line = MeasureText(*this, *text);
            DrawTextAt(*this, *text, x, y, false, alignment & kHorizontalAlignment, true);
            y += line.cy;
        }
        last.bottom = y;
    }
}

void PieChart::LocatePoint(int32_t x, int32_t y) {
    double angle = 0, distance = 0;
    if (x != centreX_ || y != centreY_) {
        const double dx = double(x) - centreX_;
        const double dy = double(y) - centreY_;
        distance = std::sqrt(dy * dy + dx * dx);
        if (dx != 0 && dy != 0) {
            // Gives the clockwise angle from twelve o'clock. For dx 10, dy -10 it is 45 degrees;
            // for dx 10, dy 10 it is -45, plus a half turn 135; for dx -10, dy -10 it is -45, plus
            // a full turn 315.
            angle = -std::atan(dx / dy);
            if (dy > 0) angle += kHalfTurn;
            if (angle < 0) angle += kFullTurn;
        } else if (dy == 0) {
            angle = dx >= 0 ? 1.5707963268 : 4.71238898038;
        } else {
            angle = dy <= 0 ? 0 : kHalfTurn;
        }
    }
    const std::vector<Slice> slices = Slices();
    if (slices.empty() || total_ == 0) return;
    // The first slice stands when no range matches, for example through rounding at the last end.
    const Slice* found = &slices.front();
    double start = current_.parameters.pieStartAngle;
    for (const Slice& slice : slices) {
        const double end = start + std::fabs(slice.value) / total_ * kFullTurn;
        if (InDifferentTurns(angle, start, end)) {
            found = &slice;
            break;
        }
        start = end;
    }
    // The distance is taken from the common centre: radius 50 and pull-out 10 accept 60 but not
    // 61. Beyond that, pointInfo_ is left as it was.
    if (double(radius_) + current_.GetPullOut(found->category) >= distance) {
        pointInfo_.series = 1;
        pointInfo_.category = found->category;
        pointInfo_.values[0] = found->value;
    }
}

}  // namespace chart
