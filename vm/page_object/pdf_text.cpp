#include "vm/page_object/pdf_text.h"

#include "vm/page_object/record_log.h"

namespace vm {
namespace {

// UTF-8 of a text with control characters left out.
std::string CairoText(const std::u16string& text) {
    std::u16string kept;
    for (char16_t c : text)
        if (c >= 0x20 && c != 0x7F) kept += c;
    return Utf8(kept);
}

}  // namespace

const char* LiberationFace(const std::string& face) {
    if (face == "Times New Roman" || face == "Liberation Serif") return "Liberation Serif";
    if (face == "Courier New" || face == "Liberation Mono") return "Liberation Mono";
    return "Liberation Sans";
}

void DrawPdfText(cairo_t* cairo, const PageElement& e, double x, double y) {
    const std::string text = CairoText(e.text);
    if (text.empty()) return;
    cairo_select_font_face(cairo, LiberationFace(e.face), e.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           e.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, e.size > 0 ? e.size : 10.0);
    cairo_font_extents_t extents;
    cairo_font_extents(cairo, &extents);
    const uint32_t colour = e.colour == 0xFFFFFFFF ? (e.type == 0 ? 0 : 0xCC0000) : e.colour;
    cairo_set_source_rgb(cairo, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                         ((colour >> 16) & 0xFF) / 255.0);
    cairo_move_to(cairo, x, y + extents.ascent);
    if (e.angle != 0) cairo_rotate(cairo, -e.angle * 3.141592653589793 / 180.0);
    cairo_show_text(cairo, text.c_str());
    if (e.decoration == 2 || e.decoration == 4) {
        cairo_text_extents_t measure;
        cairo_text_extents(cairo, text.c_str(), &measure);
        const double line = e.decoration == 2 ? y + extents.ascent + 1.5 : y + extents.ascent * 0.65;
        cairo_set_line_width(cairo, 0.6);
        cairo_move_to(cairo, x, line);
        cairo_rel_line_to(cairo, measure.x_advance, 0);
        cairo_stroke(cairo);
    }
}

}  // namespace vm
