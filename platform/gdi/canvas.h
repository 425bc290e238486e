// Where one drawing call puts its pixels: the context's bitmap, cut to its
// clip rectangle, its pixels locked while the canvas lives. Every write goes
// through Plot or Span, which drop what falls outside, so no coordinate can
// reach memory outside the bits.
#pragma once
#include <algorithm>
#include <mutex>

#include "platform/gdi/dc.h"

namespace platform::gdi {

struct Canvas {
    Bitmap* bitmap = nullptr;
    RECT clip{0, 0, 0, 0};  // right and bottom exclusive

    // Also locks the pixels of `source`, when given, which the drawing reads.
    explicit Canvas(const DeviceContext& dc, const Bitmap* source = nullptr)
        : bitmap(dc.bitmap), clip(dc.DeviceClip()) {
        if (!bitmap) return;
        hold_ = std::unique_lock(bitmap->pixels, std::defer_lock);
        if (source) {
            sourceHold_ = std::unique_lock(source->pixels, std::defer_lock);
            std::lock(hold_, sourceHold_);
        } else {
            hold_.lock();
        }
    }

    bool Empty() const { return !bitmap || clip.left >= clip.right || clip.top >= clip.bottom; }
    bool Inside(int64_t x, int64_t y) const {
        return x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
    }
    void Plot(int64_t x, int64_t y, uint32_t pixel) {
        if (Inside(x, y)) bitmap->Put(int(x), int(y), pixel);
    }
    // x0..x1 inclusive.
    void Span(int64_t y, int64_t x0, int64_t x1, uint32_t pixel) {
        if (y < clip.top || y >= clip.bottom) return;
        x0 = std::max<int64_t>(x0, clip.left);
        x1 = std::min<int64_t>(x1, clip.right - 1);
        if (x0 <= x1) bitmap->FillSpan(int(y), int(x0), int(x1), pixel);
    }
    // left..right-1, top..bottom-1.
    void Box(int64_t left, int64_t top, int64_t right, int64_t bottom, uint32_t pixel) {
        int64_t y0 = std::max<int64_t>(top, clip.top), y1 = std::min<int64_t>(bottom, clip.bottom);
        for (int64_t y = y0; y < y1; ++y) Span(y, left, right - 1, pixel);
    }
    void Narrow(const RECT& r) {
        clip.left = std::max(clip.left, r.left);
        clip.top = std::max(clip.top, r.top);
        clip.right = std::min(clip.right, r.right);
        clip.bottom = std::min(clip.bottom, r.bottom);
    }

private:
    std::unique_lock<std::recursive_mutex> hold_;
    std::unique_lock<std::recursive_mutex> sourceHold_;
};

}  // namespace platform::gdi
