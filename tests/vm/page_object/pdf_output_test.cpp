// The PDF the page object writes through cairo, judged by qpdf and poppler.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/gdi/top_down_bitmap.h"
#include "tests/support/python_judge.h"
#include "tests/vm/page_object/page_records.h"
#include "vm/page_object/pcl_barcode.h"

namespace pagetest {
namespace {

// A bitmap holding a Code 128 symbol of `value`.
HBITMAP BarCodeBitmap(const std::u16string& value, int32_t width, int32_t height) {
    const vm::PagePixels pixels = vm::RenderBarCode(value, 0, width, height);
    BITMAPINFO info = platform::gdi::TopDownBitmapInfo(width, height);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, 0, &bits, nullptr, 0);
    // One copy is enough because both sides keep their rows top first, and rows of four-byte
    // pixels need no padding. The caller owns the bitmap and must delete it; the result is null
    // when the section could not be made.
    if (bitmap && bits) std::memcpy(bits, pixels.rgb.data(), pixels.rgb.size() * 4);
    return bitmap;
}

class PdfOutputTest : public PageObjectTest {
protected:
    void WriteDocument(int32_t pages) {
        cabi::PageObject* page = vm::NewPageObject(37);
        cabi::PageFormatRecord format = Format(20000, 20000, 20000, 20000);
        ASSERT_EQ(page->SetPageFormat(&format), 1u);
        cabi::PageDocumentRecord record = Document();
        ASSERT_EQ(page->OpenDocument(u"\\out.pdf", &record), 1u);
        HBITMAP code = BarCodeBitmap(u"RAZORA-21", 400, 120);
        // OpenDocument already gives the first page, so NewPage is called from the second on.
        for (int32_t n = 1; n <= pages; ++n) {
            if (n > 1) {
                ASSERT_EQ(page->NewPage(), 1u);
            }
            Element title(0, 0, 0, 150000, 8000);
            // The page number is a single digit, n % 10, so page 10 would read "Page 0". Odd pages
            // use Arial and even ones Times New Roman, so two pages are enough to bring in both
            // fonts.
            const std::u16string text = u"Page " + std::u16string(1, char16_t(u'0' + n % 10)) + u" r\u00e9sum\u00e9 1,5";
            page->AddElement(&title.Text(text.c_str(), n % 2 ? "Arial" : "Times New Roman", 14).record);
            Element frame(27, 10000, 30000, 100000, 50000);
            frame.record.mode = 2;
            frame.record.style.BackColour = 0xFFFFFFFF;
            page->AddElement(&frame.Border(500).record);
            Element ellipse(28, 120000, 30000, 40000, 20000);
            ellipse.record.mode = 2;
            ellipse.record.style.BackColour = 0x0000C000;
            page->AddElement(&ellipse.record);
            Element bar(20, 10000, 150000, 80000, 25000);
            // All pages share one bitmap handle. It is deleted only after Release, when the page
            // object can no longer need it.
            bar.record.picture = code;
            bar.record.generatedImage = 1;
            page->AddElement(&bar.record);
        }
        ASSERT_EQ(page->FinishDocument(), 1u);
        page->Release();
        DeleteObject(code);
    }
};

TEST_F(PdfOutputTest, QpdfAndPopplerReadIt) {
    // A device locale with a decimal comma changes no number in the file.
    std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    WriteDocument(3);
    std::setlocale(LC_NUMERIC, "C");
    const std::string pdf = "'" + Host("out.pdf") + "'";
    EXPECT_EQ(judge::RunCommand("qpdf --check " + pdf + " >/dev/null 2>&1").status, 0);
    const judge::Run info = judge::RunCommand("pdfinfo " + pdf);
    EXPECT_NE(info.out.find("Pages:           3"), std::string::npos) << info.out;
    // A4 in points: 210 mm x 72 / 25.4 = 595.276, and 297 mm gives 841.89.
    EXPECT_NE(info.out.find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos) << info.out;
    const judge::Run fonts = judge::RunCommand("pdffonts " + pdf);
    // The Liberation fonts stand in for Arial and Times New Roman, so this check needs them
    // installed.
    EXPECT_NE(fonts.out.find("LiberationSans"), std::string::npos) << fonts.out;
    EXPECT_NE(fonts.out.find("LiberationSerif"), std::string::npos) << fonts.out;
    // pdffonts prints two heading lines, which are cut off. The "emb" column is counted from the
    // end of the row, fifth from last, because font types such as "CID TrueType" contain spaces.
    const judge::Run embedded = judge::RunPython(R"(
import sys
rows = sys.stdin.read().splitlines()[2:]
print(all(r.split()[-5] == "yes" for r in rows), len(rows) >= 2)
)",
                                                 {}, fonts.out);
    EXPECT_EQ(embedded.out, "True True\n") << fonts.out;
    const judge::Run text = judge::RunCommand("pdftotext -layout " + pdf + " -");
    for (const char* expected : {"Page 1 r\xC3\xA9sum\xC3\xA9 1,5", "Page 2", "Page 3"})
        EXPECT_NE(text.out.find(expected), std::string::npos) << text.out;
}

// At 150 dpi the frame (30 mm and 50 mm in from the page's edges with the
// 20 mm margins) lies at mm x 150 / 25.4, and the bar code decodes.
TEST_F(PdfOutputTest, RenderedPageShowsFrameAndBarCode) {
    WriteDocument(1);
    const std::string prefix = Host("page");
    // pdftoppm adds the page number to the prefix, giving page-1.png. It pads the number to the
    // width of the page count, so a document of ten pages would give page-01.png.
    ASSERT_EQ(judge::RunCommand("pdftoppm -r 150 -png '" + Host("out.pdf") + "' '" + prefix + "'").status, 0);
    const std::string png = prefix + "-1.png";
    ASSERT_TRUE(std::filesystem::exists(png));
    // The frame's left edge is at 30 mm, or 177.2 pixels, and its top at 50 mm, or 295.3. The row
    // at 75 mm and the column at 80 mm cut the frame through its middle, so both cross two sides.
    // The tolerance of 1.5 pixels is about half the border's 0.5 mm.
    const judge::Run run = judge::RunPython(R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("L")
px = lambda mm: mm * 150 / 25.4
def dark_columns(y):
    return [x for x in range(im.width) if im.getpixel((x, y)) < 100]
def dark_rows(x):
    return [y for y in range(im.height) if im.getpixel((x, y)) < 100]
cols = dark_columns(int(px(20 + 30 + 25)))
rows = dark_rows(int(px(20 + 10 + 50)))
left, right = px(20 + 10), px(20 + 110)
top, bottom = px(20 + 30), px(20 + 80)
near = lambda values, target: any(abs(v - target) <= 1.5 for v in values)
print(near(cols, left), near(cols, right), near(rows, top), near(rows, bottom))
)",
                                            {png});
    EXPECT_EQ(run.out, "True True True True\n");
    const judge::Run bar = judge::RunCommand("zbarimg -q --raw '" + png + "'");
    EXPECT_EQ(bar.out, "RAZORA-21\n");
}

}  // namespace
}  // namespace pagetest
