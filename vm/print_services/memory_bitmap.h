// A 32-bit top-down bitmap (0x00RRGGBB pixels) selected into a memory
// context compatible with a device context, for blitting onto it.
#pragma once
#include <cstdint>

#include "platform/gdi/bitmap_constants.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/top_down_bitmap.h"

namespace vm {

class MemoryBitmap {
public:
    MemoryBitmap(HDC like, int32_t width, int32_t height) {
        BITMAPINFO info = platform::gdi::TopDownBitmapInfo(width, height);
        bitmap_ = CreateDIBSection(like, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        dc_ = CreateCompatibleDC(like);
        if (bitmap_ && dc_) previous_ = SelectObject(dc_, bitmap_);
    }
    MemoryBitmap(const MemoryBitmap&) = delete;
    MemoryBitmap& operator=(const MemoryBitmap&) = delete;
    ~MemoryBitmap() {
        if (previous_) SelectObject(dc_, previous_);
        if (dc_) DeleteDC(dc_);
        if (bitmap_) DeleteObject(bitmap_);
    }
    bool Ready() const { return bits_ && previous_; }
    uint32_t* Bits() { return bits_; }
    HDC Context() const { return dc_; }

private:
    HBITMAP bitmap_ = nullptr;
    HDC dc_ = nullptr;
    HGDIOBJ previous_ = nullptr;
    uint32_t* bits_ = nullptr;
};

}  // namespace vm
