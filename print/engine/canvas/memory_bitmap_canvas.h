// The canvas of a page without a printer (kind 4): a paper size and
// orientation at 96 dots per inch on a memory context compatible with the
// screen, margins and a position counted from the paper's edge, physical
// offsets of 10. It measures and never draws; document and page calls
// succeed and do nothing.
#pragma once
#include <cstdint>

#include "print/engine/canvas/page_canvas.h"

namespace print {

class MemoryBitmapCanvas : public PageCanvas {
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
    void SetMargins(double top, double bottom, double left, double right) override;
    void ClearOffsets() override {}
    int32_t GetPaperWidthDevice() override { return width_; }
    int32_t GetPaperHeightDevice() override { return height_; }
    int32_t GetPrintableWidthDevice() override { return width_ - kOffset; }
    int32_t GetPrintableHeightDevice() override { return height_ - kOffset; }
    int32_t GetVerticalOffsetDevice() override { return kOffset; }
    int32_t GetHorizontalOffsetDevice() override { return kOffset; }
    uint32_t GetDpiY() override { return kDpi; }
    uint32_t GetDpiX() override { return kDpi; }
    int32_t SizeToDevice(int32_t points) override;
    int32_t PointsToDevice(int32_t points) override { return SizeToDevice(points); }
    int32_t MmToDevice(double mm, int32_t axis) override;
    double DeviceToMm(int32_t device, int32_t axis) override;
    int32_t StartDoc(const char16_t*, int32_t) override { return 1; }
    int32_t EndDoc() override { return 1; }
    int32_t AbortDoc() override { return 1; }
    int32_t StartPage() override { return 1; }
    int32_t EndPage() override { return 1; }
    void RestorePosition() override;
    void InitDevice(int32_t keepMargins) override;
    void StartDocAndPage(const char16_t*) override {}
    void EndPageAndDoc() override {}


    // 96 x micrometres / 25400, rounded up only above one half.
    static int32_t MicrometresToPixels(double micrometres);

protected:
    int32_t PageExtent(int32_t axis) override { return axis == kHorizontalAxis ? width_ : height_; }

private:
    void ReleaseDevice();
    // Margins of 10, the position at (10, 10), the saved one at (0, 0).
    void ResetPage();

    HBITMAP bitmap_ = nullptr;
    int32_t paperIndex_;
    int32_t portrait_ = 1;
    int32_t width_ = 0, height_ = 0;
};

}  // namespace print
