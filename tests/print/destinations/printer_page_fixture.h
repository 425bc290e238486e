// A generic printer destination over a 300-dpi printer context whose one
// page is judged with PIL at millimetre points (mm x 300 / 25.4 pixels).
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/printer_job.h"
#include "print/engine/destination_factory.h"
#include "print/engine/print_controller.h"
#include "tests/print/destinations/printer_destination.h"
#include "tests/support/python_judge.h"

namespace printtest {

// A page of 1200 x 900 pixels without offsets or margins, begun.
class PrinterDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        print::RegisterBuiltInDestinations();
        job.SetDestinationCode(12);
        folder = testing::TempDir() + "printer_pages_" +
                 testing::UnitTest::GetInstance()->current_test_suite()->name() + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::gdi::PrinterSettings settings;
        settings.dpiX = settings.dpiY = 300;
        settings.paperWidth = settings.printableWidth = 1200;
        settings.paperHeight = settings.printableHeight = 900;
        settings.offsetX = settings.offsetY = 0;
        settings.outputFolder = folder;
        dc = platform::gdi::CreatePrinterDC(settings);
        destination = MakeDestination();
        destination->SetMargins(0.0, 0.0, 0.0, 0.0);
        const CXString name(u"Formes");
        ASSERT_EQ(destination->StartDocument(&name, 0, nullptr, nullptr, nullptr), 1u);
        ASSERT_EQ(destination->StartPage(), 1u);
    }
    void TearDown() override {
        if (destination) destination->Destroy();
        DeleteDC(dc);
    }
    virtual PrinterDestination* MakeDestination() { return new PrinterDestination(&job, dc); }
    // Ends the page and document; the page file, or empty.
    std::string FinishPage() {
        EXPECT_EQ(destination->EndPage(), 1u);
        EXPECT_EQ(destination->EndDocument(), 1u);
        auto files = platform::gdi::PrinterPagesWritten(dc);
        return files.size() == 1 ? files[0] : std::string();
    }
    // The page written, probed with PIL: "ink" when a pixel of the box
    // (millimetres; a point is the pixel and its neighbours) is not white.
    std::string Probe(const std::vector<std::vector<double>>& boxes) {
        const std::string file = FinishPage();
        if (file.empty()) return "no page";
        std::string list;
        for (const std::vector<double>& box : boxes) {
            std::vector<double> b = box.size() == 2 ? std::vector<double>{box[0], box[1], box[0], box[1]} : box;
            list += "(" + std::to_string(b[0]) + "," + std::to_string(b[1]) + "," + std::to_string(b[2]) + "," +
                    std::to_string(b[3]) + "),";
        }
        return RunPythonJudge("from PIL import Image\n"
                              "im = Image.open('" + file + "').convert('RGB')\n"
                              "px = lambda v: int(round(v * 300 / 25.4))\n"
                              "for x1, y1, x2, y2 in [" + list + "]:\n"
                              "    pts = [(x, y) for x in range(px(x1) - 1, px(x2) + 2) for y in range(px(y1) - 1, px(y2) + 2)\n"
                              "           if 0 <= x < im.width and 0 <= y < im.height]\n"
                              "    print('ink' if any(im.getpixel(p) != (255, 255, 255) for p in pts) else 'white')\n");
    }

    // The colour "r g b" of the page's pixel at each point (mm).
    static std::string Colours(const std::string& file, const std::vector<std::vector<double>>& points) {
        std::string list;
        for (const std::vector<double>& p : points)
            list += "(" + std::to_string(p[0]) + "," + std::to_string(p[1]) + "),";
        return RunPythonJudge("from PIL import Image\n"
                              "im = Image.open('" + file + "').convert('RGB')\n"
                              "px = lambda v: int(round(v * 300 / 25.4))\n"
                              "for x, y in [" + list + "]:\n"
                              "    print('%d %d %d' % im.getpixel((px(x), px(y))))\n");
    }

    print::PrintController job{nullptr, nullptr};
    std::string folder;
    HDC dc = nullptr;
    PrinterDestination* destination = nullptr;
};

}  // namespace printtest
