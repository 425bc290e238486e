/*
 * Draws one text at a point, on the cairo context the caller provides. LiberationFace is the
 * single mapping from font names to faces; Family turns its answer into the platform's key, and
 * FontFace loads and caches the cairo face under family, bold and italic. The font, colour and
 * rotation stay set on the context, so callers must save and restore it, as PdfWriter::Add does.
 */
#include "vm/page_object/pdf_text.h"

#include <cairo-ft.h>

#include <map>
#include <mutex>
#include <tuple>

#include "platform/gdi/font_face.h"
#include "vm/binding/utf8_text.h"

namespace vm {
namespace {

// UTF-8 of a text with control characters left out.
std::string CairoText(const std::u16string& text) {
    std::u16string kept;
    for (char16_t c : text)
        if (c >= 0x20 && c != 0x7F) kept += c;
    return Utf8(kept);
}

platform::gdi::FaceFamily Family(const std::string& face) {
    const std::string name = LiberationFace(face);
    if (name == "Liberation Serif") return platform::gdi::FaceFamily::Serif;
    if (name == "Liberation Mono") return platform::gdi::FaceFamily::Mono;
    return platform::gdi::FaceFamily::Sans;
}

// The cairo face of a Liberation file (the same files as the platform's
// text), made once and kept. Cairo gets a FreeType face of its own: the
// platform sets the sizes it measures at on its face, which cairo would
// then draw with.
cairo_font_face_t* FontFace(const PageElement& e) {
    static std::mutex lock;
    static auto* faces = new std::map<std::tuple<platform::gdi::FaceFamily, bool, bool>, cairo_font_face_t*>;
    static FT_Library library = nullptr;
    const auto key = std::make_tuple(Family(e.face), e.bold, e.italic);
    std::lock_guard guard(lock);
    // Failed loads are stored as null too, so a face that could not be opened is not tried again
    // and its texts are skipped.
    if (auto found = faces->find(key); found != faces->end()) return found->second;
    platform::gdi::FontFace* loaded = platform::gdi::LoadFace(std::get<0>(key), e.bold, e.italic);
    FT_Face own = nullptr;
    // The library is initialised once, on the first face needed, and every later face shares it.
    if (loaded && (library || FT_Init_FreeType(&library) == 0) && FT_New_Face(library, loaded->path.c_str(), 0, &own) != 0)
        own = nullptr;
    cairo_font_face_t* face = own ? cairo_ft_font_face_create_for_ft_face(own, 0) : nullptr;
    if (face && cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) face = nullptr;
    (*faces)[key] = face;
    return face;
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
    cairo_font_face_t* face = FontFace(e);
    if (!face) return;
    cairo_set_font_face(cairo, face);
    cairo_set_font_size(cairo, e.size > 0 ? e.size : 10.0);
    cairo_font_extents_t extents;
    cairo_font_extents(cairo, &extents);
    // 0xFFFFFFFF stands for no colour: type 0 is then black, other types 0xCC0000, which is blue
    // because red sits in the lowest byte.
    const uint32_t colour = e.colour == 0xFFFFFFFF ? (e.type == 0 ? 0 : 0xCC0000) : e.colour;
    cairo_set_source_rgb(cairo, (colour & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                         ((colour >> 16) & 0xFF) / 255.0);
    // Cairo places text by its baseline, so the ascent is added to bring the top to y.
    cairo_move_to(cairo, x, y + extents.ascent);
    // Cairo's y axis points down and positive angles turn clockwise; the minus sign makes 90
    // degrees run upwards. The current point set above is kept, so the text turns about its start.
    if (e.angle != 0) cairo_rotate(cairo, -e.angle * 3.141592653589793 / 180.0);
    cairo_show_text(cairo, text.c_str());
    if (e.decoration == 2 || e.decoration == 4) {
        cairo_text_extents_t measure;
        // The advance, unlike the ink width, counts trailing spaces.
        cairo_text_extents(cairo, text.c_str(), &measure);
        const double line = e.decoration == 2 ? y + extents.ascent + 1.5 : y + extents.ascent * 0.65;
        cairo_set_line_width(cairo, 0.6);
        cairo_move_to(cairo, x, line);
        cairo_rel_line_to(cairo, measure.x_advance, 0);
        cairo_stroke(cairo);
    }
}

}  // namespace vm
