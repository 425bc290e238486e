// The canvas of a printer device context (kind 1): page geometry in device
// pixels, margins inside the printable area, the position, the document and
// page calls (failures raise print exceptions), and drawing on the context
// moved by the margins. The context gives no physical page size here, so
// the printable area counts as the page.
#pragma once
#include <cstdint>

#include "frame/text/xstring.h"
#include "print/engine/canvas/page_canvas.h"

namespace print {

class PrinterCanvas : public PageCanvas {
public:
    // The canvas owns both contexts and deletes them.
    PrinterCanvas(HDC dc, HDC measuring);
    ~PrinterCanvas() override;

    void ResetLayout() override;
    void SetMargins(double top, double bottom, double left, double right) override;
    void ClearOffsets() override;
    int32_t GetPaperWidthDevice() override { return physicalWidth_; }
    int32_t GetPaperHeightDevice() override { return physicalHeight_; }
    int32_t GetPrintableWidthDevice() override { return horzRes_; }
    int32_t GetPrintableHeightDevice() override { return vertRes_; }
    int32_t GetVerticalOffsetDevice() override { return physicalOffsetY_; }
    int32_t GetHorizontalOffsetDevice() override { return physicalOffsetX_; }
    uint32_t GetDpiY() override { return dpiY_; }
    uint32_t GetDpiX() override { return dpiX_; }
    double GetScale() override { return aspect_; }
    int32_t SizeToDevice(int32_t points) override;
    int32_t PointsToDevice(int32_t points) override;
    int32_t MmToDevice(double mm, int32_t axis) override;
    double DeviceToMm(int32_t device, int32_t axis) override;
    int32_t StartDoc(const char16_t* name, int32_t perPage) override;
    int32_t EndDoc() override;
    int32_t AbortDoc() override;
    int32_t StartPage() override;
    int32_t EndPage() override;
    void RestorePosition() override;
    void InitDevice(int32_t keepMargins) override;
    void StartDocAndPage(const char16_t* name) override;
    void EndPageAndDoc() override;
    int32_t DrawTextBlock(const char16_t* text, int32_t count, RECT* rect, uint32_t format,
                          DRAWTEXTPARAMS* params) override;
    void FillRect(RECT* rect, HBRUSH brush, int32_t flag) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void TextOut(int32_t x, int32_t y, const char16_t* text, int32_t count) override;
    void DrawText(const char16_t* text, int32_t count, RECT* rect, uint32_t format) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Polygon(const POINT* points, int32_t count, int32_t filled) override;
    void RoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                   int32_t cornerHeight) override;
    void SetTextColor(COLORREF colour) override;
    // A cabi::VMPicture draws itself where it was placed; a
    // cabi::VMBarCodeObject in its box, 0 when drawn.
    void DrawPicture(void* picture) override;
    int32_t DrawObject(void* object) override;
    int32_t MeasureText(const char16_t* text, int32_t wrap, const RECT* rect, int32_t start,
                        int32_t* count) override;
    void FillBackgroundFor(void* command, double x1, double y1, double x2, double y2, COLORREF colour) override;
    void DrawRotatedText(int32_t ignored, int32_t hAlign, int32_t vAlign, const char16_t* text, const RECT* rect,
                         int32_t angle, int32_t singleLine) override;

    int32_t SavedX() const { return savedX_; }
    int32_t SavedY() const { return savedY_; }
    int32_t PageNumber() const { return pageNumber_; }

protected:
    int32_t PageExtent(int32_t axis) override { return axis == kHorizontalAxis ? horzRes_ : vertRes_; }
    void ResetMetrics();

private:
    // Unless -1: kept in millimetres, and in device units plus `band`
    // (the unprintable strip on its side, negative at the top and left),
    // at least 0.
    void SetMargin(double mm, int32_t axis, int32_t band, double* keptMm, int32_t* device);
    int32_t StartDeviceDocument(const char16_t* name);
    void Transparent();

    int32_t physicalWidth_ = 0, physicalHeight_ = 0;
    int32_t physicalOffsetX_ = 0, physicalOffsetY_ = 0;
    int32_t horzRes_ = 0, vertRes_ = 0;
    uint32_t dpiX_ = 0, dpiY_ = 0;
    double pxPerMmX_ = 0.0, pxPerMmY_ = 0.0;
    double mmPerPxX_ = 0.0, mmPerPxY_ = 0.0;
    double topMarginMm_ = 0.0, bottomMarginMm_ = 0.0, leftMarginMm_ = 0.0, rightMarginMm_ = 0.0;
    CXString documentName_;
    int32_t pageNumber_ = 0;
    int32_t perPageDocuments_ = 0;
    double aspect_ = 1.0;
};

}  // namespace print
