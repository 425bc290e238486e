// Seeded random shapes and blits folded into one checksum per bit depth:
// any change to one pixel anywhere shows. The golden values were taken
// from this implementation once its hand-checked rules held.
#include <gtest/gtest.h>

#include "platform/gdi/fill_modes.h"
#include "platform/gdi/pen_brush_styles.h"
#include "platform/gdi/raster_ops.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/text_out_flags.h"
#include "tests/platform/gdi/gdi_fixture.h"

using gdi_test::DibCanvas;

namespace {

constexpr int kWidth = 67;  // odd, so rows carry padding
constexpr int kHeight = 45;

class Random {
public:
    explicit Random(uint64_t seed) : s_(seed) {}
    // A xorshift step on 64 bits of state, returning bits 16 to 47. A zero seed would stay zero
    // for good, so seeds must be nonzero.
    uint32_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return uint32_t(s_ >> 16);
    }
    // Both ends are included: Range(0, 4) takes the remainder by 5 and gives 0 to 4. hi must not
    // be below lo.
    int Range(int lo, int hi) { return lo + int(Next() % uint32_t(hi - lo + 1)); }
    COLORREF Color() { return Next() & 0xFFFFFF; }
    // Reaches 20 past the surface on both sides, -20 to 87 for columns 0 to 66, so clipping is
    // exercised too.
    int X() { return Range(-20, kWidth + 20); }
    int Y() { return Range(-20, kHeight + 20); }

private:
    uint64_t s_;
};

// Adding, removing or reordering a draw from r shifts what later operations receive, and with it
// the golden checksums.
void DrawRandom(HDC dc, HDC source, uint64_t seed, int operations) {
    // The generator is local, so two calls with the same seed start from the same state.
    Random r(seed);
    const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_NULL};
    const DWORD blits[] = {SRCCOPY, SRCAND, SRCPAINT, SRCINVERT, NOTSRCCOPY, MERGECOPY};
    const DWORD pats[] = {WHITENESS, BLACKNESS, DSTINVERT, PATCOPY, PATINVERT};
    for (int i = 0; i < operations; ++i) {
        HPEN pen = CreatePen(styles[r.Range(0, 4)], r.Range(0, 3), r.Color());
        // One time in five the shape is left unfilled.
        HBRUSH brush = r.Range(0, 4) == 0 ? static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)) : CreateSolidBrush(r.Color());
        HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush);
        SetBkMode(dc, r.Range(0, 1) ? OPAQUE : TRANSPARENT);
        SetBkColor(dc, r.Color());
        SetPolyFillMode(dc, r.Range(0, 1) ? ALTERNATE : WINDING);
        switch (r.Range(0, 9)) {
        case 0: MoveToEx(dc, r.X(), r.Y(), nullptr); LineTo(dc, r.X(), r.Y()); break;
        case 1: Rectangle(dc, r.X(), r.Y(), r.X(), r.Y()); break;
        case 2: Ellipse(dc, r.X(), r.Y(), r.X(), r.Y()); break;
        case 3: RoundRect(dc, r.X(), r.Y(), r.X(), r.Y(), r.Range(0, 20), r.Range(0, 20)); break;
        case 4: {
            POINT p[6];
            int n = r.Range(3, 6);
            for (int k = 0; k < n; ++k) p[k] = POINT{r.X(), r.Y()};
            r.Range(0, 1) ? Polygon(dc, p, n) : Polyline(dc, p, n);
            break;
        }
        // Extents may be zero or negative here, as in the StretchBlt case.
        case 5: PatBlt(dc, r.X(), r.Y(), r.Range(-30, 30), r.Range(-30, 30), pats[r.Range(0, 4)]); break;
        // Source offsets from -5 to 20 with sizes up to 40 run over the edges of the 24x24 source.
        // MERGECOPY also mixes in the selected brush.
        case 6: BitBlt(dc, r.X(), r.Y(), r.Range(1, 40), r.Range(1, 30), source, r.Range(-5, 20), r.Range(-5, 20), blits[r.Range(0, 5)]); break;
        case 7: StretchBlt(dc, r.X(), r.Y(), r.Range(-40, 40), r.Range(-30, 30), source, r.Range(0, 10), r.Range(0, 10), r.Range(1, 20), r.Range(1, 20), blits[r.Range(0, 5)]); break;
        case 8: {
            // Gradient channels are 16 bits wide with the 8-bit value in the high byte: 255
            // becomes 0xFF00.
            TRIVERTEX v[2] = {{r.X(), r.Y(), COLOR16(r.Range(0, 255) << 8), COLOR16(r.Range(0, 255) << 8), COLOR16(r.Range(0, 255) << 8), 0},
                              {r.X(), r.Y(), COLOR16(r.Range(0, 255) << 8), COLOR16(r.Range(0, 255) << 8), COLOR16(r.Range(0, 255) << 8), 0}};
            GRADIENT_RECT g{0, 1};
            GradientFill(dc, v, 2, &g, 1, r.Range(0, 1) ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
            break;
        }
        default: SetPixel(dc, r.X(), r.Y(), r.Color()); break;
        }
        // Both old objects return to the context first, since a selected pen or brush can't be
        // deleted.
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
    }
}

