#include "platform/gdi/text_paint.h"

#include <cmath>

#include "platform/gdi/canvas.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/polygon_fill.h"
#include "platform/gdi/text_out_flags.h"

namespace platform::gdi {
namespace {

struct Direction {
    double cosA, sinA;
    // Along the baseline, and down from it, in device units (y grows downwards).
    double ux() const { return cosA; }
    double uy() const { return -sinA; }
    double dx() const { return sinA; }
    double dy() const { return cosA; }
};

// Exact for the quarter turns, so turned text lands on whole pixels.
Direction DirectionOf(int escapement) {
    int tenths = ((escapement % 3600) + 3600) % 3600;
    switch (tenths) {
    case 0: return {1, 0};
    case 900: return {0, 1};
    case 1800: return {-1, 0};
    case 2700: return {0, -1};
    default: {
        double a = tenths * M_PI / 1800.0;
        return {std::cos(a), std::sin(a)};
    }
    }
}

// A band along the baseline: from `along0` to `along1`, `down0` to `down1` below it.
void FillBand(Canvas& canvas, double ox, double oy, const Direction& d, double along0, double along1, double down0,
              double down1, uint32_t pixel) {
    auto at = [&](double a, double b) {
        return POINT{LONG(std::lround(ox + d.ux() * a + d.dx() * b)), LONG(std::lround(oy + d.uy() * a + d.dy() * b))};
    };
    POINT corners[4] = {at(along0, down0), at(along1, down0), at(along1, down1), at(along0, down1)};
    FillPolygon(canvas, corners, 4, 1, pixel);
}

void PaintGlyph(Canvas& canvas, FT_Face face, FT_UInt index, double px, double py, const Direction& d,
                uint32_t pixel) {
    FT_Matrix m{FT_Fixed(std::lround(d.cosA * 65536)), FT_Fixed(std::lround(-d.sinA * 65536)),
                FT_Fixed(std::lround(d.sinA * 65536)), FT_Fixed(std::lround(d.cosA * 65536))};
    FT_Set_Transform(face, &m, nullptr);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_MONO) != 0) return;
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_MONO) != 0) return;
    const FT_Bitmap& bm = face->glyph->bitmap;
    int64_t left = std::lround(px) + face->glyph->bitmap_left;
    int64_t top = std::lround(py) - face->glyph->bitmap_top;
    for (unsigned row = 0; row < bm.rows; ++row) {
        const unsigned char* bits = bm.buffer + int64_t(row) * bm.pitch;
        for (unsigned col = 0; col < bm.width; ++col)
            if (bits[col >> 3] & (0x80 >> (col & 7))) canvas.Plot(left + col, top + row, pixel);
    }
}

}  // namespace

int TextWidth(Font& font, const char16_t* text, int count) {
    int width = 0;
    for (int i = 0; i < count; ++i) width += font.Advance(text[i]);
    return width;
}

int PaintText(DeviceContext& dc, const TextRun& run) {
    Font* font = dc.state.font;
    if (!font) return 0;
    int width = 0;
    for (int i = 0; i < run.count; ++i) width += run.dx ? run.dx[i] : font->Advance(run.text[i]);
    Canvas canvas(dc);
    if (canvas.Empty()) return width;
    if (run.clip) {
        POINT a = dc.ToDevice(run.clip->left, run.clip->top), b = dc.ToDevice(run.clip->right, run.clip->bottom);
        canvas.Narrow(RECT{a.x, a.y, b.x, b.y});
        if (canvas.Empty()) return width;
    }
    const FontMetrics& m = font->metrics;
    Direction d = DirectionOf(font->logical.lfEscapement);
    UINT horizontal = run.align & TA_CENTER, vertical = run.align & TA_BASELINE;
    double along = horizontal == TA_CENTER ? -(width / 2) : horizontal == TA_RIGHT ? -width : 0;
    double down = vertical == TA_BASELINE ? 0 : vertical == TA_BOTTOM ? -m.descent : m.ascent;
    POINT ref = dc.ToDevice(run.x, run.y);
    double ox = ref.x + d.ux() * along + d.dx() * down, oy = ref.y + d.uy() * along + d.dy() * down;
    Bitmap& bitmap = *canvas.bitmap;
    if (dc.state.bkMode == OPAQUE)
        FillBand(canvas, ox, oy, d, 0, width, -m.ascent, m.descent, bitmap.Encode(dc.state.bkColor));
    uint32_t pixel = bitmap.Encode(dc.state.textColor);
    font->Activate();
    FT_Face face = font->face->face;
    double pen = 0;
    for (int i = 0; i < run.count; ++i) {
        PaintGlyph(canvas, face, FT_Get_Char_Index(face, run.text[i]), ox + d.ux() * pen, oy + d.uy() * pen, d, pixel);
        pen += run.dx ? run.dx[i] : font->Advance(run.text[i]);
        font->Activate();
    }
    FT_Set_Transform(face, nullptr, nullptr);
    if (font->logical.lfUnderline) {
        double top = m.underlinePosition - m.underlineThickness / 2;
        FillBand(canvas, ox, oy, d, 0, width, top, top + m.underlineThickness, pixel);
    }
    if (font->logical.lfStrikeOut) {
        double top = -m.strikeoutPosition;
        FillBand(canvas, ox, oy, d, 0, width, top, top + m.strikeoutThickness, pixel);
    }
    return width;
}

}  // namespace platform::gdi
