// 200 pages (60 text lines in 5 fonts, 10 segments and 10 frames a page,
// an image every 10 pages) drawn by the generic printer destination on a 300-dpi printer page
// written as PNG, by the text-file destination, and by cairo on an image
// surface of the same size written as PNG; then text widths and text block
// heights on the measuring destination beside Pango on the same strings.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangoft2.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/printer_job.h"
#include "abi/vm_picture.h"
#include "print/engine/canvas/printer_canvas.h"
#include "print/engine/destination_factory.h"
#include "print/engine/destinations/generic_printer_destination.h"
#include "print/engine/destinations/text_file_destination.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_vm_objects.h"
#include "tests/print/destinations/printer_destination.h"
#include "vm/binding/vm_host.h"

namespace {

namespace gdi = platform::gdi;

// Draws one 200-page report through the generic printer destination, the text-file destination and
// cairo, then measures strings on the measuring destination and in Pango. DrawPages issues the
// commands for both destinations, while BM_CairoPages repeats the layout by hand, converting
// millimetres to pixels. BenchImage has to run before either, since it sets the root folder,
// writes the image and installs the VM interface. Texts come from fixed formulas and seeds, so the
// sides being compared work on the same strings.
constexpr int kPages = 200;
constexpr int kLines = 60;
constexpr int kShapes = 10;
constexpr int kFonts = 5;
constexpr int kImageEvery = 10;
constexpr int kImageWidth = 400;
constexpr int kImageHeight = 300;
constexpr int kDpi = 300;
// The page matches A4 at 300 dpi: 210 / 25.4 * 300 is about 2480, and 297 mm gives 3508.
constexpr int kWidth = 2480;
constexpr int kHeight = 3508;
const char* const kFontFile = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

std::string Folder(const char* name) {
    const std::string folder = (std::filesystem::temp_directory_path() / name).string();
    // Removes whatever an earlier run left under this name, so the caller starts with an empty
    // folder. Calling it twice with one name destroys the first call's files.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The image of every tenth page, a PNG under the device root: the path for
// cairo, made once.
std::string BenchImage() {
    // The static runs this setup on the first call only; later calls return the path and leave the
    // root folder, with the image in it, untouched.
    static const std::string path = [] {
        const std::string root = Folder("razora-bench-root");
        // Has to be set before drawing: DrawPages names the image by a path relative to the root,
        // while cairo gets the full path returned here.
        setenv("RAZORA_ROOT", root.c_str(), 1);
        std::filesystem::create_directories(root + "/bench");
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kImageWidth, kImageHeight);
        cairo_t* cr = cairo_create(surface);
        cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, kImageWidth, kImageHeight);
        cairo_pattern_add_color_stop_rgb(ramp, 0, 0.9, 0.2, 0.1);
        cairo_pattern_add_color_stop_rgb(ramp, 1, 0.1, 0.3, 0.9);
        cairo_set_source(cr, ramp);
        cairo_paint(cr);
        cairo_pattern_destroy(ramp);
        cairo_destroy(cr);
        const std::string file = root + "/bench/logo.png";
        cairo_surface_write_to_png(surface, file.c_str());
        cairo_surface_destroy(surface);
        print::SetVmInterface(&vm::TheVMHost());
        return file;
    }();
    return path;
}

using printtest::PrinterDestination;

std::u16string LineText(int line) {
    return u"Ligne " + std::u16string(1, char16_t(u'A' + line % 26)) + u" du rapport annuel, colonne " +
           std::u16string(1, char16_t(u'0' + line % 10));
}

