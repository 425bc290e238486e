// What the printer and memory-bitmap canvases share: the margins, the
// current and saved positions, positions set in millimetres and stopped at
// the far margin, and selections and metrics on the drawing context. Each
// canvas says how wide and tall its page is.
#pragma once
#include <cstdint>

#include "print/engine/canvas/canvas.h"

namespace print {

class PageCanvas : public Canvas {
public:
    double SetHPos(double mm, int32_t allowPastMargin) override;
    double SetVPos(double mm, int32_t allowPastMargin) override;
    int32_t GetHPosDevice() override { return x_ - leftMargin_; }
    int32_t GetVPosDevice() override { return y_ - topMargin_; }
    double GetMarginAreaHeight() override { return GetMarginAreaHeightMm(); }
    double GetMarginAreaWidth() override { return GetMarginAreaWidthMm(); }
    int32_t GetMarginAreaHeightDevice() override { return PageExtent(kVerticalAxis) - bottomMargin_ - topMargin_; }
    int32_t GetMarginAreaWidthDevice() override { return PageExtent(kHorizontalAxis) - rightMargin_ - leftMargin_; }
    int32_t GetTopMargin() override { return topMargin_; }
    int32_t GetBottomMargin() override { return bottomMargin_; }
    int32_t GetLeftMargin() override { return leftMargin_; }
    int32_t GetRightMargin() override { return rightMargin_; }
    void SavePosition() override;
    void HomePosition() override;
    int32_t SaveState() override { return 0; }
    void RestoreState(int32_t) override {}
    HGDIOBJ SelectPen(HGDIOBJ object) override;
    HGDIOBJ SelectFontObject(HGDIOBJ object) override;
    HGDIOBJ RestoreObject(HGDIOBJ object) override;
    void GetTextMetrics(TEXTMETRICW* metrics) override;
    void HomeAt(int32_t y) override;
    double GetMarginAreaWidthMm() override;
    double GetMarginAreaHeightMm() override;

    int32_t X() const { return x_; }
    int32_t Y() const { return y_; }

protected:
    // The page's width (horizontal axis) or height, in device units.
    virtual int32_t PageExtent(int32_t axis) = 0;

    int32_t x_ = 0, y_ = 0;
    int32_t savedX_ = 0, savedY_ = 0;
    int32_t topMargin_ = 0, bottomMargin_ = 0, leftMargin_ = 0, rightMargin_ = 0;
};

}  // namespace print
