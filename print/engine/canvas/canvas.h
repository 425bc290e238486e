// Canvas: the device a destination draws on (a printer context, a memory
// bitmap, the character grid of a text page). It keeps the page geometry,
// the current position, the unit conversions and the document and page
// calls. Called by slot; the operations are declared in table order.
//
// Other names of these operations: GetReferenceValue GetMeasureTag,
// GetDrawingDC GetDC, ResetLayout Reset, SetHPos SetPositionX, SetVPos
// SetPositionY, GetHPosDevice GetPositionXPixels, GetVPosDevice
// GetPositionYPixels, ClearOffsets ClearPhysicalOffsets, GetMarginAreaHeight
// GetPrintableHeightMmV, GetMarginAreaWidth GetPrintableWidthMmV,
// GetMarginAreaHeightDevice GetPrintableHeightPixels,
// GetMarginAreaWidthDevice GetPrintableWidthPixels, GetPaperWidthDevice
// GetPhysicalWidthPixels, GetPaperHeightDevice GetPhysicalHeightPixels,
// GetPrintableWidthDevice GetHorzRes, GetPrintableHeightDevice GetVertRes,
// GetVerticalOffsetDevice GetPhysicalOffsetY, GetHorizontalOffsetDevice
// GetPhysicalOffsetX, GetScale GetAspectRatio, GetTopMargin
// GetTopMarginPixels (and the other three), SizeToDevice PointsToPixels,
// PointsToDevice PointsToPixelsB, MmToDevice MmToPixels, DeviceToMm
// PixelsToMm, StartDoc BeginDocument, EndDoc EndDocument, AbortDoc
// AbortDocument, StartPage BeginPage, InitDevice Initialise,
// StartDocAndPage BeginSimpleDocument, EndPageAndDoc EndSimpleDocument,
// SelectPen SelectFont, SelectFontObject SelectPen, RestoreObject
// SelectBrush, DrawPicture DrawObjectA, DrawObject DrawObjectB, MeasureText
// MeasureTextInRect, FillBackground FillRectMmDefault, FillBackgroundFor
// FillRectMm, HomeAt SetLineTop, GetMarginAreaWidthMm GetPrintableWidthMm,
// GetMarginAreaHeightMm GetPrintableHeightMm, GetDrawingDCHandle
// GetOutputDC, GetReferenceCanvas GetMeasuringCanvas, TwipsToDevice
// TwipsToPixels, DeviceToTwips PixelsToTwips, SelectForMeasure
// SelectObjectOrVirtual, GetMeasureTextMetrics GetTextMetricsOrVirtual.
// The two slots that some tables add after DeviceToTwips are not kept:
// nothing calls them.
#pragma once
#include <cstdint>

#include "platform/gdi/gdi.h"
#include "platform/system/synchronization.h"
#include "print/engine/text/draw_text_params.h"

