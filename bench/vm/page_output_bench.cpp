// 200 pages through the page object to HTML, PDF and PCL (60 text lines in
// 5 fonts, 20 lines or frames and a bar code a page, an image every 10
// pages), and the same PDF pages drawn by cairo directly on a PDF surface.
// Run by hand: each format alone under /usr/bin/time -v gives its peak memory.
#include <benchmark/benchmark.h>
#include <cairo-pdf.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "abi/page_object.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/top_down_bitmap.h"
#include "print/engine/destination_factory.h"
#include "print/engine/destinations/html_destination.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_vm_objects.h"
#include "vm/binding/vm_host.h"
#include "vm/page_object/page_object.h"

namespace {

constexpr int kPages = 200;
const char* const kFaces[] = {"Arial", "Times New Roman", "Courier New", "Arial", "Times New Roman"};
const char16_t* const kWideFaces[] = {u"Arial", u"Times New Roman", u"Courier New", u"Arial", u"Times New Roman"};

std::string Root() {
    static const std::string root = [] {
        std::string base = std::filesystem::temp_directory_path() / "razora-bench-XXXXXX";
        mkdtemp(base.data());
        setenv("RAZORA_ROOT", base.c_str(), 1);
        std::filesystem::create_directories(base + "/Temp");
        return base;
    }();
    return root;
}

HBITMAP Picture(int32_t width, int32_t height) {
    BITMAPINFO info = platform::gdi::TopDownBitmapInfo(width, height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, 0, &bits, nullptr, 0);
    auto* pixels = static_cast<uint32_t*>(bits);
    for (int32_t i = 0; pixels && i < width * height; ++i) pixels[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
    return bitmap;
}

// Positions in micrometres (PDF, PCL) or hundredths of an inch (HTML).
void WriteDocument(uint32_t kind, const char16_t* path, int32_t scale) {
    cabi::PageObject* page = vm::NewPageObject(kind);
    cabi::PageDocumentRecord document{};
    document.size = sizeof(document);
    document.version = 32;
    document.temporaryFolder = u"\\Temp";
    document.background = 0xFFFFFF;
    cabi::PageFormatRecord format{};
    format.size = sizeof(format);
    format.version = 3;
    page->SetPageFormat(&format);
    page->OpenDocument(path, &document);
    HBITMAP picture = Picture(200, 150);
    HBITMAP code = Picture(300, 80);
    cabi::BarCodeItem item;
    item.text = u"BENCH-0001";
    for (int n = 0; n < kPages; ++n) {
        if (n) page->NewPage();
        for (int line = 0; line < 60; ++line) {
            cabi::PageElementRecord text{};
            text.size = sizeof(text);
            text.type = cabi::kElementText;
            text.text = u"Ligne de texte du rapport de test, avec des chiffres 12345,67";
            text.left = 10 * scale;
            text.top = (10 + line * 4) * scale;
            text.width = 150 * scale;
            text.height = 4 * scale;
            text.style.Size = 8 + line % 5;
            cabi::ElementStyle::SetName(&text.style.FaceName, kFaces[line % 5]);
            page->AddElement(&text);
        }
        for (int shape = 0; shape < 20; ++shape) {
            cabi::PageElementRecord frame{};
            frame.size = sizeof(frame);
            frame.type = shape % 2 ? cabi::kElementRectangle : cabi::kElementHLine;
            frame.left = 5 * scale;
            frame.top = (10 + shape * 12) * scale;
            frame.right = 200 * scale;
            frame.bottom = (shape % 2 ? 20 + shape * 12 : 10 + shape * 12) * scale;
            frame.thickness = frame.borderThickness = scale / 2;
            page->AddElement(&frame);
        }
        cabi::PageElementRecord bar{};
        bar.size = sizeof(bar);
        bar.type = kind == cabi::kPageObjectPcl ? cabi::kElementBarCode : cabi::kElementImage;
        bar.left = 10 * scale;
        bar.top = 260 * scale;
        bar.right = bar.left + 60 * scale;
        bar.bottom = bar.top + 15 * scale;
        bar.width = 60 * scale;
        bar.height = 15 * scale;
        bar.picture = code;
        bar.barCode = &item;
        bar.imageName = u"CODE.GIF";
        page->AddElement(&bar);
        if (n % 10 == 0) {
            bar.type = cabi::kElementImage;
            bar.picture = picture;
            bar.left = 120 * scale;
            page->AddElement(&bar);
        }
        if (kind == cabi::kPageObjectPcl) page->FinishDocument();
    }
    page->FinishDocument();
    page->Release();
    DeleteObject(picture);
    DeleteObject(code);
}

void BM_PageObject(benchmark::State& state) {
    Root();
    const auto kind = uint32_t(state.range(0));
    const char16_t* path = kind == 29 ? u"\\bench.htm" : kind == 37 ? u"\\bench.pdf" : u"\\bench.pcl";
    const int32_t scale = kind == 29 ? 4 : 1000;
    for (auto _ : state) WriteDocument(kind, path, scale);
    state.counters["pages/s"] = benchmark::Counter(double(kPages) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PageObject)->Arg(29)->Arg(37)->Arg(44)->Unit(benchmark::kMillisecond);

// The same pages through the HTML, PDF and PCL destinations (kinds 3, 9,
// 10) on the memory canvas, bar codes only where the destination draws them
// without the VM's bar-code object (PCL).
void BM_Destination(benchmark::State& state) {
    const std::string root = Root();
    const auto kind = int32_t(state.range(0));
    print::RegisterBuiltInDestinations();
    print::PrintController job(nullptr, nullptr);
    job.SetDestinationCode(12);
    print::SetVmInterface(&vm::TheVMHost());
    const CXString name(kind == 3 ? u"\\dest.htm" : kind == 9 ? u"\\dest.pdf" : u"\\dest.prn");
    const CXString text(u"Ligne de texte du rapport de test, avec des chiffres 12345,67");
    const CXString code(u"BENCH-0001");
    for (auto _ : state) {
        auto* destination = static_cast<print::HtmlDestination*>(
            print::CreateDestination(kind, {u"BENCH", &job, nullptr, 0, 0}));
        for (int32_t font = 1; font <= 5; ++font) {
            const CXString face(kWideFaces[font - 1]);
            destination->CreateNamedFont(font, 8 + font, 1, &face, 0, 0, 1);
        }
        destination->StartDocument(&name, 0, nullptr, nullptr, nullptr);
        for (int n = 0; n < kPages; ++n) {
            destination->StartPage();
            for (int line = 0; line < 60; ++line) {
                destination->SelectFont(1 + line % 5);
                destination->SetHPos(5.0);
                destination->SetVPos(5.0 + line * 4.0);
                destination->PrintText(&text, 0, 0, nullptr);
            }
            for (int shape = 0; shape < 20; ++shape) {
                if (shape % 2) {
                    destination->DrawFrame(nullptr, 5.0, 5.0 + shape * 12, 190.0, 15.0 + shape * 12, 1.0, 0, 0, 1, 1, 15);
                } else {
                    destination->SetVPos(5.0 + shape * 12);
                    destination->DrawHLineAtVPos(5.0, 190.0, 1.0, 0, 1);
                }
            }
            destination->PrintBarCode(&code, 0, 10.0, 250.0, 70.0, 265.0, 0, nullptr);
            destination->EndPage();
        }
        destination->EndDocument();
        destination->Destroy();
    }
    print::SetVmInterface(nullptr);
    state.counters["pages/s"] = benchmark::Counter(double(kPages) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Destination)->Arg(3)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);

// The same PDF pages drawn on a cairo PDF surface directly.
void BM_CairoDirect(benchmark::State& state) {
    const std::string path = Root() + "/direct.pdf";
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 150);
    for (auto _ : state) {
        cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 595.28, 841.89);
        cairo_t* cr = cairo_create(surface);
        const double pt = 72.0 / 25.4;
        for (int n = 0; n < kPages; ++n) {
            for (int line = 0; line < 60; ++line) {
                cairo_select_font_face(cr, line % 5 == 2 ? "Liberation Mono" : line % 5 % 2 ? "Liberation Serif" : "Liberation Sans",
                                       CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
                cairo_set_font_size(cr, 8 + line % 5);
                cairo_move_to(cr, 10 * pt, (12 + line * 4) * pt);
                cairo_show_text(cr, "Ligne de texte du rapport de test, avec des chiffres 12345,67");
            }
            for (int shape = 0; shape < 20; ++shape) {
                cairo_rectangle(cr, 5 * pt, (10 + shape * 12) * pt, 195 * pt, (shape % 2 ? 10 : 0) * pt);
                cairo_set_line_width(cr, 0.5 * pt);
                cairo_stroke(cr);
            }
            cairo_save(cr);
            cairo_translate(cr, 10 * pt, 260 * pt);
            cairo_set_source_surface(cr, picture, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
            cairo_show_page(cr);
        }
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    cairo_surface_destroy(picture);
    state.counters["pages/s"] = benchmark::Counter(double(kPages) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CairoDirect)->Unit(benchmark::kMillisecond);

}  // namespace
