// FillSlices of PieChart: the disc filled by a fan of straight lines from
// each slice's centre to the points of the circle's outline, walked
// clockwise from the top, the pen changing where the next slice starts.
#include <cmath>
#include <vector>

#include "chart/drawing/chart_colours.h"
#include "chart/pie/pie_chart.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/pen_brush_styles.h"

namespace chart {
namespace {

struct SliceStart {
    int32_t y, x;              // start point on the circle
    int32_t offsetY, offsetX;  // pull-out
    uint32_t colour;
    double angle;  // start angle
};

// Rounded down at a fraction of at most one half, up above it.
int32_t RoundHalfDown(double value) { return int32_t(std::ceil(value - 0.5)); }

struct OutlinePoint {
    int32_t dy, dx;
};

// The right half clockwise from the top, then the left half mirrored.
std::vector<OutlinePoint> Outline(int32_t radius) {
    std::vector<OutlinePoint> right;
    double squared = 0;
    int32_t extent = 0;
    for (int32_t dy = radius; dy > -radius; --dy) {
        squared += 2.0 * dy - 1;
        const int32_t next = int32_t(std::sqrt(squared > 0 ? squared : 0));
        const int32_t step = next >= extent ? 1 : -1;
        for (int32_t dx = extent; dx != next + step; dx += step) {
            right.push_back({dy, dx});
            right.push_back({dy - 1, dx});
        }
        right.push_back({dy - 1, next});
        extent = next;
    }
    std::vector<OutlinePoint> points = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it) points.push_back({it->dy, -it->dx});
    return points;
}

double AngleOf(const OutlinePoint& p) {
    const double angle = std::atan2(double(p.dx), double(p.dy));
    return angle < 0 ? angle + kFullTurn : angle;
}

}  // namespace

void PieChart::FillSlices() {
    const std::vector<Slice> slices = Slices();
    if (slices.empty()) return;
    std::vector<SliceStart> table;
    double sum = 0;
    for (const Slice& slice : slices) {
        const double v = std::fabs(slice.value);
        const double start = sum / total_ * kFullTurn;
        const double middle = (sum + (sum + v)) / (total_ * 2) * kFullTurn;
        const int32_t pullOut = current_.GetPullOut(slice.category);
        table.push_back({RoundHalfDown(std::cos(start) * radius_), RoundHalfDown(std::sin(start) * radius_),
                         int32_t(pullOut * std::cos(middle)), int32_t(pullOut * std::sin(middle)),
                         ItemColor(slice.category), start});
        sum += v;
    }
    HPEN border = CreatePen(PS_SOLID, 1, current_.parameters.colours[kColourBorder]);
    HGDIOBJ before = SelectObject(dc_, border);
    size_t current = 0;
    HPEN pen = CreatePen(PS_SOLID, 0, table[0].colour);
    SelectObject(dc_, pen);
    // The start points are matched within a pixel; a start the walk passes
    // by more than two pixels switches the slice all the same.
    const double slack = radius_ > 0 ? 2.0 / radius_ : 0;
    for (const OutlinePoint& p : Outline(radius_)) {
        bool changed = false;
        while (current + 1 < table.size()) {
            const SliceStart& next = table[current + 1];
            const bool atStart = (p.dy == next.y || (p.dy < 0 && p.dy - 1 == next.y)) && std::abs(p.dx - next.x) <= 1;
            const bool passed = AngleOf(p) > next.angle + slack && !(p.dy == radius_ && p.dx <= 0);
            if (!atStart && !passed) break;
            ++current;
            changed = true;
        }
        if (changed) {
            HPEN nextPen = CreatePen(PS_SOLID, 0, table[current].colour);
            SelectObject(dc_, nextPen);
            DeleteObject(pen);
            pen = nextPen;
        }
        const SliceStart& slice = table[current];
        const POINT line[2] = {{centreX_ + slice.offsetX, centreY_ - slice.offsetY},
                               {centreX_ + slice.offsetX + p.dx, centreY_ - slice.offsetY - p.dy}};
        Polyline(dc_, line, 2);
    }
    SelectObject(dc_, before);
    DeleteObject(pen);
    DeleteObject(border);
}

}  // namespace chart
