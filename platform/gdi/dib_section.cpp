// DIB sections and reading bitmaps back as DIBs.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/bitmap_constants.h"
#include "platform/gdi/bitmap_format.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"

using namespace platform::gdi;

namespace {

// Answers false so that a check can set the error and leave in one statement.
bool Fail(DWORD error) {
    SetLastError(error);
    return false;
}

// Reads the format a BITMAPINFO describes; false for one this GDI does not draw.
bool ReadDibFormat(const BITMAPINFO* info, PixelFormat& format) {
    if (!info) return Fail(ERROR_INVALID_PARAMETER);
    const BITMAPINFOHEADER& h = info->bmiHeader;
    // A larger biSize passes, so longer headers that begin with the same fields are accepted.
    if (h.biSize < sizeof(BITMAPINFOHEADER) || h.biPlanes != 1 || !IsBitDepth(h.biBitCount))
        return Fail(ERROR_INVALID_PARAMETER);
    format.bitsPerPixel = h.biBitCount;
    // With BI_BITFIELDS the space after the header starts with three DWORD masks instead of
    // colours, so the same memory is viewed both ways.
    const auto* words = reinterpret_cast<const DWORD*>(info->bmiColors);
    if (h.biCompression == BI_BITFIELDS) {
        // 32-bit masks are accepted only in this one order, so the format needs to carry no masks
        // for that depth.
        if (h.biBitCount == 32 && (words[0] != 0xFF0000 || words[1] != 0xFF00 || words[2] != 0xFF))
            return Fail(ERROR_NOT_SUPPORTED);
        if (h.biBitCount != 16 && h.biBitCount != 32) return Fail(ERROR_INVALID_PARAMETER);
        if (h.biBitCount == 16)
            for (int i = 0; i < 3; ++i) format.masks[i] = words[i] & 0xFFFF;
        return true;
    }
    if (h.biCompression != BI_RGB) return Fail(ERROR_NOT_SUPPORTED);
    if (h.biBitCount == 16)
        for (int i = 0; i < 3; ++i) format.masks[i] = kMasks555[i];
    if (h.biBitCount > 8) return true;
    // A depth of 4 gives 16 entries; biClrUsed = 5 cuts that to 5, while 0 or 300 leaves it at 16,
    // so the copy never exceeds what the depth can index.
    uint32_t entries = 1u << h.biBitCount;
    if (h.biClrUsed > 0 && h.biClrUsed < entries) entries = h.biClrUsed;
    format.palette.assign(info->bmiColors, info->bmiColors + entries);
    return true;
}

}  // namespace

HBITMAP CreateDIBSection(HDC handle, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset) {
    // Cleared before any check, so every failure leaves the caller with null.
    if (bits) *bits = nullptr;
    // A null DC is allowed. A non-null one is held only for this test and released at once, since
    // nothing later needs it.
    if (handle && !DcHold(handle)) return nullptr;
    PixelFormat format;
    if (usage != DIB_RGB_COLORS || section) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    if (!ReadDibFormat(info, format)) return nullptr;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    // Widened before negating: -2147483648 has no positive 32-bit counterpart. The narrowing to
    // int comes after CheckBitmapSize.
    int64_t height = h.biHeight < 0 ? -int64_t(h.biHeight) : h.biHeight;
    if (!CheckBitmapSize(h.biWidth, height)) return nullptr;
    auto bitmap = std::make_unique<Bitmap>(h.biWidth, int(height), std::move(format),
                                           DibStride(h.biWidth, h.biBitCount), h.biHeight < 0, true);
    // Must come before RegisterObject, which takes the bitmap and leaves this pointer null.
    if (bits) *bits = bitmap->bits();
    return RegisterObject(std::move(bitmap));
}

// With null bits, fills in the header (size of the image, and the palette
// for a header without a depth of its own). Rows count from the bottom for
// a bottom-up buffer, from the top for a top-down one.
int GetDIBits(HDC handle, HBITMAP bitmapHandle, UINT start, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage) {
    DcHold dc(handle);
    if (!dc) return 0;
    ObjectHold held(bitmapHandle);
    auto* bitmap = held.As<Bitmap>(ObjectKind::Bitmap);
    if (!bitmap || !info || usage != DIB_RGB_COLORS) {
        if (bitmap) SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    BITMAPINFOHEADER& h = info->bmiHeader;
    if (h.biSize < sizeof(BITMAPINFOHEADER)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Query mode: a zero depth with no buffer asks for the bitmap's own description. The positive
    // height written here means bottom-up rows.
    if (!bits && h.biBitCount == 0) {
        h.biWidth = bitmap->width();
        h.biHeight = bitmap->height();
        h.biPlanes = 1;
        h.biBitCount = WORD(bitmap->bitsPerPixel());
        h.biCompression = bitmap->bitsPerPixel() == 16 ? BI_BITFIELDS : BI_RGB;
        h.biSizeImage = DWORD(DibStride(h.biWidth, h.biBitCount)) * DWORD(h.biHeight);
        return 1;
    }
    PixelFormat format;
    if (!ReadDibFormat(info, format)) return 0;
    // No scaling or cropping: the header must match the bitmap's size, and only the sign of the
    // height is free.
    if (h.biWidth != bitmap->width() || (h.biHeight != bitmap->height() && h.biHeight != -bitmap->height())) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int height = bitmap->height();
    // Size of the whole image, even when fewer rows are copied.
    h.biSizeImage = DWORD(DibStride(h.biWidth, h.biBitCount)) * DWORD(height);
    if (!bits) return height;
    if (start >= UINT(height)) return 0;
    int count = int(std::min<UINT>(lines, UINT(height) - start));
    bool topDown = h.biHeight < 0;
    std::memset(bits, 0, size_t(DibStride(h.biWidth, h.biBitCount)) * size_t(count));  // padding included
    std::lock_guard pixels(bitmap->pixels);
    // Wraps the caller's buffer as a bitmap of just `count` rows, so Put writes straight into
    // `bits`.
    Bitmap out(bitmap->width(), count, std::move(format), DibStride(h.biWidth, h.biBitCount), topDown, true,
               static_cast<uint8_t*>(bits));
    for (int row = 0; row < count; ++row) {
        int dibRow = int(start) + row;  // counted from the buffer's first row
        // Bottom-up with height 10, start 2 and count 3: rows 0, 1, 2 read y = 7, 6, 5 and write
        // outY = 2, 1, 0, so the lowest scan line asked for comes first in the buffer.
        int y = topDown ? dibRow : height - 1 - dibRow;
        int outY = topDown ? row : count - 1 - row;
        // Going through a decoded colour lets the two bitmaps differ in depth, masks or palette.
        for (int x = 0; x < bitmap->width(); ++x) out.Put(x, outY, out.Encode(bitmap->Decode(bitmap->Get(x, y))));
    }
    return count;
}
