/*
 * Turns colours into native pixel values and back, and moves those values in and out of a bitmap's
 * rows. Drawing runs Encode and then Put or FillSpan; reading runs Get and then Decode.
 * Coordinates must already lie inside the bitmap, and the caller holds the `pixels` lock, since
 * nothing here takes it.
 */
#include "platform/gdi/bitmap_surface.h"

#include <bit>
#include <cstring>

namespace platform::gdi {
namespace {

int MaskShift(uint32_t mask) { return mask ? std::countr_zero(mask) : 0; }
int MaskBits(uint32_t mask) { return std::popcount(mask); }

// Keeps the top bits of an 8-bit channel and moves them under the mask. With mask 0x07E0 (6 bits,
// shift 5), 200 becomes 50 and is stored as 0x0640.
uint32_t Scale8To(uint32_t value, uint32_t mask) {
    int bits = MaskBits(mask);
    return bits == 0 ? 0 : ((value >> (8 - bits)) << MaskShift(mask)) & mask;
}

BYTE ScaleTo8(uint32_t pixel, uint32_t mask) {
    int bits = MaskBits(mask);
    if (bits == 0) return 0;
    uint32_t v = (pixel & mask) >> MaskShift(mask);
    // Replicate the high bits into the low ones so that full scale is 255.
    uint32_t out = v << (8 - bits);
    // A 5-bit 16 is 128 after the shift, and 128 | 4 = 132 here.
    out |= out >> bits;
    // One copy fills the byte only from 4 bits up. A 3-bit 7 gives 224, then 252, and this second
    // copy brings it to 255.
    if (bits < 4) out |= out >> (2 * bits);
    return BYTE(out);
}

}  // namespace

Bitmap::Bitmap(int width, int height, PixelFormat format, int stride, bool topDown, bool isDib,
               uint8_t* externalBits)
    : GdiObject(ObjectKind::Bitmap),
      width_(width),
      height_(height),
      format_(std::move(format)),
      stride_(stride),
      topDown_(topDown),
      isDib_(isDib) {
    // Borrowed bits leave `owned_` empty, so the bitmap frees nothing; the caller keeps byteSize()
    // bytes alive for as long as the bitmap is used.
    if (externalBits) {
        bits_ = externalBits;
        return;
    }
    owned_ = std::make_unique<PixelMemory>(byteSize());
    bits_ = owned_->data();
}

uint32_t Bitmap::Get(int x, int y) const {
    const uint8_t* row = Row(y);
    switch (format_.bitsPerPixel) {
    // The leftmost pixel is bit 7: x = 10 reads bit 5 of byte 1.
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
    case 8: return row[x];
    case 16: return uint32_t(row[2 * x]) | uint32_t(row[2 * x + 1]) << 8;
    case 24: return uint32_t(row[3 * x]) | uint32_t(row[3 * x + 1]) << 8 | uint32_t(row[3 * x + 2]) << 16;
    default: {
        uint32_t v;
        std::memcpy(&v, row + 4 * size_t(x), 4);
        // The fourth byte is dropped, so a pixel copied through Get and Put ends up with 0 there.
        return v & 0xFFFFFF;
    }
    }
}

void Bitmap::Put(int x, int y, uint32_t pixel) {
    uint8_t* row = Row(y);
    switch (format_.bitsPerPixel) {
    case 1: {
        uint8_t bit = uint8_t(0x80 >> (x & 7));
        // Pixels smaller than a byte share it with neighbours, so only this pixel's bits change;
        // higher bits of `pixel` are ignored.
        row[x >> 3] = pixel & 1 ? row[x >> 3] | bit : row[x >> 3] & ~bit;
        return;
    }
    case 4: {
        uint8_t& b = row[x >> 1];
        b = (x & 1) ? uint8_t((b & 0xF0) | (pixel & 0xF)) : uint8_t((b & 0x0F) | ((pixel & 0xF) << 4));
        return;
    }
    case 8: row[x] = uint8_t(pixel); return;
    case 16: row[2 * x] = uint8_t(pixel); row[2 * x + 1] = uint8_t(pixel >> 8); return;
    case 24:
        row[3 * x] = uint8_t(pixel);
        row[3 * x + 1] = uint8_t(pixel >> 8);
        row[3 * x + 2] = uint8_t(pixel >> 16);
        return;
    default: std::memcpy(row + 4 * size_t(x), &pixel, 4); return;
    }
}

void Bitmap::FillSpan(int y, int x0, int x1, uint32_t pixel) {
    // Stores the whole 32-bit value, fourth byte included, just as Put does. An x1 below x0 writes
    // nothing.
    if (format_.bitsPerPixel == 32) {
        auto* row = reinterpret_cast<uint32_t*>(Row(y));
        for (int x = x0; x <= x1; ++x) row[x] = pixel;
        return;
    }
    for (int x = x0; x <= x1; ++x) Put(x, y, pixel);
}

uint32_t Bitmap::Encode(COLORREF color) const {
    BYTE r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    switch (format_.bitsPerPixel) {
    case 16:
        return Scale8To(r, format_.masks[0]) | Scale8To(g, format_.masks[1]) | Scale8To(b, format_.masks[2]);
    case 24:
    // A COLORREF has red in its low byte while a native pixel has blue there, so the two swap:
    // RGB(1, 2, 3) is 0x030201 and becomes 0x010203.
    case 32: return uint32_t(b) | uint32_t(g) << 8 | uint32_t(r) << 16;
    default: break;
    }
    // Nearest palette entry; the first one wins a tie.
    uint32_t best = 0;
    // Larger than the greatest possible distance, 3 * 255 * 255 = 195075, so the first entry is
    // always taken as a start. An empty palette yields index 0.
    int bestDistance = 1 << 30;
    for (size_t i = 0; i < format_.palette.size(); ++i) {
        const RGBQUAD& q = format_.palette[i];
        int dr = int(q.rgbRed) - r, dg = int(q.rgbGreen) - g, db = int(q.rgbBlue) - b;
        int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = uint32_t(i);
        }
    }
    return best;
}

