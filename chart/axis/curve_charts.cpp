/*
 * Draws lines across the categories and scatter pairs, and finds the point nearest to the pointer.
 * Both DrawSeries methods collect pixel points in a SmoothingCurve and flush it at each missing
 * value and at the end of a series, so a gap in the data breaks the line. The walk covers
 * firstVisible to lastVisible, which must be computed beforehand along with the scale. LocatePoint
 * picks the nearest candidate first and then drops it if it is half a gradation step or more away,
 * leaving pointInfo_ untouched.
 */
#include "chart/axis/curve_charts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "chart/axis/axis_steps.h"
#include "chart/drawing/smoothing_curve.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/pen_brush_styles.h"

namespace chart {
namespace {

// Empty bounds give 0. The difference is taken in 64 bits, as it can exceed an int32.
int32_t CategoryCount(const SeriesBounds& bounds) {
    if (bounds.last < bounds.first) return 0;
    return int32_t(std::min<int64_t>(int64_t(bounds.last) - bounds.first + 1, kMaxPositions));
}

// Clearing after drawing lets one curve object serve the next run of points and the next series.
void Flush(SmoothingCurve& curve, HDC dc, bool smooth) {
    curve.DrawSmoothPolyline(dc, smooth);
    curve.Clear();
}

// A range widened to include 0; 0 to 0 without values.
void WidenedRange(bool any, double minimum, double maximum, double* low, double* high) {
    *low = any ? std::min(minimum, 0.0) : 0;
    *high = any ? std::max(maximum, 0.0) : 0;
}

}  // namespace

void CurveChart::ComputeVisibleCategories() {
    const SeriesBounds& bounds = series_.Bounds();
    // Two categories beyond each side are kept, so the line runs on towards neighbours outside the
    // range: 3 to 6 within bounds 1 to 10 gives 1 to 8.
    state_.firstVisible = CategoryNumber(std::max<double>(bounds.first, std::ceil(state_.xMinimum) - 2));
    state_.lastVisible = CategoryNumber(std::min<double>(bounds.last, std::floor(state_.xMaximum) + 2));
}

void CurveChart::DrawSeries() {
    SmoothingCurve curve(CategoryCount(series_.Bounds()));
    const bool smooth = current_.parameters.smoothing != 0;
    for (int32_t s = 1; s <= OwnCount(); ++s) {
        HPEN pen = CreatePen(PS_SOLID, series_.GetSeriesThickness(s), ItemColor(s));
        HGDIOBJ previous = SelectObject(dc_, pen);
        // The 64-bit counter can step past the largest int32 category without overflowing.
        for (int64_t c = state_.firstVisible; c <= state_.lastVisible; ++c) {
            double v = 0;
            if (!SeriesValue(s, int32_t(c), &v)) {
                // Values at 1, 2 and 4 give two runs, 1 to 2 and 4 alone; nothing joins 2 to 4.
                Flush(curve, dc_, smooth);
                continue;
            }
            const POINT p = ValueToPoint(double(c), v);
            curve.AddPoint(p.x, p.y);
        }
        Flush(curve, dc_, smooth);
        // The old pen goes back first, because GDI does not delete a pen that is still selected
        // into a device context.
        SelectObject(dc_, previous);
        DeleteObject(pen);
    }
}

void CurveChart::LocatePoint(int32_t px, int32_t py) {
    const double k = std::trunc((px - state_.xOffset) / state_.xScale + 0.5);
    const SeriesBounds& bounds = series_.Bounds();
    if (!(k >= bounds.first && k <= bounds.last)) return;
    const double yv = (py - state_.yOffset) / state_.yScale;
    int32_t best = -1;
    double bestValue = 0;
    for (int32_t s = 1; s <= OwnCount(); ++s) {
        double v = 0;
        if (!SeriesValue(s, int32_t(k), &v)) continue;
        // Only the distance along the value axis counts, within the pointer's category. The strict
        // comparison keeps the first series on a tie.
        if (best < 0 || std::fabs(v - yv) < std::fabs(bestValue - yv)) {
            best = s;
            bestValue = v;
        }
    }
    if (best < 0 || !(std::fabs(bestValue - yv) < std::fabs(state_.yStep / 2))) return;
    pointInfo_.series = best;
    pointInfo_.category = int32_t(k);
    pointInfo_.values[0] = bestValue;
}

void ScatterChart::ComputeRangeX() {
    double minimum = 0, maximum = 0;
    // The x values come from series 1, 3, 5 and so on, and ComputeRangeY takes the y values from
    // series 2 onwards in the same stride. Values 5 to 9 widen to a range of 0 to 9.
    const bool any = ValueRange(1, 2, &minimum, &maximum);
    WidenedRange(any, minimum, maximum, &state_.xMinimum, &state_.xMaximum);
}

void ScatterChart::ComputeRangeY() {
    double minimum = 0, maximum = 0;
    const bool any = ValueRange(2, 2, &minimum, &maximum);
    WidenedRange(any, minimum, maximum, &state_.yMinimum, &state_.yMaximum);
}

void ScatterChart::DrawSeries() {
    SmoothingCurve curve(CategoryCount(series_.Bounds()));
    const ChartParameters& p = current_.parameters;
    const bool smooth = p.smoothing != 0, link = p.scatterLinkPoints != 0;
    const int32_t r = p.scatterPointSize;
    // A last series without a partner is left out: with three series only the pair 1 and 2 is
    // drawn. The pair takes its colour and thickness from the x series.
    for (int32_t s = 1; s + 1 <= OwnCount(); s += 2) {
        HPEN pen = CreatePen(PS_SOLID, series_.GetSeriesThickness(s), ItemColor(s));
        HBRUSH brush = CreateSolidBrush(ItemColor(s));
        HGDIOBJ previousPen = SelectObject(dc_, pen);
        HGDIOBJ previousBrush = SelectObject(dc_, brush);
        for (int64_t c = state_.firstVisible; c <= state_.lastVisible; ++c) {
            double x = 0, y = 0;
            if (!SeriesValue(s, int32_t(c), &x) || !SeriesValue(s + 1, int32_t(c), &y)) {
                Flush(curve, dc_, smooth);
                continue;
            }
            const POINT at = ValueToPoint(x, y);
            if (link) curve.AddPoint(at.x, at.y);
            // GDI leaves out the right and bottom edge of the rectangle, so the + 1 keeps the dot
            // centred: r = 2 covers at.x - 2 to at.x + 2.
            if (r >= 1) Ellipse(dc_, at.x - r, at.y - r, at.x + r + 1, at.y + r + 1);
        }
        if (link) Flush(curve, dc_, smooth);
        SelectObject(dc_, previousPen);
        SelectObject(dc_, previousBrush);
        DeleteObject(pen);
        DeleteObject(brush);
    }
}

// The pointer arrives in axis order, and the points are compared in it.
void ScatterChart::LocatePoint(int32_t px, int32_t py) {
    double bestDistance = std::numeric_limits<double>::infinity(), bestX = 0, bestY = 0;
    int32_t bestSeries = -1, bestCategory = -1;
    for (int32_t s = 1; s + 1 <= OwnCount(); s += 2) {
        for (int64_t c = state_.firstVisible; c <= state_.lastVisible; ++c) {
            double x = 0, y = 0;
            if (!SeriesValue(s, int32_t(c), &x) || !SeriesValue(s + 1, int32_t(c), &y)) continue;
            // Measured in pixels, so that both axes weigh the same whatever their scales, and in
            // doubles, so that the squares cannot overflow an integer.
            const double dx = double(XPixel(x)) - px, dy = double(YPixel(y)) - py;
            const double distance = dx * dx + dy * dy;
            if (distance < bestDistance) {
                bestDistance = distance;
                bestSeries = s;
                bestCategory = int32_t(c);
                bestX = x;
                bestY = y;
            }
        }
    }
    if (bestSeries < 0) return;
    const double xv = (px - state_.xOffset) / state_.xScale, yv = (py - state_.yOffset) / state_.yScale;
    // The limit is in axis units and must hold on both axes: steps of 2 and 10 accept a point less
    // than 1 away in x and less than 5 in y.
    if (!(std::fabs(bestX - xv) < std::fabs(state_.xStep / 2) && std::fabs(bestY - yv) < std::fabs(state_.yStep / 2)))
        return;
    pointInfo_.series = bestSeries;
    pointInfo_.category = bestCategory;
    pointInfo_.values[0] = bestX;
    pointInfo_.values[1] = bestY;
}

}  // namespace chart