// The pages of the run on one destination; commands counted per page.
int64_t DrawPages(cabi::OutputDestination& d) {
    const CXString face(u"Arial");
    // Makes fonts 1 to 5 in sizes 8, 10, 12, 14 and 16. Numbering starts at 1, as SelectFont below
    // expects, and BM_CairoPages uses the same sizes.
    for (int f = 0; f < kFonts; ++f) d.CreateNamedFont(f + 1, 8 + 2 * f, f % 2 ? 8 : 0, &face, 0, 0, 1);
    const CXString name(u"\\bench\\pages");
    const CXString image(u"\\bench\\logo.png");
    d.StartDocument(&name, 0, nullptr, nullptr, nullptr);
    int64_t commands = 0;
    for (int page = 0; page < kPages; ++page) {
        d.StartPage();
        d.SetVPos(0.0);
        for (int line = 0; line < kLines; ++line) {
            d.SelectFont(1 + line % kFonts);
            const CXString text(LineText(line).c_str());
            d.PrintText(&text, 0, 1, nullptr);
        }
        for (int i = 0; i < kShapes; ++i) {
            // Each segment drops 2 over a width of 180, and the next starts 25 lower; the last
            // runs from 235 to 237.
            d.DrawSegment(10.0, 10.0 + 25.0 * i, 190.0, 12.0 + 25.0 * i, 1.0, 0, 0);
            d.DrawFrame(nullptr, 20.0 + i, 20.0 + 20.0 * i, 100.0 + i, 35.0 + 20.0 * i, 2.0, 0, 0xFF, 0, 0, 15);
        }
        // Pages 0, 10, up to 190 get the image, so a run loads it 20 times.
        if (page % kImageEvery == 0) {
            const cabi::ImagePlacement place{120.0, 20.0, 180.0, 65.0, -1.0, -1.0, -1.0, -1.0};
            // The caller releases the picture it gets back; a null result is passed over.
            if (auto* picture = static_cast<cabi::VMPicture*>(d.LoadImage(&image, -1, &place))) picture->Release();
            ++commands;
        }
        d.EndPage();
        // Counts a font selection and a print per line, the shapes, and the page start and end:
        // 120 + 20 + 2 = 142. With 20 images a run makes 28,420 commands. Font creation, SetVPos
        // and the document calls are left out.
        commands += kLines * 2 + 2 * kShapes + 2;
    }
    d.EndDocument();
    return commands;
}

void BM_GenericPrinterPages(benchmark::State& state) {
    gdi::EnableJournal(false);
    BenchImage();
    print::PrintController job(nullptr, nullptr);
    int64_t commands = 0;
    for (auto _ : state) {
        gdi::PrinterSettings settings;
        settings.dpiX = settings.dpiY = kDpi;
        // Printable size equal to paper size, with zero offsets, gives a page without margins,
        // like the cairo surface.
        settings.paperWidth = settings.printableWidth = kWidth;
        settings.paperHeight = settings.printableHeight = kHeight;
        settings.offsetX = settings.offsetY = 0;
        // Runs inside the loop, so emptying the folder is part of the measured time.
        settings.outputFolder = Folder("razora-bench-printer");
        HDC dc = gdi::CreatePrinterDC(settings);
        auto* d = new PrinterDestination(&job, dc);
        commands += DrawPages(*d);
        // The destination is destroyed while its DC still exists; the DC is deleted only
        // afterwards.
        d->Destroy();
        DeleteDC(dc);
    }
    state.counters["pages/s"] = benchmark::Counter(double(kPages * state.iterations()), benchmark::Counter::kIsRate);
    state.counters["commands/s"] = benchmark::Counter(double(commands), benchmark::Counter::kIsRate);
}

void BM_TextFilePages(benchmark::State& state) {
    gdi::EnableJournal(false);
    BenchImage();
    // Comes before CreateDestination, which is asked for a destination by its kind.
    print::RegisterBuiltInDestinations();
    print::PrintController job(nullptr, nullptr);
    job.SetDestinationCode(-1);
    int64_t commands = 0;
    for (auto _ : state) {
        cabi::OutputDestination* d =
            print::CreateDestination(print::kTextFileKind, {u"DEF_TXT_VX7", &job, nullptr, 0, 0});
        commands += DrawPages(*d);
        d->Destroy();
    }
    state.counters["pages/s"] = benchmark::Counter(double(kPages * state.iterations()), benchmark::Counter::kIsRate);
    state.counters["commands/s"] = benchmark::Counter(double(commands), benchmark::Counter::kIsRate);
}

