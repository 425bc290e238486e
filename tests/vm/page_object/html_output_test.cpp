// The HTML the page object writes, judged by xmllint and a real browser.
#include <gtest/gtest.h>

#include "tests/support/python_judge.h"
#include "tests/vm/page_object/page_records.h"

namespace pagetest {
namespace {

// `command -v` is built into the shell and exits 0 when the name resolves, so the status alone
// tells whether the browser is there. The browser tests ask this first, because GTEST_SKIP returns
// from the test before any document is written.
bool HaveChromium() { return judge::RunCommand("command -v chromium >/dev/null").status == 0; }

// Headless, off the network, with a profile inside the test's root.
std::string Chromium(const std::string& profile, const std::string& arguments) {
    // The profile is quoted here but `arguments` goes in as it is, so callers must quote the paths
    // they put in it. The proxy setting sends web requests to a local port instead of out, and
    // dropping stderr keeps browser messages away from the output.
    return "chromium --headless --no-sandbox --disable-gpu --no-first-run --disable-extensions "
           "--disable-background-networking --disable-sync --proxy-server=127.0.0.1:9 --user-data-dir='" +
           profile + "' " + arguments + " 2>/dev/null";
}

// WriteDocument leaves rep.htm in the test's root, and the tests judge that file as text, as a DOM
// or as pixels. Its ASSERT lines need the void return type and leave only WriteDocument, so a
// failure there does not by itself stop the calling test.
class HtmlOutputTest : public PageObjectTest {
protected:
    // Two pages: texts, a link, a frame, an ellipse, a segment, an image.
    void WriteDocument(bool styleSheets) {
        cabi::PageObject* page = vm::NewPageObject(29);
        cabi::PageDocumentRecord record = Document();
        // With 1 the file must hold a style element with rules, with 0 it must not;
        // XmllintReadsBothKinds runs both.
        record.styleSheets = styleSheets ? 1 : 0;
        record.imagePrefix = u"img/";
        ASSERT_EQ(page->OpenDocument(u"\\rep.htm", &record), 1u);
        Element title(0, 100, 50, 300, 30);
        title.record.style.FaceStyle = 2;
        // The text mixes tags, an ampersand, quotes and an accented letter, so a character written
        // without escaping would change the markup.
        page->AddElement(&title.Text(u"Titre <b>& \"cit\u00e9\"</b>", "Times New Roman", 18).record);
        Element link(2, 100, 120, 200, 20);
        link.record.linkAddress = u"http://example.invalid/?a=1&b=2";
        link.record.target = u"_blanc";
        page->AddElement(&link.Text(u"Lien").record);
        Element frame(27, 50, 200, 400, 150);
        frame.record.mode = 2;
        frame.record.style.BackColour = 0x00FFEEDD;
        // The low byte of the border colour is red: 0x000000FF draws the pure red that the
        // screenshot test looks for on all four sides.
        page->AddElement(&frame.Border(2, 0x000000FF).record);
        Element ellipse(28, 500, 200, 100, 80);
        page->AddElement(&ellipse.Border(1).record);
        Element segment(26, 50, 400, 300, 0);
        segment.record.thickness = 1;
        page->AddElement(&segment.record);
        Element image(20, 600, 50, 100, 100);
        image.record.imageName = u"IMG1.GIF";
        image.record.mode = 1;
        page->AddElement(&image.record);
        // Both pages end up in the one file, which is why the DOM test can compare the position of
        // this page's text with the first page's.
        ASSERT_EQ(page->NewPage(), 1u);
        Element second(0, 100, 100, 300, 30);
        page->AddElement(&second.Text(u"Deuxi\u00e8me page \x01").record);
        ASSERT_EQ(page->FinishDocument(), 1u);
        page->Release();
    }
    // The page `name` at device scale 1 in a window 800 pixels wide: the
    // path of its screenshot.
    std::string Screenshot(const std::string& name, int height) {
        const std::string shot = Host(name + ".png");
        const std::string window = "--window-size=800," + std::to_string(height);
        const std::string page = "'file://" + Host(name + ".htm") + "'";
        // Scale 1 makes a CSS pixel one image pixel, and hiding the scrollbars leaves the full 800
        // columns to the page. The command's status is dropped, so callers check that the image
        // exists.
        judge::RunCommand(Chromium(Host("profile"), "--force-device-scale-factor=1 --hide-scrollbars " + window +
                                                        " --screenshot='" + shot + "' " + page));
        return shot;
    }
};

TEST_F(HtmlOutputTest, XmllintReadsBothKinds) {
    for (bool styleSheets : {false, true}) {
        WriteDocument(styleSheets);
        // With --noout the tree is not printed, and 2>&1 folds the messages into `out`. The
        // empty-output check therefore also catches a warning that leaves the status at 0.
        const judge::Run lint = judge::RunCommand("xmllint --html --noout '" + Host("rep.htm") + "' 2>&1");
        EXPECT_EQ(lint.status, 0) << lint.out;
        EXPECT_EQ(lint.out, "") << (styleSheets ? "kind 4" : "kind 3");
        const std::string html = HostFile("rep.htm");
        EXPECT_NE(html.find("Titre &lt;b&gt;&amp; &quot;cit\xC3\xA9&quot;&lt;/b&gt;"), std::string::npos);
        EXPECT_NE(html.find("href=\"http://example.invalid/?a=1&amp;b=2\" target=\"_blanc\""), std::string::npos);
        EXPECT_NE(html.find("src=\"img/IMG1.GIF\""), std::string::npos);
        EXPECT_EQ(html.find('\x01'), std::string::npos);
        // Positions are hundredths of an inch: the title's 100, 50, 300 and 30 come out as 1.00,
        // 0.50, 3.00 and 0.30 inches.
        EXPECT_EQ(html.find("left:1.00in;top:0.50in;width:3.00in;height:0.30in;") != std::string::npos, true);
        EXPECT_EQ(html.find("<style>\n.p1s") != std::string::npos, styleSheets);
        // The second pass must not be able to read the first pass's file.
        std::filesystem::remove(root / "rep.htm");
    }
}

TEST_F(HtmlOutputTest, BrowserShowsTextsInPageOrder) {
    if (!HaveChromium()) GTEST_SKIP() << "chromium is not installed";
    WriteDocument(true);
    const judge::Run dom = judge::RunCommand(Chromium(Host("profile"), "--dump-dom 'file://" + Host("rep.htm") + "'"));
    ASSERT_EQ(dom.status, 0);
    // The search for the second page's text stops before its accented letter, so the match does
    // not depend on how the DOM dump encodes it.
    const size_t title = dom.out.find("Titre"), link = dom.out.find(">Lien<"), second = dom.out.find("Deuxi");
    ASSERT_NE(title, std::string::npos) << dom.out;
    ASSERT_NE(link, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(title, link);
    EXPECT_LT(link, second);
}

// At device scale 1, 100 units are 96 pixels: the frame's border lines and
// the title's ink lie where the records put them.
TEST_F(HtmlOutputTest, ScreenshotPutsInkInsideTheBoxes) {
    if (!HaveChromium()) GTEST_SKIP() << "chromium is not installed";
    WriteDocument(false);
    const std::string shot = Screenshot("rep", 600);
    ASSERT_TRUE(std::filesystem::exists(shot));
    // The frame's 50, 200, 400 and 150 units times 0.96 give 48, 192, 384 and 144 pixels. Its
    // border lies inside the box, so the last red column is 48 + 384 - 1 = 431, and column 58 is
    // already past the border and must not be red. The ink search stops at row 89, above the link,
    // whose box starts at 120 x 0.96 = 115.
    const judge::Run run = judge::RunPython(R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("RGB")
def red(x, y):
    r, g, b = im.getpixel((x, y)); return r > 200 and g < 80 and b < 80
# frame: left 50, top 200, width 400, height 150 units; border 2 units red
left, top, right, bottom = 48, 192, 48 + 384, 192 + 144
print(red(left, 250), red(right - 1, 250), red(300, top), red(300, bottom - 1), red(left + 10, 250))
# title box: left 100, top 50, 300 x 30 units: dark ink inside it, none left of it
ink = [(x, y) for x in range(0, 400) for y in range(40, 90) if sum(im.getpixel((x, y))) < 200]
print(len(ink) > 50, min(x for x, y in ink) >= 96, max(x for x, y in ink) < 96 + 288, min(y for x, y in ink) >= 48)
)",
                                            {shot});
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "True True True True False\nTrue True True True\n");
}

// A report's HTML page is one flow that never turns (its footer follows
// the last row): a page whose elements go below the paper's foot grows to
// hold them, so the browser shows the last text at 24 inches.
TEST_F(HtmlOutputTest, APageLongerThanThePaperShowsItsLastTexts) {
    if (!HaveChromium()) GTEST_SKIP() << "chromium is not installed";
    cabi::PageObject* page = vm::NewPageObject(29);
    cabi::PageDocumentRecord record = Document();
    ASSERT_EQ(page->OpenDocument(u"\\long.htm", &record), 1u);
    for (const int32_t top : {100, 2400}) {
        Element text(0, 100, top, 300, 30);
        page->AddElement(&text.Text(u"Ligne").record);
    }
    ASSERT_EQ(page->FinishDocument(), 1u);
    page->Release();
    // The lower text starts at 2400 x 0.96 = 2304 pixels and its 30 units take about 29 more, so
    // the window must be taller than 2333 for it to be in the image.
    const std::string shot = Screenshot("long", 2600);
    ASSERT_TRUE(std::filesystem::exists(shot));
    const judge::Run run = judge::RunPython(R"(
import sys
from PIL import Image
im = Image.open(sys.argv[1]).convert("L")
def inked(top):
    return any(im.getpixel((x, y)) < 100 for x in range(96, 96 + 288) for y in range(top, top + 29))
print(inked(96), inked(2304))
)",
                                            {shot});
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "True True\n");
}

}  // namespace
}  // namespace pagetest
