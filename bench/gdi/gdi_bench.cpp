// One million one-pixel lines, 100,000 filled polygons and 100,000 short
// text runs into a 1024 x 768 32-bit DIB, and the same drawing through
// cairo's image surface (no antialiasing, so both set whole pixels).
#include <benchmark/benchmark.h>
#include <cairo-ft.h>
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/gdi/bitmap_constants.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/raster_ops.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/text_out_flags.h"

namespace {

// Draws the same lines, polygons and text runs through GDI calls and through cairo, and reports
// the time per item. TheShapes builds one shared set of coordinates and colours on first use, and
// both sides of a pair walk it in the same order with the same colour choice. Each benchmark holds
// a target object that owns a white surface and its drawing context, both made before the timed
// loop. Report then turns the item counts into rates.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kLines = 1000000;
constexpr int kPolygons = 100000;
constexpr int kTexts = 100000;
constexpr int kTextSize = 13;
const char* const kFontFile = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

// Xorshift generator with a fixed starting state, so each run gets the same shapes. The state must
// not start at zero, because shifts and xors would keep it there.
class Random {
public:
    uint32_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return uint32_t(s_ >> 16);
    }
    // Gives 0 to n - 1; n must be positive, as it is the divisor.
    int Below(int n) { return int(Next() % uint32_t(n)); }

private:
    uint64_t s_ = 88172645463325252ull;
};

struct Shapes {
    // Line i runs from element 2 * i to element 2 * i + 1.
    std::vector<POINT> lines;                  // pairs
    std::vector<std::vector<POINT>> polygons;  // 3 to 6 points within 64 pixels
    std::vector<POINT> texts;
    std::vector<COLORREF> colours;
};

const Shapes& TheShapes() {
    // The lambda runs on the first call only. Callers fetch the shapes before their timed loop, so
    // building them is not measured. The object is kept until the process ends.
    static Shapes* shapes = [] {
        auto* s = new Shapes;
        Random r;
        for (int i = 0; i < 2 * kLines; ++i) s->lines.push_back(POINT{r.Below(kWidth), r.Below(kHeight)});
        for (int i = 0; i < kPolygons; ++i) {
            // Staying 64 pixels off the right and bottom edges keeps each polygon on the surface:
            // the largest x is 959 + 63 = 1022.
            POINT at{r.Below(kWidth - 64), r.Below(kHeight - 64)};
            std::vector<POINT> p(size_t(3 + r.Below(4)));
            for (POINT& q : p) q = POINT{at.x + r.Below(64), at.y + r.Below(64)};
            s->polygons.push_back(std::move(p));
        }
        for (int i = 0; i < kTexts; ++i) s->texts.push_back(POINT{r.Below(kWidth - 80), r.Below(kHeight - 16)});
        // The table size is a power of two, so callers pick an entry with & 4095. The mask clears
        // the top byte, leaving a plain RGB COLORREF.
        for (int i = 0; i < 4096; ++i) s->colours.push_back(r.Next() & 0xFFFFFF);
        return s;
    }();
    return *shapes;
}

const char16_t kRun[] = u"Total 1234,56";
const char kRun8[] = "Total 1234,56";
// Units in either text, without the terminator.
constexpr int kRunLength = 13;

class GdiTarget {
public:
    GdiTarget() {
        platform::gdi::EnableJournal(false);
        BITMAPINFO info{};
        // The negative height makes the bitmap top-down, with row 0 at the top as in a cairo image
        // surface.
        info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), kWidth, -kHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        dc = CreateCompatibleDC(nullptr);
        SelectObject(dc, bitmap_);
        PatBlt(dc, 0, 0, kWidth, kHeight, WHITENESS);
    }
    ~GdiTarget() {
        // The DC goes first, because a bitmap cannot be deleted while it is selected into one.
        DeleteDC(dc);
        DeleteObject(bitmap_);
        // Turns the journal on whatever its state was before the target was made.
        platform::gdi::EnableJournal(true);
    }
    HDC dc;

private:
    HBITMAP bitmap_;
};

class CairoTarget {
public:
    CairoTarget() {
        // This format takes 32 bits per pixel with the top 8 unused, the same pixel size as the
        // DIB.
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
        cr = cairo_create(surface_);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_line_width(cr, 1);
    }
    ~CairoTarget() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface_);
    }
    // Scales channels from 0..255 to cairo's 0..1: 0x0000FF, red in a COLORREF, becomes 1, 0, 0.
    void Colour(COLORREF c) { cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0); }
    cairo_t* cr;

private:
    cairo_surface_t* surface_;
};