void BM_CairoPages(benchmark::State& state) {
    const std::string folder = Folder("razora-bench-cairo");
    // About 11.81 pixels per millimetre.
    const double perMm = kDpi / 25.4;
    // Decoded once before the loop and reused on each page that shows it, whereas DrawPages calls
    // LoadImage for each such page.
    cairo_surface_t* image = cairo_image_surface_create_from_png(BenchImage().c_str());
    for (auto _ : state) {
        for (int page = 0; page < kPages; ++page) {
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
            cairo_t* cr = cairo_create(surface);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
            double y = 0;
            for (int line = 0; line < kLines; ++line) {
                const double points = 8 + 2 * (line % kFonts);
                cairo_set_font_size(cr, points * kDpi / 72.0);
                // Steps down before drawing because cairo's y is the baseline. At 8 points the
                // font is 33.3 pixels and the step 38.3. Sixty lines at 12 points on average take
                // 3450 pixels, which fits the 3508 of the page.
                y += points * kDpi / 72.0 * 1.15;
                cairo_move_to(cr, 0, y);
                const std::u16string text = LineText(line);
                cairo_show_text(cr, std::string(text.begin(), text.end()).c_str());
            }
            for (int i = 0; i < kShapes; ++i) {
                // 0.35277 mm is one point, about 4.17 pixels here; the frames below use two
                // points.
                cairo_set_line_width(cr, 0.35277 * perMm);
                cairo_move_to(cr, 10 * perMm, (10 + 25.0 * i) * perMm);
                cairo_line_to(cr, 190 * perMm, (12 + 25.0 * i) * perMm);
                cairo_stroke(cr);
                cairo_set_line_width(cr, 2 * 0.35277 * perMm);
                // Cairo takes a width and a height where DrawFrame takes the opposite corner: 100
                // - 20 = 80 and 35 - 20 = 15.
                cairo_rectangle(cr, (20 + i) * perMm, (20 + 20.0 * i) * perMm, 80 * perMm, 15 * perMm);
                cairo_stroke(cr);
            }
            if (page % kImageEvery == 0) {
                // Save and restore confine the translation and scale to the image; otherwise they
                // would carry over to whatever is drawn next.
                cairo_save(cr);
                cairo_translate(cr, 120 * perMm, 20 * perMm);
                // Fits the 400 x 300 image into 60 x 45 mm, the box from 120, 20 to 180, 65 that
                // DrawPages uses.
                cairo_scale(cr, 60 * perMm / kImageWidth, 45 * perMm / kImageHeight);
                cairo_set_source_surface(cr, image, 0, 0);
                cairo_paint(cr);
                cairo_restore(cr);
            }
            // Writing the file is timed on purpose of comparison with the printer page, which also
            // ends as a PNG.
            cairo_surface_write_to_png(surface, (folder + "/page-" + std::to_string(page) + ".png").c_str());
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }
    }
    cairo_surface_destroy(image);
    state.counters["pages/s"] = benchmark::Counter(double(kPages * state.iterations()), benchmark::Counter::kIsRate);
}

std::u16string Words(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::u16string text;
    while (text.size() < size) {
        // Words have 1 to 9 lower-case letters. The length is drawn once, in the loop's
        // initialiser, not again at each test.
        for (size_t i = 0, n = 1 + random() % 9; i < n; ++i) text += char16_t(u'a' + random() % 26);
        text += u' ';
    }
    // Cuts to the exact size, so the text may end inside a word or with a space.
    text.resize(size);
    return text;
}

