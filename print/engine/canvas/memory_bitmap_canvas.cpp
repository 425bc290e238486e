/*
 * Keeps page geometry at a fixed 96 dpi for layout without a printer. A paper code or an
 * orientation passes through InitDevice, which derives the pixel size from the paper row and
 * renews the memory context. Margins and positions are separate state: InitDevice leaves them
 * alone, and ResetPage or SetMargins changes them.
 */
#include "print/engine/canvas/memory_bitmap_canvas.h"

#include <cmath>
#include <utility>

#include "platform/gdi/text_out_flags.h"
#include "print/engine/canvas/device_units.h"
#include "print/engine/canvas/paper_table.h"

namespace print {

namespace {

constexpr int32_t kA4Index = 1;

double ToMicrometres(double mm) { return std::trunc(mm * 1000.0); }

}  // namespace

// The paper index must be set before InitDevice, which looks up the row with it.
MemoryBitmapCanvas::MemoryBitmapCanvas() : paperIndex_(kA4Index) {
    kind_ = kMemoryBitmapCanvas;
    ResetPage();
    InitDevice(0);
}

MemoryBitmapCanvas::~MemoryBitmapCanvas() { ReleaseDevice(); }

// 210000 micrometres give 793.7, so 794 pixels.
int32_t MemoryBitmapCanvas::MicrometresToPixels(double micrometres) { return RoundDevice(kDpi * micrometres / 25400.0); }

int32_t MemoryBitmapCanvas::SetPaperCode(int32_t code) {
    int32_t index = FindPaper(code);
    // Checked before the index is stored, so an unknown code leaves the paper and context as they
    // were.
    if (index < 0) return -1;
    paperIndex_ = index;
    InitDevice(0);
    return PaperRowNumber();
}

void MemoryBitmapCanvas::SetOrientation(int32_t value) {
    portrait_ = value == 1;
    InitDevice(0);
}

int32_t MemoryBitmapCanvas::PaperRowNumber() const { return PaperTable()[size_t(paperIndex_)].row; }

void MemoryBitmapCanvas::ReleaseDevice() {
    if (drawingDC_) {
        if (bitmap_) DeleteObject(bitmap_);
        DeleteDC(drawingDC_);
    }
    bitmap_ = nullptr;
    drawingDC_ = nullptr;
}

// The bitmap is never selected nor drawn into, so one of the page's size
// is kept across a new context instead of being made again.
void MemoryBitmapCanvas::InitDevice(int32_t) {
    // Taken out of the member first, because ReleaseDevice would otherwise delete it.
    HBITMAP kept = std::exchange(bitmap_, nullptr);
    const int32_t keptWidth = width_, keptHeight = height_;
    ReleaseDevice();
    HDC screen = GetDC(nullptr);
    drawingDC_ = CreateCompatibleDC(screen);
    // If no context could be made, the width and height keep their former values and the old
    // bitmap is deleted below.
    if (drawingDC_) {
        const PaperRow& paper = PaperTable()[size_t(paperIndex_)];
        width_ = MicrometresToPixels(paper.widthMicrometres);
        height_ = MicrometresToPixels(paper.heightMicrometres);
        // Swapped before the comparison, so turning a non-square page counts as a new size and
        // gets a new bitmap.
        if (!portrait_) std::swap(width_, height_);
        const bool sameSize = width_ == keptWidth && height_ == keptHeight;
        bitmap_ = kept && sameSize ? std::exchange(kept, nullptr) : CreateCompatibleBitmap(screen, width_, height_);
        if (bitmap_) SetBkMode(drawingDC_, TRANSPARENT);
    }
    // Still set only when the bitmap was not reused.
    if (kept) DeleteObject(kept);
    if (screen) ReleaseDC(nullptr, screen);
}

void MemoryBitmapCanvas::ResetLayout() {
    Canvas::ResetLayout();
    ResetPage();
}

void MemoryBitmapCanvas::ResetPage() {
    topMargin_ = bottomMargin_ = leftMargin_ = rightMargin_ = kDefaultMargin;
    x_ = y_ = kDefaultMargin;
    savedX_ = savedY_ = 0;
}

void MemoryBitmapCanvas::SetMargins(double top, double bottom, double left, double right) {
    // -1 leaves that margin unchanged, but the position goes to the top left margin corner even if
    // all four are -1.
    if (top != -1.0) topMargin_ = MmToDevice(top, kVerticalAxis);
    if (bottom != -1.0) bottomMargin_ = MmToDevice(bottom, kVerticalAxis);
    if (left != -1.0) leftMargin_ = MmToDevice(left, kHorizontalAxis);
    if (right != -1.0) rightMargin_ = MmToDevice(right, kHorizontalAxis);
    HomeAt(topMargin_);
}

int32_t MemoryBitmapCanvas::SizeToDevice(int32_t points) { return PointsAtDpi(points, kDpi, didot_ != 0); }

// Cut to whole micrometres before rounding to pixels: 10 mm is 10000 micrometres, 37.8 pixels, so
// 38. DeviceToMm turns 38 back into about 10.05 mm, so a round trip is not exact. Both axes share
// one resolution, hence the unused axis.
int32_t MemoryBitmapCanvas::MmToDevice(double mm, int32_t) { return MicrometresToPixels(ToMicrometres(mm)); }

double MemoryBitmapCanvas::DeviceToMm(int32_t device, int32_t) { return double(device) * 25400.0 / kDpi * 0.001; }

// The saved pair stays, so one save can be restored repeatedly.
void MemoryBitmapCanvas::RestorePosition() {
    x_ = savedX_;
    y_ = savedY_;
}

}  // namespace print