namespace print {

enum CanvasKind : int32_t {
    kPrinterCanvas = 1,
    kTextGridCanvas = 3,
    kMemoryBitmapCanvas = 4,
};

// Axis arguments.
constexpr int32_t kVerticalAxis = 0;
constexpr int32_t kHorizontalAxis = 1;

class Canvas {
public:
    Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    virtual ~Canvas();                                              // 1
    virtual int32_t GetReferenceValue();                            // 2
    virtual HDC GetDrawingDC();                                     // 3
    // The measuring context when forced or present, else the drawing one.
    virtual HDC GetMeasuringDC(int32_t force);                      // 4
    virtual void SetDCs(HDC drawing, HDC measuring);                // 5
    virtual void SetMeasuringDC(HDC measuring);                     // 6
    virtual void ResetLayout();                                     // 7
    // -1 keeps the position; answers the position from the margin in mm.
    virtual double SetHPos(double mm, int32_t allowPastMargin) = 0;  // 8
    virtual double SetVPos(double mm, int32_t allowPastMargin) = 0;  // 9
    virtual int32_t GetHPosDevice() = 0;                            // 10
    virtual int32_t GetVPosDevice() = 0;                            // 11
    // Millimetres; -1 keeps a margin.
    virtual void SetMargins(double top, double bottom, double left, double right) = 0;  // 12
    virtual void ClearOffsets() = 0;                                // 13
    virtual double GetMarginAreaHeight() = 0;                       // 14
    virtual double GetMarginAreaWidth() = 0;                        // 15
    virtual int32_t GetMarginAreaHeightDevice() = 0;                // 16
    virtual int32_t GetMarginAreaWidthDevice() = 0;                 // 17
    virtual int32_t GetPaperWidthDevice() = 0;                      // 18
    virtual int32_t GetPaperHeightDevice() = 0;                     // 19
    virtual int32_t GetPrintableWidthDevice() = 0;                  // 20
    virtual int32_t GetPrintableHeightDevice() = 0;                 // 21
    virtual int32_t GetVerticalOffsetDevice() = 0;                  // 22
    virtual int32_t GetHorizontalOffsetDevice() = 0;                // 23
    virtual uint32_t GetDpiY() = 0;                                 // 24
    virtual uint32_t GetDpiX() = 0;                                 // 25
    virtual double GetScale();                                      // 26
    virtual int32_t GetTopMargin() = 0;                             // 27
    virtual int32_t GetBottomMargin() = 0;                          // 28
    virtual int32_t GetLeftMargin() = 0;                            // 29
    virtual int32_t GetRightMargin() = 0;                           // 30
    virtual int32_t SizeToDevice(int32_t points) = 0;               // 31
    virtual int32_t PointsToDevice(int32_t points) = 0;             // 32
    virtual int32_t MmToDevice(double mm, int32_t axis) = 0;        // 33
    virtual double DeviceToMm(int32_t device, int32_t axis) = 0;    // 34
    virtual int32_t StartDoc(const char16_t* name, int32_t perPage) = 0;  // 35
    virtual int32_t EndDoc() = 0;                                   // 36
    virtual int32_t AbortDoc() = 0;                                 // 37
    virtual int32_t StartPage() = 0;                                // 38
    virtual int32_t EndPage() = 0;                                  // 39
    virtual void SavePosition() = 0;                                // 40
    virtual void RestorePosition() = 0;                             // 41
    virtual void HomePosition() = 0;                                // 42
    virtual int32_t SaveState() = 0;                                // 43
    virtual void RestoreState(int32_t state) = 0;                   // 44
    virtual void InitDevice(int32_t keepMargins) = 0;               // 45
    virtual void StartDocAndPage(const char16_t* name) = 0;         // 46
    virtual void EndPageAndDoc() = 0;                               // 47
    virtual int32_t DrawTextBlock(const char16_t* text, int32_t count, RECT* rect, uint32_t format,
                                  DRAWTEXTPARAMS* params);          // 48
    virtual HGDIOBJ SelectPen(HGDIOBJ object);                      // 49
    virtual HGDIOBJ SelectFontObject(HGDIOBJ object);               // 50
    virtual HGDIOBJ RestoreObject(HGDIOBJ object);                  // 51
    virtual void GetTextMetrics(TEXTMETRICW* metrics);              // 52
    // Relative to the margins.
    virtual void FillRect(RECT* rect, HBRUSH brush, int32_t flag);  // 53
    virtual void LineOperationA();                                  // 54
    virtual void LineOperationB();                                  // 55
    virtual void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);  // 56
    virtual void TextOut(int32_t x, int32_t y, const char16_t* text, int32_t count);  // 57
    virtual void DrawText(const char16_t* text, int32_t count, RECT* rect, uint32_t format);  // 58
    virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);  // 59
    virtual void Polygon(const POINT* points, int32_t count, int32_t filled);  // 60
    virtual void RoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                           int32_t cornerHeight);                   // 61
    virtual void DrawPicture(void* picture);                        // 62
    virtual void SetTextColor(COLORREF colour);                     // 63
    virtual int32_t DrawObject(void* object);                       // 64
    virtual void TextOperationA();                                  // 65
    // The height of the text from `start` in the rectangle; `count` gets
    // the characters that fit when given.
    virtual int32_t MeasureText(const char16_t* text, int32_t wrap, const RECT* rect, int32_t start,
                                int32_t* count);                    // 66
    virtual void FillBackground(double x1, double y1, double x2, double y2, COLORREF colour);  // 67
    virtual void FillBackgroundFor(void* command, double x1, double y1, double x2, double y2,
                                   COLORREF colour);                // 68
    virtual void TextOperationB();                                  // 69
    // Angle in degrees.
    virtual void DrawRotatedText(int32_t ignored, int32_t hAlign, int32_t vAlign, const char16_t* text,
                                 const RECT* rect, int32_t angle, int32_t singleLine);  // 70
    virtual void EmptyOperation();                                  // 71
    virtual void HomeAt(int32_t y) = 0;                             // 72
    virtual double GetMarginAreaWidthMm() = 0;                      // 73
    virtual double GetMarginAreaHeightMm() = 0;                     // 74
    virtual HDC GetDrawingDCHandle();                               // 75
    virtual Canvas* GetReferenceCanvas();                           // 76
    virtual int32_t TwipsToDevice(int32_t twips, int32_t axis);     // 77
    virtual int32_t DeviceToTwips(int32_t device, int32_t axis);    // 78

    int32_t Kind() const { return kind_; }
    int32_t Didot() const { return didot_; }
    void SetDidot(int32_t didot) { didot_ = didot; }
    void SetReferenceValue(int32_t value) { referenceValue_ = value; }
    void Lock() { EnterCriticalSection(&lock_); }
    void Unlock() { LeaveCriticalSection(&lock_); }

protected:
    CRITICAL_SECTION lock_{};
    int32_t kind_ = 0;
    HDC drawingDC_ = nullptr;
    HDC measuringDC_ = nullptr;
    int32_t didot_ = 0;
    int32_t referenceValue_ = 0;
};

// On the measuring context when the canvas has one, else through the
// canvas's own selection.
HGDIOBJ SelectForMeasure(Canvas* canvas, HGDIOBJ object);
HGDIOBJ RestoreAfterMeasure(Canvas* canvas, HGDIOBJ object);
// Clears the record, then fills it from the measuring context or the canvas.
void GetMeasureTextMetrics(Canvas* canvas, TEXTMETRICW* metrics);

}  // namespace print
