// The line, frame and shape operations of the generic printer destination.
#include <algorithm>
#include <vector>

#include "print/engine/canvas/canvas.h"
#include "platform/gdi/pen_brush_styles.h"
#include "platform/gdi/stock_objects.h"
#include "print/engine/destinations/generic_printer_destination.h"

namespace print {
namespace {

// One point is 1/72 inch, about 0.35277 mm. Thickness arrives in points while positions arrive in
// mm, so thickness is scaled by this before MmToDevice.
constexpr double kMmPerPoint = 0.35277;
// Half of kMmPerPoint: it turns a thickness in points directly into half that thickness in mm, the
// inset DrawRoundFrame needs.
constexpr double kHalfThicknessMm = 0.176385;
constexpr int32_t kDashedStyle = 2;

// Bits combined in DrawFrame's `borders`: 5 asks for the left and top borders, 15 for all four.
enum BorderFlag : uint32_t { kLeftBorder = 1, kRightBorder = 2, kTopBorder = 4, kBottomBorder = 8 };

// A pen of the width (none for 0), dashed for style 2.
HPEN MakePen(int32_t width, uint32_t colour, int32_t style) {
    // ThicknessUnits returns at least 1, so the drawing code below does not reach this case.
    if (width <= 0) return CreatePen(PS_NULL, 0, colour);
    // GDI dashes a PS_DASH pen only at a width of one unit. DrawSegment and DrawFrame therefore
    // keep a width of 1 and build thickness from repeated lines, which stay dashed.
    return CreatePen(style == kDashedStyle ? PS_DASH : PS_SOLID, width, colour);
}

struct DeviceRect {
    int32_t x1, y1, x2, y2;
};

}  // namespace

// One pen selected around a drawing sequence on the canvas, under the
// destination's lock and within a saved canvas state; a null brush when
// `withBrush`, since this destination fills nothing.
class PenScope {
public:
    PenScope(OutputDestinationBase& destination, Canvas& canvas, int32_t width, uint32_t colour, int32_t style,
             bool withBrush)
        : destination_(destination), canvas_(canvas), state_(canvas.SaveState()) {
        // The destructor undoes these steps in reverse, so a scope must stay alive until its last
        // drawing call.
        destination_.Lock();
        pen_ = MakePen(width, colour, style);
        previousPen_ = canvas_.SelectPen(pen_);
        // RestoreObject selects the stock brush and hands back the one it replaces. Without
        // `withBrush`, previousBrush_ stays null and the destructor leaves the brush alone.
        if (withBrush) previousBrush_ = canvas_.RestoreObject(GetStockObject(NULL_BRUSH));
    }
    // A copy would delete the same pen and unlock a second time.
    PenScope(const PenScope&) = delete;
    PenScope& operator=(const PenScope&) = delete;
    ~PenScope() {
        if (previousBrush_) canvas_.RestoreObject(previousBrush_);
        canvas_.RestoreObject(previousPen_);
        // The pen may be deleted only after the previous one is selected again, because GDI
        // objects must not be deleted while selected in a context.
        DeleteObject(pen_);
        destination_.Unlock();
        canvas_.RestoreState(state_);
    }

private:
    OutputDestinationBase& destination_;
    Canvas& canvas_;
    int32_t state_;
    HPEN pen_ = nullptr;
    HGDIOBJ previousPen_ = nullptr;
    HGDIOBJ previousBrush_ = nullptr;
};

namespace {

int32_t ThicknessUnits(Canvas& canvas, double points, int32_t axis) {
    return std::max(canvas.MmToDevice(points * kMmPerPoint, axis), 1);
}

// Converts mm corners without adding the margins; DrawPolygon, which does not use this, adds them
// itself.
DeviceRect ToDevice(Canvas& canvas, double x1, double y1, double x2, double y2) {
    return {canvas.MmToDevice(x1, kHorizontalAxis), canvas.MmToDevice(y1, kVerticalAxis),
            canvas.MmToDevice(x2, kHorizontalAxis), canvas.MmToDevice(y2, kVerticalAxis)};
}

// n one-unit lines from (x1, y1) to (x2, y2), each moved by (dx, dy) x i.
void OneUnitLines(Canvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t n, int32_t dx,
                  int32_t dy) {
    // Both ends move together, so the lines stay parallel. With n = 3, dy = -1 and y1 = 100 they
    // start at y 100, 99 and 98.
    for (int32_t i = 0; i < n; ++i) canvas.DrawLine(x1 + dx * i, y1 + dy * i, x2 + dx * i, y2 + dy * i);
}

}  // namespace

void GenericPrinterDestination::DrawLine(double x1, double y1, double x2, double y2, int32_t style,
                                         double thickness, uint32_t colour) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return;
    const DeviceRect r = ToDevice(*canvas, x1, y1, x2, y2);
    PenScope pen(*this, *canvas, ThicknessUnits(*canvas, thickness, kVerticalAxis), colour, style, false);
    canvas->DrawLine(r.x1, r.y1, r.x2, r.y2);
}

