/*
 * Draws, labels and hit-tests the bars that stand in category cells: side by side, stacked, or
 * spanning a low and a high value. Drawing and labelling pass a callback to WalkBars or
 * WalkLabels, which supply the category and the position along x; the callback fetches the values
 * itself and skips missing ones. LocatePoint works the other way, from a pixel through CellAt to a
 * category and a value, and fills pointInfo_ only on a hit. Both directions rely on the scale and
 * bar geometry in state_, which must be computed first.
 */
#include "chart/axis/bar_charts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "chart/axis/price_items.h"
#include "chart/text/chart_text.h"
#include "values/masks/numeric_mask.h"

namespace chart {
namespace {

// Pixels left free between the end of a bar and its label.
constexpr int32_t kLabelGap = 2;

}  // namespace

void BarCellChart::BarEndLabel(const std::u16string& text, int32_t p, int32_t q) {
    // Depth counts only for labels above or to the right, which must clear the bar's depth as
    // well: with q = 100 and d = 10 the text ends at 88, while a label below starts at 102.
    const int32_t d = Depth();
    const ChartParameters& par = current_.parameters;
    if (XHorizontal()) {
        const int32_t line = state_.horizontalLine;
        // Screen y grows downwards, so a larger q is below the axis line. A bar ending exactly on
        // the line has no side of its own and takes the one its axis direction points to.
        const bool below = q > line || (q == line && !par.verticalUpwards);
        if (below)
            DrawTextAt(*this, text, p, q + kLabelGap, false, kAlignCentre | kAlignTop, true);
        else
            DrawTextAt(*this, text, p, q - d - kLabelGap, false, kAlignCentre | kAlignBottom, true);
        return;
    }
    const int32_t line = state_.verticalLine;
    const bool left = q < line || (q == line && !par.horizontalRightwards);
    if (left)
        DrawTextAt(*this, text, q - kLabelGap, p, false, kAlignRight | kAlignMiddle, true);
    else
        DrawTextAt(*this, text, q + d + kLabelGap, p, false, kAlignLeft | kAlignMiddle, true);
}

void BarCellChart::RangeLabels(const std::u16string& low, int32_t qLow, const std::u16string& high, int32_t qHigh,
                               int32_t p) {
    const int32_t d = Depth();
    // Order the two ends on the screen: `near` first (lower on the screen,
    // or further left).
    const bool lowFirst = XHorizontal() ? qLow >= qHigh : qLow <= qHigh;
    // The texts swap together with their pixels, so a reversed axis still gets each text at its
    // own end. With qLow = 200, qHigh = 120 and no depth, the low text starts at 202 and the high
    // text ends at 118.
    const std::u16string& nearText = lowFirst ? low : high;
    const std::u16string& farText = lowFirst ? high : low;
    const int32_t nearQ = lowFirst ? qLow : qHigh, farQ = lowFirst ? qHigh : qLow;
    if (XHorizontal()) {
        DrawTextAt(*this, nearText, p, nearQ + kLabelGap, false, kAlignCentre | kAlignTop, true);
        DrawTextAt(*this, farText, p, farQ - d - kLabelGap, false, kAlignCentre | kAlignBottom, true);
        return;
    }
    DrawTextAt(*this, nearText, nearQ - kLabelGap, p, false, kAlignRight | kAlignMiddle, true);
    DrawTextAt(*this, farText, farQ + d + kLabelGap, p, false, kAlignLeft | kAlignMiddle, true);
}

void ColumnChart::DrawSeries() {
    const int32_t base = YPixel(state_.yOrigin);
    const double w = state_.barWidth;
    const uint32_t edge = Colour(kColourBorder);
    WalkBars([&](int32_t c, int32_t slot, double x) {
        double v = 0;
        if (!SeriesValue(slot + 1, c, &v)) return;
        // Both edges are rounded from the exact position instead of adding a rounded width, so
        // neighbours share an edge: x = 10.4 and w = 5.3 give 10 to 16, and the next bar, at 15.7,
        // starts at 16.
        OrientedBar(int32_t(std::floor(x + 0.5)), base, int32_t(std::floor(x + w + 0.5)), YPixel(v),
                    ItemColor(slot + 1), edge);
    });
}

void ColumnChart::DrawValueLabels() {
    FontScope font(dc_, *this, kLabelFont, true);
    MaskHolder mask = MakeMask(*this, kValueMask);
    WalkLabels([&](int32_t c, int32_t slot, int32_t p) {
        double v = 0;
        // A value outside the y range gets no label, as its bar end would lie outside the axis.
        if (!SeriesValue(slot + 1, c, &v) || v < state_.yMinimum || v > state_.yMaximum) return;
        BarEndLabel(FormatValue(v, mask.get(), -1), p, YPixel(v));
    });
}

void ColumnChart::LocatePoint(int32_t px, int32_t py) {
    int32_t c = 0;
    double f = 0, yv = 0;
    if (!CellAt(px, py, &c, &f, &yv)) return;
    // halfGap carries the sign of xScale, so the quotient is a fraction of the cell that is not
    // negative on a reversed axis either.
    const double g = state_.halfGap / state_.xScale, e = HitMargin();
    if (!(g <= f && f < 1 - g)) return;
    const int32_t s = int32_t(std::trunc(OwnCount() * f)) + 1;
    double v = 0;
    if (!SeriesValue(s, c, &v)) return;
    // The span from zero to the value, widened by e at both ends, so that a column of value 0 can
    // still be hit. With v = 12 and e = 1, yv must lie between -1 and 13.
    const bool hit = v >= 0 ? (-e < yv && yv < v + e) : (v - e < yv && yv < e);
    if (!hit) return;
    pointInfo_.series = s;
    pointInfo_.category = c;
    pointInfo_.values[0] = v;
}

// Each category counts with the sum of its absolute values, matching how DrawSeries stacks them: 3
// and -4 reach 7. Without categories the range stays 0 to 0.
void StackedColumnChart::ComputeRangeY() {
    const SeriesBounds& bounds = series_.Bounds();
    state_.yMinimum = state_.yMaximum = 0;
    bool any = false;
    for (int64_t c = bounds.first; c <= bounds.last; ++c) {
        double sum = 0;
        for (int32_t s = 1; s <= OwnCount(); ++s) {
            double v = 0;
            if (SeriesValue(s, int32_t(c), &v)) sum += std::fabs(v);
        }
        // A sum that overflows becomes the largest double, which keeps the range finite.
        if (!std::isfinite(sum)) sum = std::numeric_limits<double>::max();
        state_.yMinimum = any ? std::min(state_.yMinimum, sum) : sum;
        state_.yMaximum = any ? std::max(state_.yMaximum, sum) : sum;
        any = true;
    }
    state_.yMinimum = std::min(state_.yMinimum, 0.0);
    state_.yMaximum = std::max(state_.yMaximum, 0.0);
}

void StackedColumnChart::DrawSeries() {
    if (OwnCount() < 1) return;
    WalkBars([&](int32_t c, int32_t, double x) {
        // One stack: the series in a loop rather than one call per series
        // deep, so that many series cannot exhaust the stack.
        std::vector<double> tops(size_t(OwnCount()) + 1, 0);
        // Kept apart from tops because a missing series repeats the top before it: 3, missing, -2
        // gives the tops 0, 3, 3, 5, and the second series must draw nothing, not a flat bar.
        std::vector<bool> present(size_t(OwnCount()) + 1, false);
        for (int32_t s = 1; s <= OwnCount(); ++s) {
            double v = 0;
            present[size_t(s)] = SeriesValue(s, c, &v);
            tops[size_t(s)] = tops[size_t(s) - 1] + (present[size_t(s)] ? std::fabs(v) : 0);
        }
        auto segment = [&](int32_t s) {
            if (!present[size_t(s)]) return;
            OrientedBar(int32_t(std::floor(x + 0.5)), YPixel(tops[size_t(s) - 1]),
                        int32_t(std::floor(x + state_.barWidth + 0.5)), YPixel(tops[size_t(s)]), ItemColor(s),
                        Colour(kColourBorder));
        };
        // Segments drawn later cover earlier ones where they overlap, so the drawing order follows
        // the direction of the value axis.
        if (state_.valueDirection)
            for (int32_t s = 1; s <= OwnCount(); ++s) segment(s);
        else
            for (int32_t s = OwnCount(); s >= 1; --s) segment(s);
    });
}

void StackedColumnChart::DrawValueLabels() {
    FontScope font(dc_, *this, kLabelFont, true);
    MaskHolder mask = MakeMask(*this, kValueMask);
    const bool ifNull = current_.labelFlags[kShowValueIfNull] != 0;
    WalkLabels([&](int32_t c, int32_t, int32_t p) {
        double t = 0;
        for (int32_t s = 1; s <= OwnCount(); ++s) {
            double v = 0;
            if (!SeriesValue(s, c, &v)) continue;
            v = std::fabs(v);
            t += v;
            if (v == 0 && !ifNull) continue;
            // The middle of the segment: values 4 and 6 are labelled at 2 and 7, and their total
            // of 10 goes at the end of the bar.
            const int32_t q = YPixel(t - v / 2);
            const int32_t x = XHorizontal() ? p : q, y = XHorizontal() ? q : p;
            DrawTextAt(*this, FormatValue(v, mask.get(), -1), x, y, false, kAlignCentre | kAlignMiddle, true);
        }
        BarEndLabel(FormatValue(t, mask.get(), -1), p, YPixel(t));
    });
}

void StackedColumnChart::LocatePoint(int32_t px, int32_t py) {
    int32_t c = 0;
    double f = 0, yv = 0;
    if (!CellAt(px, py, &c, &f, &yv)) return;
    const double g = state_.halfGap / state_.xScale, e = HitMargin();
    if (!(g <= f && f < 1 - g)) return;
    // The stack is drawn from absolute values, and walked the same way.
    double t = 0, foundValue = 0, belowValue = 0;
    int32_t found = -1, below = -1;
    bool stopped = false;
    for (int32_t s = 1; s <= OwnCount(); ++s) {
        double v = 0;
        if (!SeriesValue(s, c, &v)) continue;
        v = std::fabs(v);
        // t already reaches yv here and v is not negative, so the next series present ends the
        // walk. That makes `stopped` mean that another segment lies beyond the found one, and t
        // stays the found segment's top.
        if (found >= 0) {
            if (t + v >= yv) {
                stopped = true;
                break;
            }
            t += v;
            continue;
        }
        t += v;
        if (t >= yv) {
            found = s;
            foundValue = v;
        } else {
            below = s;
            belowValue = v;
        }
    }
    // The pointer is beyond the whole stack, so the last series present is the candidate and the
    // margin test below decides.
    if (found < 0) {
        if (below < 0) return;
        found = below;
        foundValue = belowValue;
    }
    // Only the outermost segment gets the margin. With a stack of 3 and 4 and e = 0.5, yv = 5 hits
    // series 2 inside the stack, and yv = 7.2 still hits it through the margin.
    const bool hit = (!stopped && std::fabs(t - yv) < e) || (std::fabs(t) > std::fabs(yv) && yv >= 0);
    if (!hit) return;
    pointInfo_.series = found;
    pointInfo_.category = c;
    pointInfo_.values[0] = foundValue;
}

void MinMaxChart::DrawSeries() {
    const uint32_t colour = ItemColor(1), edge = Colour(kColourBorder);
    WalkBars([&](int32_t c, int32_t, double x) {
        PriceItem item;
        // An item with a missing value or values out of order is not drawn; the labels and
        // LocatePoint apply the same test.
        if (!ReadPriceItem(*this, c, &item) || !item.Complete()) return;
        OrientedBar(int32_t(std::floor(x + 0.5)), YPixel(item.low), int32_t(std::floor(x + state_.barWidth + 0.5)),
                    YPixel(item.high), colour, edge);
    });
}

void MinMaxChart::DrawValueLabels() {
    FontScope font(dc_, *this, kLabelFont, true);
    MaskHolder mask = MakeMask(*this, kValueMask);
    WalkLabels([&](int32_t c, int32_t, int32_t p) {
        PriceItem item;
        if (!ReadPriceItem(*this, c, &item) || !item.Complete()) return;
        RangeLabels(FormatValue(item.low, mask.get(), -1), YPixel(item.low), FormatValue(item.high, mask.get(), -1),
                    YPixel(item.high), p);
    });
}

void MinMaxChart::LocatePoint(int32_t px, int32_t py) {
    int32_t c = 0;
    double f = 0, yv = 0;
    if (!CellAt(px, py, &c, &f, &yv)) return;
    PriceItem item;
    if (!ReadPriceItem(*this, c, &item) || !item.Complete()) return;
    LocatePriceItem(*this, c, item, yv, HitMargin());
}

}  // namespace chart