struct Golden {
    int bits;
    uint64_t checksum;
};

// A 24-bit source with a colour ramp, for the blits.
class Source {
public:
    // The ramps stop at 230; x * y reaches 529, so it is masked to a byte, 529 becoming 17.
    Source() : canvas(24, 24, 24) {
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) SetPixel(canvas.dc, x, y, RGB(x * 10, y * 10, (x * y) & 0xFF));
    }
    DibCanvas canvas;
};

TEST(RandomDrawing, OneChecksumPerBitDepth) {
    const Golden golden[] = {
        {1, 0x10c0553dda120affull},  {4, 0xb72f918c5deb1da0ull},  {8, 0x3817355dfc3c218aull},
        {16, 0x8ce2f4f0a131970bull}, {24, 0x15255de01f796653ull}, {32, 0x3361ca8053e147c7ull},
    };
    Source source;
    // A new canvas per depth keeps the runs independent. On a mismatch the message prints the
    // actual checksum in hex, the form used in the table.
    for (const Golden& g : golden) {
        DibCanvas c(kWidth, kHeight, g.bits);
        c.Clear(RGB(255, 255, 255));
        DrawRandom(c.dc, source.canvas.dc, 20261231, 400);
        EXPECT_EQ(c.Checksum(), g.checksum) << g.bits << " bits: 0x" << std::hex << c.Checksum();
    }
}

TEST(RandomDrawing, TopDownAndBottomUpHoldTheSamePicture) {
    Source source;
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        // Equal sizes and depths, but the negative height makes the second canvas store its top
        // row first.
        DibCanvas up(kWidth, kHeight, bits), down(kWidth, -kHeight, bits);
        up.Clear(RGB(255, 255, 255));
        down.Clear(RGB(255, 255, 255));
        DrawRandom(up.dc, source.canvas.dc, 77, 150);
        DrawRandom(down.dc, source.canvas.dc, 77, 150);
        // Bytes per row with padding: at 24 bits, 9180 / 45 = 204.
        size_t stride = up.ByteSize() / kHeight;
        auto* a = static_cast<const uint8_t*>(up.pixels);
        auto* b = static_cast<const uint8_t*>(down.pixels);
        // Memory row 0 of the bottom-up canvas is the picture's last row, so it pairs with row 44
        // of the other. Whole strides are compared, padding included.
        for (int y = 0; y < kHeight; ++y)
            ASSERT_EQ(0, std::memcmp(a + stride * y, b + stride * (kHeight - 1 - y), stride)) << bits << " bits, row " << y;
    }
}

}  // namespace
