// Device bitmaps: compatible ones and ones made from a caller's bits.
#include <cstring>
#include <memory>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/bitmap_format.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/stock_object_table.h"

using namespace platform::gdi;

HBITMAP CreateCompatibleBitmap(HDC handle, int width, int height) {
    DcHold dc(handle);
    if (!dc || !CheckBitmapSize(width, height)) return nullptr;
    // A fresh memory context holds the monochrome stock bitmap, so, as
    // GDI does, what is compatible with it is monochrome.
    int bits = dc->kind == DcKind::Memory && dc->bitmap == StockBitmap() ? 1 : 32;
    PixelFormat format = DeviceFormat(bits);
    auto bitmap = std::make_unique<Bitmap>(width, height, format, DeviceStride(width, bits), true, false);
    if (bits == 1) std::memset(bitmap->bits(), 0xFF, bitmap->byteSize());  // colour ones start zeroed
    return RegisterObject(std::move(bitmap));
}

// The bits are copied: rows of `bitsPerPixel`, each rounded up to 2 bytes.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits) {
    if (planes != 1 || !IsBitDepth(int(bitsPerPixel)) || !CheckBitmapSize(width, height)) {
        if (GetLastError() == ERROR_SUCCESS) SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    int bpp = int(bitsPerPixel);
    auto bitmap = std::make_unique<Bitmap>(width, height, DeviceFormat(bpp), DeviceStride(width, bpp), true, false);
    if (bits) std::memcpy(bitmap->bits(), bits, bitmap->byteSize());
    return RegisterObject(std::move(bitmap));
}
