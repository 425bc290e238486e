// The canvas of a printer device context (kind 1): page geometry in device
// pixels, margins inside the printable area, the position, the document and
// page calls (failures raise print exceptions), and drawing on the context
// moved by the margins. The context gives no physical page size here, so
// the printable area counts as the page.
#pragma once
#include <cstdint>

#include "frame/text/xstring.h"
#include "print/engine/canvas/canvas.h"

namespace print {

class PrinterCanvas : public Canvas {
public:
    // The canvas owns both contexts and deletes them.
    PrinterCanvas(HDC dc, HDC measuring);
    ~PrinterCanvas() override;

    void ResetLayout() override;
    double SetHPos(double mm, int32_t allowPastMargin) override;
    double SetVPos(double mm, int32_t allowPastMargin) override;
    int32_t GetHPosDevice() override { return x_ - leftMargin_; }
    int32_t GetVPosDevice() override { return y_ - topMargin_; }
    void SetMargins(double top, double bottom, double left, double right) override;
    void ClearOffsets() override;
    double GetMarginAreaHeight() override { return GetMarginAreaHeightMm(); }
    double GetMarginAreaWidth() override { return GetMarginAreaWidthMm(); }
    int32_t GetMarginAreaHeightDevice() override { return vertRes_ - topMargin_ - bottomMargin_; }
    int32_t GetMarginAreaWidthDevice() override { return horzRes_ - leftMargin_ - rightMargin_; }
    int32_t GetPaperWidthDevice() override { return physicalWidth_; }
    int32_t GetPaperHeightDevice() override { return physicalHeight_; }
    int32_t GetPrintableWidthDevice() override { return horzRes_; }
    int32_t GetPrintableHeightDevice() override { return vertRes_; }
    int32_t GetVerticalOffsetDevice() override { return physicalOffsetY_; }
    int32_t GetHorizontalOffsetDevice() override { return physicalOffsetX_; }
    uint32_t GetDpiY() override { return dpiY_; }
    uint32_t GetDpiX() override { return dpiX_; }
    double GetScale() override { return aspect_; }
    int32_t GetTopMargin() override { return topMargin_; }
    int32_t GetBottomMargin() override { return bottomMargin_; }
    int32_t GetLeftMargin() override { return leftMargin_; }
    int32_t GetRightMargin() override { return rightMargin_; }
    int32_t SizeToDevice(int32_t points) override;
    int32_t PointsToDevice(int32_t points) override;
    int32_t MmToDevice(double mm, int32_t axis) override;
    double DeviceToMm(int32_t device, int32_t axis) override;
    int32_t StartDoc(const char16_t* name, int32_t perPage) override;
    int32_t EndDoc() override;
    int32_t AbortDoc() override;
    int32_t StartPage() override;
    int32_t EndPage() override;
    void SavePosition() override;
    void RestorePosition() override;
    void HomePosition() override;
    int32_t SaveState() override { return 0; }
    void RestoreState(int32_t) override {}
    void InitDevice(int32_t keepMargins) override;
    void StartDocAndPage(const char16_t* name) override;
    void EndPageAndDoc() override;
    int32_t DrawTextBlock(const char16_t* text, int32_t count, RECT* rect, uint32_t format,
                          DRAWTEXTPARAMS* params) override;
    HGDIOBJ SelectPen(HGDIOBJ object) override;
    HGDIOBJ SelectFontObject(HGDIOBJ object) override;
    HGDIOBJ RestoreObject(HGDIOBJ object) override;
    void GetTextMetrics(TEXTMETRICW* metrics) override;
    void FillRect(RECT* rect, HBRUSH brush, int32_t flag) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void TextOut(int32_t x, int32_t y, const char16_t* text, int32_t count) override;
    void DrawText(const char16_t* text, int32_t count, RECT* rect, uint32_t format) override;
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Polygon(const POINT* points, int32_t count, int32_t filled) override;
    void RoundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                   int32_t cornerHeight) override;
    void SetTextColor(COLORREF colour) override;
    int32_t MeasureText(const char16_t* text, int32_t wrap, const RECT* rect, int32_t start,
                        int32_t* count) override;
    void FillBackgroundFor(void* command, double x1, double y1, double x2, double y2, COLORREF colour) override;
    void DrawRotatedText(int32_t ignored, int32_t hAlign, int32_t vAlign, const char16_t* text, const RECT* rect,
                         int32_t angle, int32_t singleLine) override;
    void HomeAt(int32_t y) override;
    double GetMarginAreaWidthMm() override;
    double GetMarginAreaHeightMm() override;

    int32_t X() const { return x_; }
    int32_t Y() const { return y_; }
    int32_t SavedX() const { return savedX_; }
    int32_t SavedY() const { return savedY_; }
    int32_t PageNumber() const { return pageNumber_; }

protected:
    void ResetMetrics();

private:
    int32_t StartDeviceDocument(const char16_t* name);
    void Transparent();

    int32_t physicalWidth_ = 0, physicalHeight_ = 0;
    int32_t physicalOffsetX_ = 0, physicalOffsetY_ = 0;
    int32_t horzRes_ = 0, vertRes_ = 0;
    uint32_t dpiX_ = 0, dpiY_ = 0;
    double pxPerMmX_ = 0.0, pxPerMmY_ = 0.0;
    double mmPerPxX_ = 0.0, mmPerPxY_ = 0.0;
    int32_t x_ = 0, y_ = 0;
    int32_t savedX_ = -1, savedY_ = -1;
    int32_t topMargin_ = 0, bottomMargin_ = 0, leftMargin_ = 0, rightMargin_ = 0;
    double topMarginMm_ = 0.0, bottomMarginMm_ = 0.0, leftMarginMm_ = 0.0, rightMarginMm_ = 0.0;
    CXString documentName_;
    int32_t pageNumber_ = 0;
    int32_t perPageDocuments_ = 0;
    double aspect_ = 1.0;
};

}  // namespace print
