// A memory context over a fresh DIB section, for drawing tests.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/bitmap_constants.h"
#include "platform/gdi/gdi.h"

namespace gdi_test {

// The header is followed directly by room for 256 colours, the layout of a BITMAPINFO with a full
// 8-bit table, so a pointer to it can be cast to BITMAPINFO*.
struct DibInfo {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
};

inline DibInfo MakeDibInfo(int width, int height, int bits) {
    DibInfo info{};
    info.header.biSize = sizeof(BITMAPINFOHEADER);
    info.header.biWidth = width;
    info.header.biHeight = height;
    info.header.biPlanes = 1;
    info.header.biBitCount = WORD(bits);
    info.header.biCompression = bits == 16 ? BI_BITFIELDS : BI_RGB;
    // BI_BITFIELDS expects three DWORD masks where the colour table would start: red, green and
    // blue as 5-6-5.
    if (bits == 16) {
        const DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
        std::memcpy(info.colors, masks, sizeof masks);
    }
    // 1, 4 and 8 bits give 2, 16 and 256 entries. BYTE() wraps, so entry 2 gets blue 302 - 256 =
    // 46.
    if (bits <= 8) {
        int n = 1 << bits;
        // A spread of colours, black first and white last.
        for (int i = 0; i < n; ++i) info.colors[i] = RGBQUAD{BYTE(i * 151), BYTE(i * 91), BYTE(i * 37), 0};
        info.colors[0] = RGBQUAD{0, 0, 0, 0};
        info.colors[n - 1] = RGBQUAD{255, 255, 255, 0};
    }
    return info;
}

class DibCanvas {
public:
    // Negative height: top-down.
    DibCanvas(int width, int height, int bits) : width_(width), height_(height < 0 ? -height : height), bits_(bits) {
        // The signed height goes into the header and decides the row order; height_ holds its
        // magnitude for the loops below.
        DibInfo info = MakeDibInfo(width, height, bits);
        // The bitmap owns the memory that pixels points to, so the pointer dies with it.
        bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pixels, nullptr, 0);
        dc = CreateCompatibleDC(nullptr);
        old = SelectObject(dc, bitmap);
    }
    // The first bitmap goes back in before the deletes, because GDI won't delete a bitmap that is
    // still selected.
    ~DibCanvas() {
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    DibCanvas(const DibCanvas&) = delete;
    DibCanvas& operator=(const DibCanvas&) = delete;

    void Clear(COLORREF color) {
        RECT r{0, 0, width_, height_};
        HBRUSH b = CreateSolidBrush(color);
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
    // Rows are padded to 4 bytes: 67 pixels of 24 bits take 204 bytes, not 201.
    size_t ByteSize() const { return size_t(((width_ * bits_ + 31) / 32) * 4) * size_t(height_); }
    // Hashes memory in storage order, padding included, so row order matters as well as the
    // picture.
    uint64_t Checksum() const {
        uint64_t h = 1469598103934665603ull;  // FNV-1a
        auto* p = static_cast<const uint8_t*>(pixels);
        for (size_t i = 0; i < ByteSize(); ++i) h = (h ^ p[i]) * 1099511628211ull;
        return h;
    }
    // The pixels of a rectangle that hold `color`, as "x,y" strings.
    std::vector<std::string> PixelsOf(COLORREF color) const {
        std::vector<std::string> out;
        // Results come row by row from the top, left to right; expected lists must use that order.
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (GetPixel(dc, x, y) == color) out.push_back(std::to_string(x) + "," + std::to_string(y));
        return out;
    }
    // Bounds of the pixels that differ from `background`: left, top, right, bottom (exclusive).
    RECT InkBounds(COLORREF background) const {
        // Starts inside out. If no pixel differs it is returned like that, with right and bottom
        // at -1.
        RECT r{width_, height_, -1, -1};
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                if (GetPixel(dc, x, y) == background) continue;
                r.left = std::min<LONG>(r.left, x);
                r.top = std::min<LONG>(r.top, y);
                r.right = std::max<LONG>(r.right, x + 1);
                r.bottom = std::max<LONG>(r.bottom, y + 1);
            }
        return r;
    }

    HBITMAP bitmap = nullptr;
    HDC dc = nullptr;
    HGDIOBJ old = nullptr;
    void* pixels = nullptr;

private:
    int width_, height_, bits_;
};

}  // namespace gdi_test