void GenericPrinterDestination::DrawSegment(double x1, double y1, double x2, double y2, double thickness,
                                            uint32_t colour, int32_t style) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return;
    DeviceRect r = ToDevice(*canvas, x1, y1, x2, y2);
    // Ordering the ends from top to bottom leaves only the sign of x2 - x1 to tell the two
    // diagonal directions apart below.
    if (r.y1 > r.y2) {
        std::swap(r.x1, r.x2);
        std::swap(r.y1, r.y2);
    }
    const int32_t across = ThicknessUnits(*canvas, thickness, kHorizontalAxis);
    PenScope pen(*this, *canvas, 1, colour, style, false);
    // Vertical lines thicken to the right, horizontal ones downward. A diagonal steps across its
    // slope, as stepping along it would lengthen the line instead: (0,0)-(10,10) is followed by
    // (1,-1)-(11,9), and (10,0)-(0,10) by (11,1)-(1,11).
    if (r.x1 == r.x2) OneUnitLines(*canvas, r.x1, r.y1, r.x2, r.y2, across, 1, 0);
    else if (r.y1 == r.y2)
        OneUnitLines(*canvas, r.x1, r.y1, r.x2, r.y2, ThicknessUnits(*canvas, thickness, kVerticalAxis), 0, 1);
    else if (r.x1 < r.x2) OneUnitLines(*canvas, r.x1, r.y1, r.x2, r.y2, across, 1, -1);
    else OneUnitLines(*canvas, r.x1, r.y1, r.x2, r.y2, across, 1, 1);
}

void GenericPrinterDestination::DrawVLineAtHPos(double y1, double y2, double thickness, uint32_t colour,
                                                int32_t style) {
    // The returned position serves as x for both ends, so DrawSegment takes its vertical case and
    // thickens to the right.
    const double x = SetHPos(-1.0);
    DrawSegment(x, y1, x, y2, thickness, colour, style);
}

void GenericPrinterDestination::DrawHLineAtVPos(double x1, double x2, double thickness, uint32_t colour,
                                                int32_t style) {
    // Both ends share this y, so the line thickens downward, unless x1 and x2 fall on the same
    // device unit.
    const double y = SetVPos(-1.0);
    DrawSegment(x1, y, x2, y, thickness, colour, style);
}

