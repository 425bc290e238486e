/*
 * Supplies the common base of the canvases: it keeps the drawing and measuring contexts, converts
 * twips with the resolution a derived class reports, and gives the drawing operations defaults
 * that do nothing. A derived class overrides the operations its device supports. The free
 * functions at the end prefer the measuring context and otherwise go through the canvas's own
 * virtual methods.
 */
#include "print/engine/canvas/canvas.h"

#include <cstring>

#include "frame/platform_helpers/mul_div.h"

namespace print {

Canvas::Canvas() { InitializeCriticalSection(&lock_); }

Canvas::~Canvas() { DeleteCriticalSection(&lock_); }

// Reads the field of the reference canvas, which is this one unless GetReferenceCanvas is
// overridden. SetReferenceValue writes to the canvas it is called on.
int32_t Canvas::GetReferenceValue() { return GetReferenceCanvas()->referenceValue_; }

HDC Canvas::GetDrawingDC() { return drawingDC_; }

// When forced, the answer may be null; the measuring helpers below rely on that to detect a canvas
// without a measuring context.
HDC Canvas::GetMeasuringDC(int32_t force) { return force || measuringDC_ ? measuringDC_ : drawingDC_; }

void Canvas::SetDCs(HDC drawing, HDC measuring) {
    drawingDC_ = drawing;
    measuringDC_ = measuring;
}

void Canvas::SetMeasuringDC(HDC measuring) { measuringDC_ = measuring; }

// Clears only the didot value; both contexts stay.
void Canvas::ResetLayout() { didot_ = 0; }

double Canvas::GetScale() { return 1.0; }

// From here on, the defaults draw nothing and answer 0 or null, so a caller cannot tell an
// unsupported operation from one that returned nothing.
int32_t Canvas::DrawTextBlock(const char16_t*, int32_t, RECT*, uint32_t, DRAWTEXTPARAMS*) { return 0; }
HGDIOBJ Canvas::SelectPen(HGDIOBJ) { return nullptr; }
HGDIOBJ Canvas::SelectFontObject(HGDIOBJ) { return nullptr; }
HGDIOBJ Canvas::RestoreObject(HGDIOBJ) { return nullptr; }
void Canvas::GetTextMetrics(TEXTMETRICW*) {}
void Canvas::FillRect(RECT*, HBRUSH, int32_t) {}
void Canvas::LineOperationA() {}
void Canvas::LineOperationB() {}
void Canvas::DrawLine(int32_t, int32_t, int32_t, int32_t) {}
void Canvas::TextOut(int32_t, int32_t, const char16_t*, int32_t) {}
void Canvas::DrawText(const char16_t*, int32_t, RECT*, uint32_t) {}
void Canvas::Ellipse(int32_t, int32_t, int32_t, int32_t) {}
void Canvas::Polygon(const POINT*, int32_t, int32_t) {}
void Canvas::RoundRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void Canvas::DrawPicture(void*) {}
void Canvas::SetTextColor(COLORREF) {}
int32_t Canvas::DrawObject(void*) { return 0; }
void Canvas::TextOperationA() {}
int32_t Canvas::MeasureText(const char16_t*, int32_t, const RECT*, int32_t, int32_t*) { return 0; }
// Passes a null command, so overriding FillBackgroundFor alone serves both calls.
void Canvas::FillBackground(double x1, double y1, double x2, double y2, COLORREF colour) {
    FillBackgroundFor(nullptr, x1, y1, x2, y2, colour);
}
void Canvas::FillBackgroundFor(void*, double, double, double, double, COLORREF) {}
void Canvas::TextOperationB() {}
void Canvas::DrawRotatedText(int32_t, int32_t, int32_t, const char16_t*, const RECT*, int32_t, int32_t) {}
void Canvas::EmptyOperation() {}

// Reads the field directly, so an override of GetDrawingDC does not change this answer.
HDC Canvas::GetDrawingDCHandle() { return drawingDC_; }

Canvas* Canvas::GetReferenceCanvas() { return this; }

// There are 1440 twips to an inch: 720 twips at 600 dpi give 720 * 600 / 1440 = 300. An axis other
// than kHorizontalAxis takes the vertical resolution.
int32_t Canvas::TwipsToDevice(int32_t twips, int32_t axis) {
    return frame::nMulDivRound(twips, int32_t(axis == kHorizontalAxis ? GetDpiX() : GetDpiY()), 1440);
}

// Here the resolution is the divisor. Round trips can lose a little: one device unit at 600 dpi is
// 2.4 twips, which an integer cannot hold.
int32_t Canvas::DeviceToTwips(int32_t device, int32_t axis) {
    return frame::nMulDivRound(device, 1440, int32_t(axis == kHorizontalAxis ? GetDpiX() : GetDpiY()));
}

// Returns the object selected before, which the caller keeps and gives to RestoreAfterMeasure.
HGDIOBJ SelectForMeasure(Canvas* canvas, HGDIOBJ object) {
    HDC measuring = canvas->GetMeasuringDC(1);
    return measuring ? SelectObject(measuring, object) : canvas->SelectFontObject(object);
}

// Tests for the measuring context again, so it must not be set or removed between the two calls,
// or the object would go back to a different place.
HGDIOBJ RestoreAfterMeasure(Canvas* canvas, HGDIOBJ object) {
    HDC measuring = canvas->GetMeasuringDC(1);
    return measuring ? SelectObject(measuring, object) : canvas->RestoreObject(object);
}

void GetMeasureTextMetrics(Canvas* canvas, TEXTMETRICW* metrics) {
    // The default GetTextMetrics writes nothing, so without this the caller would read
    // uninitialised fields.
    std::memset(metrics, 0, sizeof(*metrics));
    HDC measuring = canvas->GetMeasuringDC(1);
    if (measuring) {
        GetTextMetricsW(measuring, metrics);
        return;
    }
    canvas->GetTextMetrics(metrics);
}

}  // namespace print
