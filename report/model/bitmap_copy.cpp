/*
 * Draws a device bitmap into a temporary 24-bit DIB section through GDI, then hands the pixels and
 * header to the caller. The row size from DibStride gives the image size, which is also the number
 * of bytes copied out. The section and both memory contexts live only for the call, so each exit
 * after their creation releases them.
 */
#include "report/model/bitmap_copy.h"

#include <cstring>

#include "platform/gdi/bitmap_constants.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/raster_ops.h"

namespace report {

uint32_t DibStride(int32_t width, int32_t bitsPerPixel, int32_t planes) {
    int64_t bits = bitsPerPixel >= 9 ? 24 : bitsPerPixel;
    // The product is 64-bit, so a large width cannot overflow it. Width 5 at 24 bits and 1 plane
    // gives 120 bits, 15 bytes, padded to 16.
    int64_t rowBits = bits * planes * width;
    if (rowBits <= 0) return 0;
    return uint32_t(((rowBits + 7) / 8 + 3) & ~int64_t{3});
}

int32_t CopyBitmapToDIB(HDC dc, HBITMAP bitmap, uint32_t, uint32_t, void* bits, BITMAPINFO* header) {
    BITMAP description{};
    if (!GetObjectW(bitmap, sizeof(BITMAP), &description)) return 0;
    if (description.bmWidth <= 0 || description.bmHeight <= 0) return 0;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = description.bmWidth;
    info.bmiHeader.biHeight = description.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = DibStride(description.bmWidth, 24, 1) * uint32_t(description.bmHeight);

    void* dibBits = nullptr;
    HBITMAP dib = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &dibBits, nullptr, 0);
    if (!dib || !dibBits) {
        if (dib) DeleteObject(dib);
        return 0;
    }
    HDC target = CreateCompatibleDC(dc);
    HDC source = CreateCompatibleDC(dc);
    int32_t copied = 0;
    if (target && source) {
        HGDIOBJ previousTarget = SelectObject(target, dib);
        HGDIOBJ previousSource = SelectObject(source, bitmap);
        copied = previousTarget && previousSource &&
                 BitBlt(target, 0, 0, description.bmWidth, description.bmHeight, source, 0, 0, SRCCOPY);
        // The pixels belong to the DIB section and vanish with it, so they are copied before
        // DeleteObject. Either output pointer may be null.
        if (copied && bits) std::memcpy(bits, dibBits, info.bmiHeader.biSizeImage);
        if (copied && header) std::memcpy(header, &info, sizeof(BITMAPINFO));
        // GDI does not delete a bitmap that is still selected, so the old objects go back first.
        if (previousTarget) SelectObject(target, previousTarget);
        if (previousSource) SelectObject(source, previousSource);
    }
    if (target) DeleteDC(target);
    if (source) DeleteDC(source);
    DeleteObject(dib);
    return copied;
}

}  // namespace report