COLORREF Bitmap::Decode(uint32_t pixel) const {
    switch (format_.bitsPerPixel) {
    case 16:
        return RGB(ScaleTo8(pixel, format_.masks[0]), ScaleTo8(pixel, format_.masks[1]),
                   ScaleTo8(pixel, format_.masks[2]));
    case 24:
    case 32: return RGB(BYTE(pixel >> 16), BYTE(pixel >> 8), BYTE(pixel));
    default: break;
    }
    // A palette may have fewer entries than the depth can index; an index past its end decodes as
    // black.
    if (pixel >= format_.palette.size()) return 0;
    const RGBQUAD& q = format_.palette[pixel];
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
}

std::vector<RGBQUAD> DefaultPalette(int bitsPerPixel) {
    // RGBQUAD stores blue first; the helper lets the tables below be written in red, green, blue
    // order.
    auto quad = [](BYTE r, BYTE g, BYTE b) { return RGBQUAD{b, g, r, 0}; };
    if (bitsPerPixel == 1) return {quad(0, 0, 0), quad(255, 255, 255)};
    if (bitsPerPixel == 4) {
        return {quad(0, 0, 0),       quad(128, 0, 0),   quad(0, 128, 0),   quad(128, 128, 0),
                quad(0, 0, 128),     quad(128, 0, 128), quad(0, 128, 128), quad(192, 192, 192),
                quad(128, 128, 128), quad(255, 0, 0),   quad(0, 255, 0),   quad(255, 255, 0),
                quad(0, 0, 255),     quad(255, 0, 255), quad(0, 255, 255), quad(255, 255, 255)};
    }
    std::vector<RGBQUAD> palette;
    // The cube fills entries 0 to 215, with a colour at index 36r + 6g + b; steps of 51 make level
    // 5 exactly 255.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) palette.push_back(quad(BYTE(r * 51), BYTE(g * 51), BYTE(b * 51)));
    // The 40 entries left after the cube become grays from 8 to 242, in steps of 6.
    for (int i = 0; palette.size() < 256; ++i) {
        BYTE v = BYTE(8 + i * 6);
        palette.push_back(quad(v, v, v));
    }
    return palette;
}

}  // namespace platform::gdi
