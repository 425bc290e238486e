/*
 * Paints a run by moving a pen along a baseline that may be tilted. PaintText measures the run
 * with RunWidth, turns the alignment into offsets along and down from the reference point, and so
 * finds the baseline's origin in device units. Background, glyphs, underline and strikeout are
 * then drawn in that order from the same origin and Direction, which keeps them aligned at any
 * angle.
 */
#include "platform/gdi/text_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/gdi/canvas.h"
#include "platform/gdi/polygon_fill.h"
#include "platform/gdi/text_out_flags.h"

namespace platform::gdi {
namespace {

// At a quarter turn (cosA 0, sinA 1) the baseline runs along (0, -1), up the screen, and "down"
// from it is (1, 0), to the right.
struct Direction {
    double cosA, sinA;
    // Along the baseline, and down from it, in device units (y grows downwards).
    double ux() const { return cosA; }
    double uy() const { return -sinA; }
    double dx() const { return sinA; }
    double dy() const { return cosA; }
};

// A band along the baseline: from `along0` to `along1`, `down0` to `down1` below it.
void FillBand(Canvas& canvas, double ox, double oy, const Direction& d, double along0, double along1, double down0,
              double down1, uint32_t pixel) {
    // Corners past the LONG range are pulled back to it: a band along an axis keeps its pixels.
    auto coordinate = [](double v) { return LONG(std::clamp<double>(std::round(v), INT32_MIN, INT32_MAX)); };
    auto at = [&](double a, double b) {
        return POINT{coordinate(ox + d.ux() * a + d.dx() * b), coordinate(oy + d.uy() * a + d.dy() * b)};
    };
    POINT corners[4] = {at(along0, down0), at(along1, down0), at(along1, down1), at(along0, down1)};
    FillPolygon(canvas, corners, 4, 1, pixel);
}

void PaintGlyph(Canvas& canvas, const GlyphImage& g, double px, double py, uint32_t pixel) {
    // Rows count downwards but g.top upwards, hence the subtraction below: a baseline at 50 and a
    // top of 12 put the first row at 38.
    int64_t left = std::lround(px) + g.left;
    int64_t top = std::lround(py) - g.top;
    if (left >= canvas.clip.right || top >= canvas.clip.bottom || left + g.width <= canvas.clip.left ||
        top + g.rows <= canvas.clip.top)
        return;
    for (int row = 0; row < g.rows; ++row) {
        const uint8_t* bits = g.bits.data() + size_t(row) * size_t(g.pitch);
        // The leftmost pixel is the high bit: column 10 is in byte 1 under mask 0x20.
        for (int col = 0; col < g.width; ++col)
            if (bits[col >> 3] & (0x80 >> (col & 7))) canvas.Plot(left + col, top + row, pixel);
    }
}

}  // namespace

// With a count of 0 neither array is read, so both may be null.
int64_t RunWidth(Font& font, const char16_t* text, int count, const int* dx) {
    int64_t width = 0;
    for (int i = 0; i < count; ++i) width += dx ? dx[i] : font.Advance(text[i]);
    return width;
}

void PaintText(DeviceContext& dc, const TextRun& run) {
    Font* font = dc.state.font;
    Canvas canvas(dc);
    if (!font || canvas.Empty()) return;
    if (run.clip) {
        POINT a = dc.ToDevice(run.clip->left, run.clip->top), b = dc.ToDevice(run.clip->right, run.clip->bottom);
        canvas.Narrow(RECT{a.x, a.y, b.x, b.y});
        if (canvas.Empty()) return;
    }
    int64_t width = RunWidth(*font, run.text, run.count, run.dx);
    const FontMetrics& m = font->metrics;
    Turn turn = TurnOf(font->logical.lfEscapement);
    Direction d{turn.cosA, turn.sinA};
    UINT horizontal = run.align & TA_CENTER, vertical = run.align & TA_BASELINE;
    // Centring halves in whole pixels: a width of 101 starts at -50.
    double along = horizontal == TA_CENTER ? -(width / 2) : horizontal == TA_RIGHT ? -width : 0;
    // The origin lies on the baseline, so top alignment moves it down by the ascent and bottom
    // alignment up by the descent.
    double down = vertical == TA_BASELINE ? 0 : vertical == TA_BOTTOM ? -m.descent : m.ascent;
    POINT ref = dc.ToDevice(run.x, run.y);
    double ox = ref.x + d.ux() * along + d.dx() * down, oy = ref.y + d.uy() * along + d.dy() * down;
    Bitmap& bitmap = *canvas.bitmap;
    if (dc.state.bkMode == OPAQUE)
        FillBand(canvas, ox, oy, d, 0, width, -m.ascent, m.descent, bitmap.Encode(dc.state.bkColor));
    uint32_t pixel = bitmap.Encode(dc.state.textColor);
    double pen = 0;
    // The pen stays unrounded and PaintGlyph rounds each position afresh, so errors do not add up
    // on a tilted line. A glyph that cannot be rendered still takes its advance.
    for (int i = 0; i < run.count; ++i) {
        if (auto g = font->Glyph(run.text[i])) PaintGlyph(canvas, *g, ox + d.ux() * pen, oy + d.uy() * pen, pixel);
        pen += run.dx ? run.dx[i] : font->Advance(run.text[i]);
    }
    if (font->logical.lfUnderline) {
        double top = m.underlinePosition - m.underlineThickness / 2;
        FillBand(canvas, ox, oy, d, 0, width, top, top + m.underlineThickness, pixel);
    }
    if (font->logical.lfStrikeOut) {
        // Negated because the band's offsets grow downwards from the baseline.
        double top = -m.strikeoutPosition;
        FillBand(canvas, ox, oy, d, 0, width, top, top + m.strikeoutThickness, pixel);
    }
}

}  // namespace platform::gdi
