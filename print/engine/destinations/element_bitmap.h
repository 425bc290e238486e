// ElementBitmap: a white 32-bit bitmap selected into a memory context like
// the screen's, which a picture or bar code draws into before it becomes a
// page element (saved as an image file, or handed over by pointer).
#pragma once
#include <cstdint>

#include "platform/gdi/bitmap_constants.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/raster_ops.h"

namespace print {

class ElementBitmap {
public:
    ElementBitmap(int32_t width, int32_t height) {
        if (width <= 0 || height <= 0) return;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        HDC screen = GetDC(nullptr);
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        dc_ = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
        if (bitmap_ && dc_) previous_ = SelectObject(dc_, bitmap_);
        if (previous_) PatBlt(dc_, 0, 0, width, height, WHITENESS);
    }
    ElementBitmap(const ElementBitmap&) = delete;
    ElementBitmap& operator=(const ElementBitmap&) = delete;
    ~ElementBitmap() {
        Deselect();
        if (dc_) DeleteDC(dc_);
        if (bitmap_) DeleteObject(bitmap_);
    }
    bool Ready() const { return previous_ != nullptr; }
    HDC Context() const { return dc_; }
    // The bitmap once drawn: out of its context, still owned here.
    HBITMAP Drawn() {
        Deselect();
        return bitmap_;
    }

private:
    void Deselect() {
        if (previous_) SelectObject(dc_, previous_);
        previous_ = nullptr;
    }

    HBITMAP bitmap_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace print
