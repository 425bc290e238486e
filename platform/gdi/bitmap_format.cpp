/*
 * Decides which depths and sizes a bitmap may have and builds the pixel format of a device bitmap,
 * keeping no state between calls.
 */
#include "platform/gdi/bitmap_format.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"

namespace platform::gdi {

bool IsBitDepth(int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 1: case 4: case 8: case 16: case 24: case 32: return true;
    default: return false;
    }
}

bool CheckBitmapSize(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    // The product is taken in 64 bits, so two int-sized sides cannot overflow it; exactly 2^28
    // pixels, such as 16384 by 16384, still passes.
    if (width * height > kMaxBitmapPixels) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    return true;
}

PixelFormat DeviceFormat(int bitsPerPixel) {
    PixelFormat format;
    format.bitsPerPixel = bitsPerPixel;
    if (bitsPerPixel <= 8) format.palette = DefaultPalette(bitsPerPixel);
    if (bitsPerPixel == 16)
        for (int i = 0; i < 3; ++i) format.masks[i] = kMasks565[i];
    return format;
}

}  // namespace platform::gdi
