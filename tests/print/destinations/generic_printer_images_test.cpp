// Images and bar codes on the generic printer destination, through the
// VM's "MainIMG" and "CodeBarre" objects; pages judged with PIL and zbarimg.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "abi/vm_picture.h"
#include "frame/streams/memory_stream.h"
#include "print/engine/print_exceptions.h"
#include "print/engine/print_vm_objects.h"
#include "tests/print/destinations/printer_page_fixture.h"
#include "vm/binding/vm_host.h"

namespace {

// A destination whose lock a test can ask about from another thread.
class LockProbeDestination : public printtest::PrinterDestination {
public:
    using PrinterDestination::PrinterDestination;
    // The question is put from a second thread because a critical section lets its own thread
    // enter again: asked on the test's thread, a lock still held would look free. A lock obtained
    // here is left at once, and the join makes the answer ready before it is read.
    bool LockIsFree() {
        bool free = false;
        std::thread([&] {
            free = TryEnterCriticalSection(&lock_);
            if (free) LeaveCriticalSection(&lock_);
        }).join();
        return free;
    }
};

// Gives each test a folder of small pictures and a VM host to load them through. The pictures have
// plain colours and round sizes, so that a probe a millimetre or two from an edge tells drawn from
// undrawn.
class ImageTest : public printtest::PrinterDrawingTest {
protected:
    void SetUp() override {
        PrinterDrawingTest::SetUp();
        setenv("RAZORA_ROOT", folder.c_str(), 1);
        print::SetVmInterface(&vm::TheVMHost());
        // Objects kept from an earlier interface are dropped first, so that the test starts with
        // ones made by the host just set.
        print::ReleaseVmObjects();
        // 96 x 48 pixels: 25.4 x 12.7 mm at the pictures' 96 dpi.
        judge::RunPython("from PIL import Image\n"
                         "import sys\n"
                         "d = sys.argv[1] + '/'\n"
                         "Image.new('RGB', (96, 48), (255, 0, 0)).save(d + 'rouge.png')\n"
                         "Image.new('RGB', (48, 48), (0, 0, 255)).save(d + 'bleu.bmp')\n"
                         "Image.new('P', (48, 48), 2).save(d + 'vert.gif')\n"
                         "im = Image.new('RGB', (96, 48), (0, 0, 0))\n"
                         "im.paste((255, 0, 255), (0, 0, 48, 48))\n"
                         "im.save(d + 'magenta.png')\n"
                         "open(d + 'abime.png', 'wb').write(b'\\x89PNG\\r\\n\\x1a\\n' + b'\\0' * 40)\n",
                         {folder});
    }
    // The VM objects go while their interface is still set; the interface is taken away after
    // them, and the base fixture, which SetUp started first, is ended last.
    void TearDown() override {
        print::ReleaseVmObjects();
        print::SetVmInterface(nullptr);
        PrinterDrawingTest::TearDown();
    }
    // With two arguments the picture has a corner but no opposite one, and its size then comes
    // from the file and the quality code; with four it has a rectangle. The other four fields stay
    // at -1 in these tests.
    static cabi::ImagePlacement At(double x1, double y1, double x2 = -1.0, double y2 = -1.0) {
        return {x1, y1, x2, y2, -1.0, -1.0, -1.0, -1.0};
    }
    // LoadImage draws as well as loads when it gets a placement, so the returned reference has no
    // further use here and is given back. A failed ASSERT leaves this helper, not the test that
    // called it.
    void Load(const char16_t* file, int32_t quality, const cabi::ImagePlacement& place) {
        const CXString name(file);
        auto* picture = static_cast<cabi::VMPicture*>(destination->LoadImage(&name, quality, &place));
        ASSERT_NE(picture, nullptr);
        picture->Release();
    }
};

// At 96 dpi, 96 pixels make 96 / 96 * 25.4 = 25.4 mm and 48 pixels 12.7 mm. A file that is
// missing, damaged or has no name measures 0 by 0 instead of raising an error.
TEST_F(ImageTest, SizesOfPngBmpAndGifFilesAndValues) {
    struct Case {
        const char16_t* file;
        double width, height;
    } cases[] = {{u"\\rouge.png", 25.4, 12.7}, {u"\\bleu.bmp", 12.7, 12.7}, {u"\\vert.gif", 12.7, 12.7},
                 {u"\\absent.png", 0.0, 0.0}, {u"\\abime.png", 0.0, 0.0}, {u"", 0.0, 0.0}};
    for (const Case& c : cases) {
        const CXString file(c.file);
        EXPECT_NEAR(destination->GetImageWidth(&file), c.width, 1e-9);
        EXPECT_NEAR(destination->GetImageHeight(&file), c.height, 1e-9);
    }
    // The same picture measured from its bytes in memory must give the size found through its file
    // name.
    std::ifstream png(folder + "/rouge.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    CXMemoryStream value;
    value.Write(bytes.data(), uint32_t(bytes.size()));
    EXPECT_NEAR(destination->GetImageWidthFromValue(&value), 25.4, 1e-9);
    EXPECT_NEAR(destination->GetImageHeightFromValue(&value), 12.7, 1e-9);
    // A right signature is not enough: these ten bytes begin like a GIF but hold no picture, and
    // measure 0 as a null stream does.
    CXMemoryStream noise;
    noise.Write("GIF89a....", 10);
    EXPECT_EQ(destination->GetImageWidthFromValue(&noise), 0.0);
    EXPECT_EQ(destination->GetImageWidthFromValue(nullptr), 0.0);
    const CXString damaged(u"\\abime.png");
    EXPECT_EQ(destination->LoadImage(&damaged, -1, nullptr), nullptr);
}

TEST_F(ImageTest, QualityCodesPlaceTheImage) {
    destination->SetMargins(0.0, 0.0, 10.0, 0.0);  // the area ends at 91.6 mm
    Load(u"\\rouge.png", -1, At(10.0, 5.0));          // its own size: 25.4 x 12.7
    // Half of 25.4 x 12.7 is 12.7 x 6.35, so the picture covers 10 to 22.7 mm across and 25 to
    // 31.35 mm down: ink at (22, 31), white at (24, 31).
    Load(u"\\rouge.png", 50, At(10.0, 25.0));         // half its size
    Load(u"\\bleu.bmp", -1, At(10.0, 45.0, 60.0, 50.0));  // stretched over the rectangle
    // The rectangle is 20 x 40 mm, so the square leaves 10 mm free above and below and covers 15
    // to 35 mm down: ink at y = 25, white at y = 13.
    Load(u"\\vert.gif", 1, At(70.0, 5.0, 90.0, 45.0));    // fitted: 20 mm square, centred
    // Uncut it would reach 85 + 12.7 = 97.7 mm; the cut at 91.6 leaves ink at 91 and white at
    // 92.5.
    Load(u"\\rouge.png", 50, At(85.0, 60.0));         // half width, cut at the right margin
    const std::string out = Probe({{34.0, 16.0}, {36.5, 16.0}, {10.5, 18.5}, {22.0, 31.0}, {24.0, 31.0},
                                   {10.5, 32.7}, {59.0, 49.0}, {61.0, 49.0}, {80.0, 25.0}, {80.0, 13.0},
                                   {91.0, 62.0}, {92.5, 62.0}, {80.0, 20.0, 80.0, 21.0}});
    EXPECT_EQ(out, "ink\nwhite\nwhite\nink\nwhite\nwhite\nink\nwhite\nink\nwhite\nink\nwhite\nink\n");
}

TEST_F(ImageTest, MagentaOverGreyShowsGreyWhenTransparent) {
    destination->FillArea(nullptr, 0.0, 0.0, 90.0, 40.0, 0x808080);
    Load(u"\\magenta.png", -1, At(5.0, 5.0));  // opaque: magenta drawn
    // The switch works on pictures drawn after it, so the first one keeps its magenta. In both,
    // the left 12.7 mm are magenta and the rest black: the second changes colour at 52.7 mm,
    // between the probes at 45 and 60.
    job.SetTransparentMagenta(1);
    Load(u"\\magenta.png", -1, At(40.0, 5.0));
    const std::string page = FinishPage();
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(Colours(page, {{10.0, 10.0}, {25.0, 10.0}, {45.0, 10.0}, {60.0, 10.0}}),
              "255 0 255\n0 0 0\n128 128 128\n0 0 0\n");
}

TEST_F(ImageTest, PicturesDrawWhereTheyWerePlacedAndNothingWithoutTheService) {
    const CXString file(u"\\rouge.png");
    const cabi::ImagePlacement place = At(10.0, 10.0, 20.0, 20.0);
    auto* picture = static_cast<cabi::VMPicture*>(destination->LoadImage(&file, -1, &place));
    ASSERT_NE(picture, nullptr);
    // Loading from an object hands back the same picture with a reference of its own, which is why
    // both pointers are released below.
    auto* copy = static_cast<cabi::VMPicture*>(destination->LoadImageFromObject(picture, 999, &place));
    EXPECT_EQ(copy, picture);
    const uint32_t none[6] = {};
    destination->PrintImageFile(picture, none);
    copy->Release();
    picture->Release();
    // The objects are released before the interface is cleared, so nothing kept can still answer:
    // the same file now measures 0 and loads as null, while what was drawn earlier stays on the
    // page.
    print::ReleaseVmObjects();
    print::SetVmInterface(nullptr);  // no image service from here on
    EXPECT_EQ(destination->GetImageWidth(&file), 0.0);
    EXPECT_EQ(destination->LoadImage(&file, -1, &place), nullptr);
    // At its own width the picture would reach 35.4 mm; white at 25 shows that it kept to the
    // rectangle ending at 20.
    const std::string out = Probe({{15.0, 15.0}, {25.0, 15.0}});
    EXPECT_EQ(out, "ink\nwhite\n");
}

class BarCodeTest : public ImageTest {
protected:
    // The cast to LockProbeDestination in the lock test rests on this override.
    printtest::PrinterDestination* MakeDestination() override { return new LockProbeDestination(&job, dc); }
    void Bars(const char16_t* value, int32_t kind, double x1, double y1, double x2, double y2) {
        const CXString text(value);
        destination->PrintBarCode(&text, kind, x1, y1, x2, y2, 1, nullptr);
    }
};

// The kinds used are 1 for Code 39, 2 for Code 128, 3 for EAN-13 and 7 for a QR code. The EAN
// value has twelve digits; the thirteenth read back is the check digit: the weighted sum is 89,
// and 1 more makes 90.
TEST_F(BarCodeTest, EveryKindReadsBackWithZbarimg) {
    Bars(u"RAZORA-39", 1, 5.0, 5.0, 95.0, 20.0);
    Bars(u"Facture 2024/17", 2, 5.0, 25.0, 95.0, 40.0);
    Bars(u"400638133393", 3, 5.0, 45.0, 45.0, 70.0);
    Bars(u"https://exemple.fr/f?id=42", 7, 55.0, 45.0, 95.0, 75.0);
    Bars(u"   ", 2, 5.0, 5.0, 95.0, 70.0);  // spaces: nothing at all
    const std::string page = FinishPage();
    ASSERT_FALSE(page.empty());
    const judge::Run read = judge::RunCommand("zbarimg -q '" + page + "'");
    std::vector<std::string> symbols;
    for (size_t at = 0, end; (end = read.out.find('\n', at)) != std::string::npos; at = end + 1)
        symbols.push_back(read.out.substr(at, end - at));
    // Sorted, so that the order in which zbarimg finds the symbols does not matter.
    std::sort(symbols.begin(), symbols.end());
    EXPECT_EQ(symbols, (std::vector<std::string>{"CODE-128:Facture 2024/17", "CODE-39:RAZORA-39",
                                                 "EAN-13:4006381333931", "QR-Code:https://exemple.fr/f?id=42"}));
}

TEST_F(BarCodeTest, ARefusedValueRaisesOnePrintExceptionAndLetsTheLockGo) {
    auto* probe = static_cast<LockProbeDestination*>(destination);
    std::vector<std::u16string> raised;
    // Runs one bar code under the print exception handler and keeps the message, so that the test
    // goes on after a refusal and can count how many were raised.
    auto attempt = [&](const char16_t* value, int32_t kind) {
        print::TryCatchPrint([&] { Bars(value, kind, 5.0, 5.0, 60.0, 20.0); },
                             [&](print::PrintException& e) { raised.push_back(e.Message().GetText()); });
    };
    attempt(u"40063813339A", 3);  // EAN-13 takes digits only
    EXPECT_TRUE(probe->LockIsFree());
    // Nothing is raised for it, so the count below stays at one.
    attempt(u"99", 42);        // an unknown kind: already reported once
    attempt(u"ABC", 1);        // a good one still draws
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], u"Le périphérique d'impression signale : 40063813339A\r\nVoulez-vous continuer ?\r\n"
                         u"EAN-13 takes digits only");
    const std::string out = Probe({{30.0, 12.0, 40.0, 14.0}});
    EXPECT_EQ(out, "ink\n");
}

}  // namespace