void GenericPrinterDestination::DrawFrame(void*, double x1, double y1, double x2, double y2, double thickness,
                                          int32_t, uint32_t colour, int32_t style, int32_t, uint32_t borders) {
    Canvas* canvas = EnsureCanvas();
    // Zero thickness must be caught here, since ThicknessUnits would turn it into a border one
    // unit wide.
    if (!canvas || thickness == 0.0) return;
    const DeviceRect r = ToDevice(*canvas, x1, y1, x2, y2);
    const int32_t down = ThicknessUnits(*canvas, thickness, kVerticalAxis);
    const int32_t across = ThicknessUnits(*canvas, thickness, kHorizontalAxis);
    PenScope pen(*this, *canvas, 1, colour, style, false);
    if (borders & kTopBorder) OneUnitLines(*canvas, r.x1, r.y1, r.x2, r.y1, down, 0, 1);
    // The right and bottom edges are exclusive, so these borders start one unit inside and grow
    // inward: with y2 = 200 and down = 3, the lines lie at y 199, 198 and 197.
    if (borders & kBottomBorder) OneUnitLines(*canvas, r.x1, r.y2 - 1, r.x2, r.y2 - 1, down, 0, -1);
    if (borders & kLeftBorder) OneUnitLines(*canvas, r.x1, r.y1, r.x1, r.y2, across, 1, 0);
    if (borders & kRightBorder) OneUnitLines(*canvas, r.x2 - 1, r.y1, r.x2 - 1, r.y2, across, -1, 0);
}

void GenericPrinterDestination::DrawEllipse(double x1, double y1, double x2, double y2, double thickness, int32_t,
                                            uint32_t colour, int32_t style, int32_t) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return;
    const DeviceRect r = ToDevice(*canvas, x1, y1, x2, y2);
    PenScope pen(*this, *canvas, ThicknessUnits(*canvas, thickness, kVerticalAxis), colour, style, true);
    canvas->Ellipse(r.x1, r.y1, r.x2, r.y2);
}

void GenericPrinterDestination::DrawPolygon(const cabi::PolygonPoint* points, int32_t count, double thickness,
                                            int32_t shade, uint32_t colour, int32_t style, int32_t) {
    Canvas* canvas = EnsureCanvas();
    // The count is checked before the cast to size_t, where a negative value would become a huge
    // vector size.
    if (!canvas || !points || count <= 0) return;
    std::vector<POINT> device(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        device[size_t(i)] = {canvas->MmToDevice(points[i].x, kHorizontalAxis) + canvas->GetLeftMargin(),
                             canvas->MmToDevice(points[i].y, kVerticalAxis) + canvas->GetTopMargin()};
    PenScope pen(*this, *canvas, ThicknessUnits(*canvas, thickness, kVerticalAxis), colour, style, true);
    canvas->Polygon(device.data(), count, shade != 0 ? 1 : 0);
}

void GenericPrinterDestination::DrawRoundFrame(void*, double x1, double y1, double x2, double y2, double cornerWidth,
                                               double cornerHeight, double thickness, int32_t, uint32_t colour,
                                               int32_t style, int32_t) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return;
    const DeviceRect r = ToDevice(*canvas, x1, y1, x2, y2);
    // GDI centres a wide pen on the outline. Moving each side in by half the thickness keeps the
    // stroke within the box: at 10 units per mm, 4 points give a pen of about 14 units and an
    // inset of about 7.
    const int32_t insetX = canvas->MmToDevice(thickness * kHalfThicknessMm, kHorizontalAxis);
    const int32_t insetY = canvas->MmToDevice(thickness * kHalfThicknessMm, kVerticalAxis);
    const int32_t cornerX = canvas->MmToDevice(cornerWidth, kHorizontalAxis);
    const int32_t cornerY = canvas->MmToDevice(cornerHeight, kVerticalAxis);
    PenScope pen(*this, *canvas, ThicknessUnits(*canvas, thickness, kVerticalAxis), colour, style, true);
    canvas->RoundRect(r.x1 + insetX, r.y1 + insetY, r.x2 - insetX, r.y2 - insetY, cornerX, cornerY);
}

void GenericPrinterDestination::FillArea(void* command, double x1, double y1, double x2, double y2,
                                         uint32_t colour) {
    Canvas* canvas = EnsureCanvas();
    if (!canvas) return;
    // The coordinates go to the canvas unconverted, and no pen is needed, so the lock is taken
    // directly. A return added before Unlock would leave it held.
    Lock();
    if (command) canvas->FillBackgroundFor(command, x1, y1, x2, y2, colour);
    else canvas->FillBackground(x1, y1, x2, y2, colour);
    Unlock();
}

}  // namespace print
