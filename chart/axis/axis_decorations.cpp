// Axis titles, gradation labels, frame, grid, axes, ticks and the 3D
// primitives of the axis charts.
#include <algorithm>

#include "chart/axis/axis_chart.h"
#include "chart/drawing/chart_colours.h"
#include "chart/text/chart_text.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/pen_brush_styles.h"
#include "platform/gdi/stock_objects.h"
#include "values/masks/numeric_mask.h"

namespace chart {
namespace {

// Space kept between an axis title and the plot. It is added only when room is reserved; the title
// itself is drawn against the outer edge, so the gap ends up on the plot's side.
constexpr int32_t kTitleGap = 3;
constexpr int32_t kLabelGap = 2;
constexpr int32_t kTickLength = 3;
// Pixels added on every side of an axis line when its zone is recorded, since a bare line would
// give a rectangle with no thickness.
constexpr int32_t kZoneMargin = 4;

// A solid pen, and a solid or the null brush, selected while the scope
// lives.
class PenScope {
public:
    PenScope(HDC dc, int32_t width, uint32_t colour) : dc_(dc), pen_(CreatePen(PS_SOLID, width, colour)) {
        previous_ = SelectObject(dc_, pen_);
    }
    ~PenScope() {
        // GDI does not delete a pen that is still selected into a DC, so the previous one goes
        // back first.
        SelectObject(dc_, previous_);
        DeleteObject(pen_);
    }
    // Copying is ruled out because two scopes would then delete the same pen.
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;

private:
    HDC dc_;
    HPEN pen_;
    HGDIOBJ previous_;
};

class BrushScope {
public:
    BrushScope(HDC dc, uint32_t colour) : dc_(dc), brush_(CreateSolidBrush(colour)) {
        previous_ = SelectObject(dc_, brush_);
    }
    // brush_ stays null here, so the destructor restores the previous brush but leaves the stock
    // object undeleted.
    explicit BrushScope(HDC dc) : dc_(dc) { previous_ = SelectObject(dc_, GetStockObject(NULL_BRUSH)); }
    ~BrushScope() {
        SelectObject(dc_, previous_);
        if (brush_) DeleteObject(brush_);
    }
    BrushScope(const BrushScope&) = delete;
    BrushScope& operator=(const BrushScope&) = delete;

private:
    HDC dc_;
    HBRUSH brush_ = nullptr;
    HGDIOBJ previous_;
};

// Polyline leaves out the last pixel of the path, and callers choose their points with that in
// mind. Width 0 gives a pen one pixel wide.
void Line(HDC dc, const POINT* points, int count, uint32_t colour) {
    PenScope pen(dc, 0, colour);
    Polyline(dc, points, count);
}

}  // namespace

// Shrinks plot_ on the sides that carry labels, so labelsAbove and labelsRight must be settled
// before the call. The texts are picked by screen direction: when x runs vertically, the y title
// is the horizontal one. DrawAxisTitles later fills the freed strip from the outer rectangle.
void AxisChart::ReserveAxisTitles() {
    FontScope font(dc_, *this, kAxisFont, false);
    const std::u16string& horizontal = current_.texts[XHorizontal() ? kXAxisTitle : kYAxisTitle];
    const std::u16string& vertical = current_.texts[XHorizontal() ? kYAxisTitle : kXAxisTitle];
    if (!horizontal.empty()) {
        // The sum is done in 64 bits and stopped at the opposite edge, so a plot that is too small
        // becomes empty instead of inverted: top 10, bottom 20 and room 30 give top 20.
        const int32_t room = MeasureText(*this, horizontal).cy + kTitleGap;
        if (state_.labelsAbove)
            plot_.top = int32_t(std::min<int64_t>(int64_t(plot_.top) + room, plot_.bottom));
        else
            plot_.bottom = int32_t(std::max<int64_t>(int64_t(plot_.bottom) - room, plot_.top));
    }
    if (!vertical.empty()) {
        // The text height is taken from the width of the plot, because this title runs along the
        // vertical axis.
        const int32_t room = MeasureText(*this, vertical).cy + kTitleGap;
        if (state_.labelsRight)
            plot_.right = int32_t(std::max<int64_t>(int64_t(plot_.right) - room, plot_.left));
        else
            plot_.left = int32_t(std::min<int64_t>(int64_t(plot_.left) + room, plot_.right));
    }
}

void AxisChart::DrawAxisTitles() {
    FontScope font(dc_, *this, kAxisFont, true);
    const std::u16string& horizontal = current_.texts[XHorizontal() ? kXAxisTitle : kYAxisTitle];
    const std::u16string& vertical = current_.texts[XHorizontal() ? kYAxisTitle : kXAxisTitle];
    const RECT& outer = state_.outer;
    if (!horizontal.empty()) {
        const int32_t height = MeasureText(*this, horizontal).cy;
        // The band spans the plot sideways but starts from the outer rectangle's height, which
        // centres the title on the plot while keeping it at the outer edge.
        RECT band{plot_.left, outer.top, plot_.right, outer.bottom};
        if (state_.labelsAbove)
            band.bottom = band.top + height;
        else
            band.top = band.bottom - height;
        DrawTextInRect(*this, horizontal, band, false, kAlignCentre | kAlignTop, true, true);
        // Title zones go by screen direction: this slot gets the horizontal title even when that
        // is the y axis title.
        zones_[kXAxisTitleZone] = band;
    }
    if (!vertical.empty()) {
        const int32_t height = MeasureText(*this, vertical).cy;
        RECT band{outer.left, plot_.top, outer.right, plot_.bottom};
        if (state_.labelsRight)
            band.left = band.right - height;
        else
            band.right = band.left + height;
        DrawTextInRect(*this, vertical, band, false, kAlignCentre | kAlignMiddle, false, true);
        zones_[kYAxisTitleZone] = band;
    }
}

namespace {

// Where a gradation label goes along one of the axis lines.
struct LabelPlace {
    int32_t x, y;
    uint32_t alignment;
};

LabelPlace AlongHorizontal(const AxisState& s, int32_t pixel, int32_t depth) {
    if (!s.labelsAbove) return {pixel, s.horizontalLine + kLabelGap, kAlignCentre | kAlignTop};
    return {pixel + depth, s.horizontalLine - depth - kLabelGap, kAlignCentre | kAlignBottom};
}

LabelPlace AlongVertical(const AxisState& s, int32_t pixel, int32_t depth) {
    if (!s.labelsRight) return {s.verticalLine - kLabelGap, pixel, kAlignRight | kAlignMiddle};
    return {s.verticalLine + depth + kLabelGap, pixel - depth, kAlignLeft | kAlignMiddle};
}

}  // namespace

// The index range is inclusive, so xLast below xFirst draws nothing. Text comes from the virtual
// GradationTextX, which lets a family replace numbers with its own labels.
void AxisChart::DrawXLabels() {
    FontScope font(dc_, *this, kLabelFont, true);
    MaskHolder mask = MakeMask(*this, kAxisMask);
    for (int64_t i = state_.xFirst; i <= state_.xLast; ++i) {
        const int32_t pixel = XPixel(GradationValueX(i));
        const LabelPlace at = XHorizontal() ? AlongHorizontal(state_, pixel, Depth()) : AlongVertical(state_, pixel, Depth());
        DrawTextAt(*this, GradationTextX(i, mask.get()), at.x, at.y, XHorizontal() && !state_.xUpright, at.alignment,
                   state_.xUpright);
    }
}

void AxisChart::DrawYLabels() {
    FontScope font(dc_, *this, kLabelFont, true);
    MaskHolder mask = MakeMask(*this, kAxisMask);
    for (int64_t i = state_.yFirst; i <= state_.yLast; ++i) {
        const double value = GradationValueY(i);
        const int32_t pixel = YPixel(value);
        // The y axis takes whichever screen direction x does not, hence the reversed choice
        // compared with DrawXLabels.
        const LabelPlace at = XHorizontal() ? AlongVertical(state_, pixel, Depth()) : AlongHorizontal(state_, pixel, Depth());
        DrawTextAt(*this, FormatValue(value, mask.get(), -1), at.x, at.y, !XHorizontal() && !state_.yUpright,
                   at.alignment, state_.yUpright);
    }
}

void AxisChart::DrawFrame() {
    const int32_t d = Depth();
    const RECT& p = plot_;
    VerticalFace(p.top, p.bottom, p.left, Colour(kColourGrid), Colour(kColourGridSide), Colour(kColourGrid));
    HorizontalFace(p.left, p.right, p.bottom, Colour(kColourGrid), Colour(kColourGridSide), Colour(kColourGrid));
    // Only the top and right edges of the back wall are drawn here; its left and bottom edges are
    // already the far edges of the two faces above.
    const POINT back[3] = {{p.left + d, p.top - d}, {p.right + d, p.top - d}, {p.right + d, p.bottom - d}};
    Line(dc_, back, 3, Colour(kColourGrid));
}

void AxisChart::GridLine(bool atHorizontalPixel, int32_t pixel) {
    const int32_t d = Depth();
    const RECT& p = plot_;
    if (atHorizontalPixel) {
        // The path goes down the back wall, then diagonally to the front of the floor. With depth
        // 0 the last two points coincide and a plain vertical line remains.
        const POINT up[3] = {{pixel + d, p.top - d}, {pixel + d, p.bottom - d}, {pixel, p.bottom}};
        Line(dc_, up, 3, Colour(kColourGrid));
        return;
    }
    const POINT across[3] = {{p.left, pixel}, {p.left + d, pixel - d}, {p.right + d, pixel - d}};
    Line(dc_, across, 3, Colour(kColourGrid));
}

void AxisChart::DrawGridLineX(int32_t pixel) { GridLine(XHorizontal(), pixel); }
void AxisChart::DrawGridLineY(int32_t pixel) { GridLine(!XHorizontal(), pixel); }

void AxisChart::DrawAxes() {
    // The face primitives also draw the frame, ticks and bars. The flag is raised only around
    // these two calls so that those other faces do not overwrite the axis zones.
    state_.recordingZones = true;
    HorizontalFace(plot_.left, plot_.right, state_.horizontalLine, Colour(kColourAxis), Colour(kColourAxisSide),
                   Colour(kColourAxis));
    VerticalFace(plot_.top, plot_.bottom, state_.verticalLine, Colour(kColourAxis), Colour(kColourAxisSide),
                 Colour(kColourAxis));
    state_.recordingZones = false;
}

// A tick points away from the labels: upwards when they are below the line, to the right when they
// are left of it. On the far label sides a diagonal is added, joining the front of the axis to the
// receded edge where the label stands.
void AxisChart::Tick(bool onHorizontalLine, int32_t pixel) {
    const int32_t d = Depth();
    const uint32_t axis = Colour(kColourAxis), side = Colour(kColourAxisSide);
    if (onHorizontalLine) {
        const int32_t line = state_.horizontalLine;
        if (!state_.labelsAbove) {
            VerticalFace(line - kTickLength, line, pixel, axis, side, axis);
            return;
        }
        VerticalFace(line, line + kTickLength, pixel, axis, side, axis);
        const POINT diagonal[2] = {{pixel, line}, {pixel + d, line - d}};
        Line(dc_, diagonal, 2, axis);
        return;
    }
    const int32_t line = state_.verticalLine;
    if (!state_.labelsRight) {
        HorizontalFace(line, line + kTickLength, pixel, axis, side, axis);
        return;
    }
    HorizontalFace(line - kTickLength, line, pixel, axis, side, axis);
    const POINT diagonal[2] = {{line, pixel}, {line + d, pixel - d}};
    Line(dc_, diagonal, 2, axis);
}

void AxisChart::DrawTickX(int32_t pixel) { Tick(XHorizontal(), pixel); }
void AxisChart::DrawTickY(int32_t pixel) { Tick(!XHorizontal(), pixel); }

void AxisChart::DrawCellBoundaryGridX() {
    for (int64_t i = state_.xFirst; i <= state_.xLast + 1; ++i) {
        // Each boundary lies half a category before its gradation, and one more closes the last
        // cell. That one is derived from the step instead of asking for a gradation past xLast:
        // values 1, 2, 3 with step 1 give 0.5, 1.5, 2.5, 3.5.
        const double value = i > state_.xLast ? GradationValueX(state_.xLast) + state_.xStep : GradationValueX(i);
        DrawGridLineX(XPixel(value - 0.5));
    }
}

void AxisChart::DrawCellBoundaryTicksX() {
    // Same positions as DrawCellBoundaryGridX; the two loops must change together or ticks and
    // grid lines drift apart.
    for (int64_t i = state_.xFirst; i <= state_.xLast + 1; ++i) {
        const double value = i > state_.xLast ? GradationValueX(state_.xLast) + state_.xStep : GradationValueX(i);
        DrawTickX(XPixel(value - 0.5));
    }
}

void AxisChart::HorizontalFace(int32_t x1, int32_t x2, int32_t y, uint32_t line, uint32_t fill, uint32_t edge) {
    // Ends must be in increasing order; reversed or equal ends draw nothing and record no zone.
    if (x1 >= x2) return;
    if (state_.recordingZones) zones_[kXAxisZone] = RECT{x1 - kZoneMargin, y - kZoneMargin, x2 + kZoneMargin, y + kZoneMargin};
    const int32_t d = Depth();
    if (d <= 0) {
        // Stepping back one pixel makes Polyline include x2: from 10 to 20 the first segment
        // paints 10 to 19, and the second starts by painting 20.
        const POINT points[3] = {{x1, y}, {x2, y}, {x2 - 1, y}};
        Line(dc_, points, 3, line);
        return;
    }
    PenScope pen(dc_, 0, edge);
    BrushScope brush(dc_, fill);
    auto face = [&](int32_t a, int32_t b) {
        const POINT points[4] = {{a, y}, {a + d, y - d}, {b + d, y - d}, {b, y}};
        Polygon(dc_, points, 4);
    };
    const int32_t axis = state_.verticalLine;
    // A face crossing the vertical axis line is drawn as two outlined pieces, so a diagonal seam
    // shows where the axis passes. Ends that merely touch the axis cause no split.
    if (axis > x1 && axis < x2) {
        face(axis, x2);
        face(x1, axis);
        return;
    }
    face(x1, x2);
}

void AxisChart::VerticalFace(int32_t y1, int32_t y2, int32_t x, uint32_t line, uint32_t fill, uint32_t edge) {
    if (y1 >= y2) return;
    if (state_.recordingZones) zones_[kYAxisZone] = RECT{x - kZoneMargin, y1 - kZoneMargin, x + kZoneMargin, y2 + kZoneMargin};
    const int32_t d = Depth();
    if (d <= 0) {
        const POINT points[3] = {{x, y1}, {x, y2}, {x, y2 - 1}};
        Line(dc_, points, 3, line);
        return;
    }
    PenScope pen(dc_, 0, edge);
    BrushScope brush(dc_, fill);
    auto face = [&](int32_t a, int32_t b) {
        const POINT points[4] = {{x, a}, {x + d, a - d}, {x + d, b - d}, {x, b}};
        Polygon(dc_, points, 4);
    };
    const int32_t axis = state_.horizontalLine;
    // Split at the horizontal axis line, as HorizontalFace does at the vertical one.
    if (axis > y1 && axis < y2) {
        face(y1, axis);
        face(axis, y2);
        return;
    }
    face(y1, y2);
}

// Takes a and b in axis order. On an axis running leftwards or upwards, pixels fall as values
// grow, so the ends are swapped; otherwise the face would see them reversed and draw nothing.
// Upwards, 200 and 150 become 150 and 200.
void AxisChart::CategorySegment(int32_t a, int32_t b, int32_t at, uint32_t line, uint32_t fill, uint32_t edge) {
    const ChartParameters& p = current_.parameters;
    if (XHorizontal()) {
        if (!p.horizontalRightwards) std::swap(a, b);
        HorizontalFace(a, b, at, line, fill, edge);
        return;
    }
    if (p.verticalUpwards) std::swap(a, b);
    VerticalFace(a, b, at, line, fill, edge);
}

// Counterpart of CategorySegment along the y axis, so the orientation test is inverted.
void AxisChart::ValueSegment(int32_t a, int32_t b, int32_t at, uint32_t line, uint32_t fill, uint32_t edge) {
    const ChartParameters& p = current_.parameters;
    if (!XHorizontal()) {
        if (!p.horizontalRightwards) std::swap(a, b);
        HorizontalFace(a, b, at, line, fill, edge);
        return;
    }
    if (p.verticalUpwards) std::swap(a, b);
    VerticalFace(a, b, at, line, fill, edge);
}

// Arguments are pairs along x and along y, transposed when the x axis is vertical. Corner order is
// free because Box sorts them.
void AxisChart::OrientedBar(int32_t xa, int32_t ya, int32_t xb, int32_t yb, uint32_t colour, uint32_t edge) {
    Box(XHorizontal() ? RECT{xa, ya, xb, yb} : RECT{ya, xa, yb, xb}, colour, edge);
}

void AxisChart::Box(RECT r, uint32_t colour, uint32_t edge) {
    // The faces below skip reversed ends, so a bar for a negative value or a reversed axis needs
    // its corners sorted first.
    if (r.left > r.right) std::swap(r.left, r.right);
    if (r.top > r.bottom) std::swap(r.top, r.bottom);
    {
        PenScope pen(dc_, 1, edge);
        if (current_.parameters.gradient) {
            FillGradient(r.left, r.top, r.right, r.bottom, LighterShade(LighterShade(colour)), colour);
            // The null brush lets the rectangle add its outline without covering the gradient.
            BrushScope brush(dc_);
            FillRectangle(r);
        } else {
            BrushScope brush(dc_, colour);
            FillRectangle(r);
        }
    }
    // At depth 0 the faces would turn into plain lines in the bar's colour over its top and right
    // edges.
    if (Depth() <= 0) return;
    HorizontalFace(r.left, r.right, r.top, colour, LighterShade(colour), edge);
    VerticalFace(r.top, r.bottom, r.right, colour, DarkerShade(colour), edge);
}

}  // namespace chart