print::GenericPrinterDestination* Measuring(print::PrintController& job) {
    print::RegisterBuiltInDestinations();
    // Set on the job before the destination is created, since the destination receives that job.
    job.SetDestinationCode(12);
    return static_cast<print::GenericPrinterDestination*>(
        print::CreateDestination(print::kGenericPrinterKind, {u"CALCUL_OUTPUT", &job, nullptr, 0, 0}));
}

void BM_MeasuringTextWidth(benchmark::State& state) {
    gdi::EnableJournal(false);
    print::PrintController job(nullptr, nullptr);
    print::GenericPrinterDestination* d = Measuring(job);
    // Size 20 and seed 3 are repeated in BM_PangoTextWidth so that both measure the same string.
    const CXString text(Words(20, 3).c_str());
    for (auto _ : state) benchmark::DoNotOptimize(d->GetTextWidth(&text, 0));
    state.SetItemsProcessed(int64_t(state.iterations()));
    d->Destroy();
}

void BM_MeasuringTextBlock(benchmark::State& state) {
    gdi::EnableJournal(false);
    print::PrintController job(nullptr, nullptr);
    print::GenericPrinterDestination* d = Measuring(job);
    const CXString text(Words(500, 5).c_str());
    // The 120 mm width, size 500 and seed 5 have their counterparts in BM_PangoTextBlock; change
    // them together.
    for (auto _ : state) benchmark::DoNotOptimize(d->MeasureTextBlock(0, &text, 1, 120.0, 0.0, 0, nullptr));
    state.SetItemsProcessed(int64_t(state.iterations()));
    d->Destroy();
}

// Pango at the measuring destination's size: 12 points at 96 dpi.
void PangoMeasure(benchmark::State& state, size_t size, unsigned seed, int width) {
    // Built once and shared by both Pango benchmarks, so loading the font file stays out of the
    // timed loops.
    static PangoContext* context = [] {
        FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(kFontFile));
        return pango_font_map_create_context(pango_ft2_font_map_new());
    }();
    const std::u16string wide = Words(size, seed);
    const std::string text(wide.begin(), wide.end());
    PangoFontDescription* font = pango_font_description_from_string("Liberation Sans");
    // 12 points at 96 dpi are 12 * 96 / 72 = 16 pixels; an absolute size is not scaled again by
    // the font map's resolution.
    pango_font_description_set_absolute_size(font, 16 * PANGO_SCALE);
    for (auto _ : state) {
        // A new layout on each pass makes Pango lay the text out again instead of returning
        // extents it has kept.
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, font);
        // A width of 0 leaves wrapping off, so the text is measured as one line; a positive width
        // is in pixels.
        if (width > 0) {
            pango_layout_set_width(layout, width * PANGO_SCALE);
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        }
        pango_layout_set_text(layout, text.c_str(), int(text.size()));
        int w = 0, h = 0;
        pango_layout_get_pixel_size(layout, &w, &h);
        benchmark::DoNotOptimize(h);
        g_object_unref(layout);
    }
    pango_font_description_free(font);
    state.SetItemsProcessed(int64_t(state.iterations()));
}

void BM_PangoTextWidth(benchmark::State& state) { PangoMeasure(state, 20, 3, 0); }
// 120 mm at 96 dpi is 453.5 pixels, cut to 453.
void BM_PangoTextBlock(benchmark::State& state) { PangoMeasure(state, 500, 5, int(120 * 96 / 25.4)); }

}  // namespace

// One iteration already draws all 200 pages, so a single pass is timed.
BENCHMARK(BM_GenericPrinterPages)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextFilePages)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CairoPages)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasuringTextWidth)->Iterations(100000);
BENCHMARK(BM_PangoTextWidth)->Iterations(100000);
BENCHMARK(BM_MeasuringTextBlock)->Iterations(10000);
BENCHMARK(BM_PangoTextBlock)->Iterations(10000);
