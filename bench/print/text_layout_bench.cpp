// Paragraphs of 1 to 10 KB with 300-character words and tabs, laid out in
// one width by the text run (drawing), the text block, and Pango from the
// same font file at the same pixel size; items are characters.
#include <benchmark/benchmark.h>

#include <fontconfig/fontconfig.h>
#include <pango/pangoft2.h>

#include <random>
#include <string>

#include "platform/gdi/draw_text_flags.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "print/engine/text/text_block.h"
#include "print/engine/text/text_run.h"

namespace {

constexpr int kPixels = 16;
constexpr int kWidth = 600;
const char* const kFontFile = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// The fixed seed gives the same text for the same size, so all three layouts get identical input.
// About one word in ten has 300 letters and the rest 1 to 9; about one in ten is followed by a tab
// instead of a space. The final resize may cut the last word short.
std::u16string Paragraph(size_t size) {
    std::mt19937 random(7);
    std::u16string text;
    while (text.size() < size) {
        int kind = int(random() % 10);
        size_t length = kind == 0 ? 300 : 1 + random() % 9;
        for (size_t i = 0; i < length; ++i) text += char16_t(u'a' + random() % 26);
        text += kind == 1 ? u'\t' : u' ';
    }
    text.resize(size);
    return text;
}

// Copies one byte per character, which is valid UTF-8 only because Paragraph produces nothing but
// a to z, spaces and tabs. An accented letter there would need a real conversion.
std::string Utf8(const std::u16string& text) { return std::string(text.begin(), text.end()); }

// Holds the device context with its bitmap and font selected. It has no destructor: the one
// instance, in TheSurface, serves until the process ends.
struct Surface {
    Surface() {
        platform::gdi::EnableJournal(false);
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateCompatibleBitmap(dc, kWidth, 2000);
        SelectObject(dc, bitmap);
        // A negative height asks for the character height and not the cell height, which makes 16
        // here the same size as the absolute 16 pixels given to Pango.
        font = CreateFontW(-kPixels, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, u"Arial");
        SelectObject(dc, font);
    }
    HDC dc;
    HBITMAP bitmap;
    HFONT font;
};

// Built on the first call, which both benchmarks make before their loops, so that setup is not
// timed.
Surface& TheSurface() {
    static Surface surface;
    return surface;
}

void BM_TextRunDraw(benchmark::State& state) {
    std::u16string text = Paragraph(size_t(state.range(0)));
    Surface& s = TheSurface();
    for (auto _ : state) {
        // Set anew on each pass because the layout gets a pointer to it and may change it. The
        // height of 1,000,000 leaves the width of 600 as the only limit on the text.
        RECT rect{0, 0, kWidth, 1000000};
        print::TextRun run(text.c_str(), s.dc, s.dc, s.font, &rect, 1, 0, 0, 0, 0, nullptr, 0, -1);
        benchmark::DoNotOptimize(run.Process(print::kTextRunDraw));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_DrawTextBlock(benchmark::State& state) {
    std::u16string text = Paragraph(size_t(state.range(0)));
    Surface& s = TheSurface();
    for (auto _ : state) {
        RECT rect{0, 0, kWidth, 1000000};
        benchmark::DoNotOptimize(print::DrawTextBlock(s.dc, text.c_str(), int32_t(text.size()), &rect,
                                                      DT_WORDBREAK | DT_EXPANDTABS, nullptr));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_PangoLayout(benchmark::State& state) {
    std::string text = Utf8(Paragraph(size_t(state.range(0))));
    // Made once and shared by all three sizes. The font file is added to fontconfig before the
    // font map is used, so that the family name below can find it.
    static PangoContext* context = [] {
        FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(kFontFile));
        PangoFontMap* map = pango_ft2_font_map_new();
        return pango_font_map_create_context(map);
    }();
    PangoFontDescription* font = pango_font_description_from_string("Liberation Sans");
    // Pango counts in units of 1/1024 pixel, so 16 becomes 16,384. The absolute size avoids a
    // conversion from points, which would depend on the resolution.
    pango_font_description_set_absolute_size(font, kPixels * PANGO_SCALE);
    for (auto _ : state) {
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, font);
        pango_layout_set_width(layout, kWidth * PANGO_SCALE);
        // Allows a break inside a word that doesn't fit on a line, as the 300-letter words don't;
        // breaking at words alone would let them run past the width.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_text(layout, text.c_str(), int(text.size()));
        int width = 0, height = 0;
        // Pango lays text out only when a result is asked for, so without this query the loop
        // would time little more than setting properties.
        pango_layout_get_pixel_size(layout, &width, &height);
        benchmark::DoNotOptimize(height);
        g_object_unref(layout);
    }
    pango_font_description_free(font);
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

}  // namespace

BENCHMARK(BM_TextRunDraw)->Arg(1024)->Arg(4096)->Arg(10240);
BENCHMARK(BM_DrawTextBlock)->Arg(1024)->Arg(4096)->Arg(10240);
BENCHMARK(BM_PangoLayout)->Arg(1024)->Arg(4096)->Arg(10240);
