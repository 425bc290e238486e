// A bitmap's pixel memory and its format.
//
// Rows are `stride` bytes apart; row 0 is the top row when `topDown`, else
// the bottom one (a DIB's usual order). Pixels of 1, 4 and 8 bits index the
// palette (the most significant bits hold the leftmost pixel); 16-bit pixels
// follow the three masks; 24 and 32-bit pixels are blue, green, red (and an
// unused byte). A native pixel value is the pixel's bits as a number.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/gdi_records.h"
#include "platform/gdi/pixel_memory.h"

namespace platform::gdi {

class DeviceContext;

struct PixelFormat {
    int bitsPerPixel = 32;
    std::vector<RGBQUAD> palette;   // 1, 4 and 8 bits
    uint32_t masks[3] = {0, 0, 0};  // 16 bits: red, green, blue
};

class Bitmap : public GdiObject {
public:
    // Owns fresh zeroed memory, or works over `externalBits` (not owned).
    Bitmap(int width, int height, PixelFormat format, int stride, bool topDown, bool isDib,
           uint8_t* externalBits = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return stride_; }
    int bitsPerPixel() const { return format_.bitsPerPixel; }
    bool topDown() const { return topDown_; }
    bool isDib() const { return isDib_; }
    uint8_t* bits() const { return bits_; }
    const PixelFormat& format() const { return format_; }
    size_t byteSize() const { return size_t(stride_) * size_t(height_); }

    uint8_t* Row(int y) const { return bits_ + size_t(topDown_ ? y : height_ - 1 - y) * size_t(stride_); }
    uint32_t Get(int x, int y) const;
    void Put(int x, int y, uint32_t pixel);
    void FillSpan(int y, int x0, int x1, uint32_t pixel);  // x0..x1 inclusive, already clipped

    uint32_t Encode(COLORREF color) const;
    COLORREF Decode(uint32_t pixel) const;

    std::atomic<DeviceContext*> selectedIn{nullptr};  // the memory context holding it
    // Held while a call reads or writes the pixels: contexts of the screen
    // or of one window share a bitmap.
    mutable std::recursive_mutex pixels;

private:
    int width_;
    int height_;
    PixelFormat format_;
    int stride_;
    bool topDown_;
    bool isDib_;
    std::unique_ptr<PixelMemory> owned_;
    uint8_t* bits_;
};

// Row size of a DIB: rounded up to 4 bytes.
inline int DibStride(int width, int bitsPerPixel) { return int(((int64_t(width) * bitsPerPixel + 31) / 32) * 4); }

// The default palettes: black and white; the 16 VGA colours; a 6x6x6 cube with grays.
std::vector<RGBQUAD> DefaultPalette(int bitsPerPixel);

// The limit on the pixels of one bitmap, so bad sizes fail instead of exhausting memory.
constexpr int64_t kMaxBitmapPixels = int64_t(1) << 28;

}  // namespace platform::gdi
