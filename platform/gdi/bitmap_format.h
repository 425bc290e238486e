// Formats and size checks shared by the bitmap makers.
#pragma once
#include "platform/gdi/bitmap_surface.h"

namespace platform::gdi {

bool IsBitDepth(int bitsPerPixel);  // 1, 4, 8, 16, 24 or 32
// Refuses zero, negative and oversized bitmaps, with the last error set.
bool CheckBitmapSize(int64_t width, int64_t height);
// The format of a device bitmap: default palettes, 16 bits as 5-6-5.
PixelFormat DeviceFormat(int bitsPerPixel);
// A device bitmap's rows are rounded up to 2 bytes.
inline int DeviceStride(int width, int bitsPerPixel) { return int(((int64_t(width) * bitsPerPixel + 15) / 16) * 2); }

constexpr uint32_t kMasks565[3] = {0xF800, 0x07E0, 0x001F};
constexpr uint32_t kMasks555[3] = {0x7C00, 0x03E0, 0x001F};

}  // namespace platform::gdi
