// The canvas of a page without a printer (kind 4): a paper size and
// orientation at 96 dots per inch on a memory context compatible with the
// screen, margins and a position counted from the paper's edge, physical
// offsets of 10. It measures and never draws; document and page calls
// succeed and do nothing.
#pragma once
#include <cstdint>

#include "print/engine/canvas/canvas.h"

namespace print {

class MemoryBitmapCanvas : public Canvas {
public:
    static constexpr uint32_t kDpi = 96;
    static constexpr int32_t kOffset = 10;
    static constexpr int32_t kDefaultMargin = 10;

    MemoryBitmapCanvas();
    ~MemoryBitmapCanvas() override;

    // -1 (nothing changes) for a code without a row, else the row number.
    int32_t SetPaperCode(int32_t code);
    // 1 portrait, anything else landscape.
    void SetOrientation(int32_t value);
    int32_t PaperRowNumber() const;

    void ResetLayout() override;
    double SetHPos(double mm, int32_t allowPastMargin) override;
    double SetVPos(double mm, int32_t allowPastMargin) override;
    int32_t GetHPosDevice() override { return x_ - leftMargin_; }
    int32_t GetVPosDevice() override { return y_ - topMargin_; }
    void SetMargins(double top, double bottom, double left, double right) override;
    void ClearOffsets() override {}
    double GetMarginAreaHeight() override { return GetMarginAreaHeightMm(); }
    double GetMarginAreaWidth() override { return GetMarginAreaWidthMm(); }
    int32_t GetMarginAreaHeightDevice() override { return height_ - bottomMargin_ - topMargin_; }
    int32_t GetMarginAreaWidthDevice() override { return width_ - rightMargin_ - leftMargin_; }
    int32_t GetPaperWidthDevice() override { return width_; }
    int32_t GetPaperHeightDevice() override { return height_; }
    int32_t GetPrintableWidthDevice() override { return width_ - kOffset; }
    int32_t GetPrintableHeightDevice() override { return height_ - kOffset; }
    int32_t GetVerticalOffsetDevice() override { return kOffset; }
    int32_t GetHorizontalOffsetDevice() override { return kOffset; }
    uint32_t GetDpiY() override { return kDpi; }
    uint32_t GetDpiX() override { return kDpi; }
    int32_t GetTopMargin() override { return topMargin_; }
    int32_t GetBottomMargin() override { return bottomMargin_; }
    int32_t GetLeftMargin() override { return leftMargin_; }
    int32_t GetRightMargin() override { return rightMargin_; }
    int32_t SizeToDevice(int32_t points) override;
    int32_t PointsToDevice(int32_t points) override { return SizeToDevice(points); }
    int32_t MmToDevice(double mm, int32_t axis) override;
    double DeviceToMm(int32_t device, int32_t axis) override;
    int32_t StartDoc(const char16_t*, int32_t) override { return 1; }
    int32_t EndDoc() override { return 1; }
    int32_t AbortDoc() override { return 1; }
    int32_t StartPage() override { return 1; }
    int32_t EndPage() override { return 1; }
    void SavePosition() override;
    void RestorePosition() override;
    void HomePosition() override;
    int32_t SaveState() override { return 0; }
    void RestoreState(int32_t) override {}
    void InitDevice(int32_t keepMargins) override;
    void StartDocAndPage(const char16_t*) override {}
    void EndPageAndDoc() override {}
    HGDIOBJ SelectPen(HGDIOBJ object) override;
    HGDIOBJ SelectFontObject(HGDIOBJ object) override;
    HGDIOBJ RestoreObject(HGDIOBJ object) override;
    void GetTextMetrics(TEXTMETRICW* metrics) override;
    void HomeAt(int32_t y) override;
    double GetMarginAreaWidthMm() override;
    double GetMarginAreaHeightMm() override;

    int32_t X() const { return x_; }
    int32_t Y() const { return y_; }

    // 96 x micrometres / 25400, rounded up only above one half.
    static int32_t MicrometresToPixels(double micrometres);

private:
    void ReleaseDevice();

    HBITMAP bitmap_ = nullptr;
    int32_t paperIndex_;
    int32_t portrait_ = 1;
    int32_t width_ = 0, height_ = 0;
    int32_t topMargin_ = kDefaultMargin, bottomMargin_ = kDefaultMargin;
    int32_t leftMargin_ = kDefaultMargin, rightMargin_ = kDefaultMargin;
    int32_t x_ = kDefaultMargin, y_ = kDefaultMargin;
    int32_t savedX_ = 0, savedY_ = 0;
};

}  // namespace print
