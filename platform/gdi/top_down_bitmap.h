// The header of a 32-bit top-down bitmap (0x00RRGGBB pixels, first row at
// the top), as memory bitmaps are made and page pictures are read.
#pragma once
#include <cstdint>

#include "platform/gdi/bitmap_constants.h"
#include "platform/gdi/gdi.h"

namespace platform::gdi {

inline BITMAPINFO TopDownBitmapInfo(int32_t width, int32_t height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

}  // namespace platform::gdi