void Report(benchmark::State& state, int items) {
    state.SetItemsProcessed(int64_t(state.iterations()) * items);
    // The inverted rate is seconds per item: 3 passes of 1,000,000 items in 0.3 s give 1e-7, or
    // 100 ns.
    state.counters["per_item_ns"] = benchmark::Counter(double(items) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GdiLines(benchmark::State& state) {
    const Shapes& s = TheShapes();
    GdiTarget t;
    std::vector<HPEN> pens;
    for (int i = 0; i < 16; ++i) pens.push_back(CreatePen(0, 0, s.colours[size_t(i)]));
    for (auto _ : state) {
        for (int i = 0; i < kLines; ++i) {
            if ((i & 0xFFF) == 0) SelectObject(t.dc, pens[size_t(i >> 12) & 15]);
            MoveToEx(t.dc, s.lines[2 * size_t(i)].x, s.lines[2 * size_t(i)].y, nullptr);
            LineTo(t.dc, s.lines[2 * size_t(i) + 1].x, s.lines[2 * size_t(i) + 1].y);
        }
    }
    // A pen must be out of the DC before it can be deleted, so a stock pen takes its place first.
    SelectObject(t.dc, GetStockObject(BLACK_PEN));
    for (HPEN p : pens) DeleteObject(p);
    Report(state, kLines);
}

void BM_CairoLines(benchmark::State& state) {
    const Shapes& s = TheShapes();
    CairoTarget t;
    for (auto _ : state) {
        for (int i = 0; i < kLines; ++i) {
            if ((i & 0xFFF) == 0) t.Colour(s.colours[size_t(i >> 12) & 15]);
            // Whole coordinates in cairo lie on pixel corners; adding 0.5 moves the ends to pixel
            // centres, where GDI coordinates point.
            cairo_move_to(t.cr, s.lines[2 * size_t(i)].x + 0.5, s.lines[2 * size_t(i)].y + 0.5);
            cairo_line_to(t.cr, s.lines[2 * size_t(i) + 1].x + 0.5, s.lines[2 * size_t(i) + 1].y + 0.5);
            cairo_stroke(t.cr);
        }
    }
    Report(state, kLines);
}

void BM_GdiPolygons(benchmark::State& state) {
    const Shapes& s = TheShapes();
    GdiTarget t;
    // Without a pen Polygon only fills, which is what cairo_fill does.
    SelectObject(t.dc, GetStockObject(NULL_PEN));
    for (auto _ : state) {
        for (int i = 0; i < kPolygons; ++i) {
            HBRUSH b = CreateSolidBrush(s.colours[size_t(i) & 4095]);
            // The old brush is put back below so that the new one can be deleted. Creating and
            // deleting a brush per polygon is part of the time.
            HGDIOBJ old = SelectObject(t.dc, b);
            Polygon(t.dc, s.polygons[size_t(i)].data(), int(s.polygons[size_t(i)].size()));
            SelectObject(t.dc, old);
            DeleteObject(b);
        }
    }
    Report(state, kPolygons);
}

void BM_CairoPolygons(benchmark::State& state) {
    const Shapes& s = TheShapes();
    CairoTarget t;
    // Matches GDI's default alternate fill mode. The rule matters because random points can give
    // outlines that cross themselves.
    cairo_set_fill_rule(t.cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (auto _ : state) {
        for (int i = 0; i < kPolygons; ++i) {
            t.Colour(s.colours[size_t(i) & 4095]);
            const std::vector<POINT>& p = s.polygons[size_t(i)];
            cairo_move_to(t.cr, p[0].x, p[0].y);
            for (size_t k = 1; k < p.size(); ++k) cairo_line_to(t.cr, p[k].x, p[k].y);
            cairo_close_path(t.cr);
            cairo_fill(t.cr);
        }
    }
    Report(state, kPolygons);
}

void BM_GdiText(benchmark::State& state) {
    const Shapes& s = TheShapes();
    GdiTarget t;
    LOGFONTW lf{};
    // A negative height asks for the character height rather than the cell height, the measure
    // closest to cairo's font size.
    lf.lfHeight = -kTextSize;
    const char16_t face[] = u"Arial";
    // Copies without the terminator; the zeroed structure supplies it.
    for (int i = 0; face[i]; ++i) lf.lfFaceName[i] = face[i];
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(t.dc, font);
    // Leaves the background alone, as cairo_show_text does.
    SetBkMode(t.dc, TRANSPARENT);
    for (auto _ : state) {
        for (int i = 0; i < kTexts; ++i) {
            SetTextColor(t.dc, s.colours[size_t(i) & 4095]);
            TextOutW(t.dc, s.texts[size_t(i)].x, s.texts[size_t(i)].y, kRun, kRunLength);
        }
    }
    SelectObject(t.dc, old);
    DeleteObject(font);
    Report(state, kTexts);
}

void BM_CairoText(benchmark::State& state) {
    const Shapes& s = TheShapes();
    CairoTarget t;
    FT_Library library;
    FT_Init_FreeType(&library);
    FT_Face face;
    FT_New_Face(library, kFontFile, 0, &face);
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    cairo_set_font_face(t.cr, cf);
    cairo_set_font_size(t.cr, kTextSize);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(t.cr, options);
    for (auto _ : state) {
        for (int i = 0; i < kTexts; ++i) {
            t.Colour(s.colours[size_t(i) & 4095]);
            // TextOutW places the top of the text at y, while cairo places the baseline there, so
            // the baseline is moved down by the font size.
            cairo_move_to(t.cr, s.texts[size_t(i)].x, s.texts[size_t(i)].y + kTextSize);
            cairo_show_text(t.cr, kRun8);
        }
    }
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(cf);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    Report(state, kTexts);
}

BENCHMARK(BM_GdiLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CairoLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GdiPolygons)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CairoPolygons)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GdiText)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CairoText)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
