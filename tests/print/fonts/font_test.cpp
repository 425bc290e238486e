/*
 * Checks how a font description, made of a size, style flags, a face or family and a charset,
 * becomes a GDI font. Most tests build a description, pass it to MakeLogicalFont or MakeFont, and
 * read the LOGFONTW fields back from the result; one also measures drawn text. Handles from
 * MakeFont are deleted by the test that asked for them, while a FontObject keeps its own handle
 * and follows its canvas. The width tests steer the result through the shared printtest settings,
 * so averageCharWidth must be set before MakeFont is called.
 */
#include <gtest/gtest.h>

#include <string>

#include "abi/vm_window_object.h"
#include "print/engine/canvas/memory_bitmap_canvas.h"
#include "print/engine/canvas/printer_canvas.h"
#include "print/engine/fonts/font_object.h"
#include "tests/platform/gdi/gdi_fixture.h"
#include "tests/print/canvas/canvas_fixture.h"
#include "tests/print/print_job_fixture.h"

namespace {

using print::FontDescription;
using print::FontObject;

// Reads the fields back from GDI, so the checks see what the handle was really created with. A
// null or foreign handle fails the size check, but the test goes on with whatever is in the zeroed
// structure.
LOGFONTW LogicalOf(HFONT font) {
    LOGFONTW logical{};
    EXPECT_EQ(GetObjectW(font, sizeof(logical), &logical), int(sizeof(logical)));
    return logical;
}

// Stands in for the job's window object and answers each charset query with a fixed number. Its
// count never deletes it, so it can live on the stack.
class CharsetWindow : public cabi::VMWindowObject {
public:
    explicit CharsetWindow(uint32_t answer) : answer(answer) {}
    void AddReference() override { ++references; }
    void Release() override { --references; }
    uint32_t QueryCharset(uint32_t group, uint32_t item) override {
        // Only group 4, item 0 counts as the charset question; a later query for anything else
        // would set this back to false.
        asked = group == 4 && item == 0;
        return answer;
    }
    uint32_t IsWindowVariant() override { return 0; }
    uint32_t QueryText(uint32_t, uint32_t, char16_t*, uint32_t) override { return 0; }
    void* GetWindowHandle() override { return nullptr; }
    cabi::WindowExecution* GetExecution() override { return nullptr; }
    cabi::VMPersistenceStore* GetPersistence(const char16_t*) override { return nullptr; }

    uint32_t answer;
    int references = 1;
    bool asked = false;
};

// Owns the recording destination and ends it through Destroy instead of delete. A copy would
// destroy the same object twice, so it is used only as a local.
struct Destination {
    Destination() : object(new printtest::RecordingDestination(1, u"DEF_PRN_VX7")) {}
    ~Destination() { object->Destroy(); }
    printtest::RecordingDestination* object;
};

TEST(FontDescription, ConstructorsAndMatching) {
    FontDescription empty;
    EXPECT_EQ(empty.valid, 0);
    EXPECT_EQ(empty.optionBits, 0x8000u);
    EXPECT_EQ(empty.RefCount(), 0);
    struct Family {
        uint32_t given, kept;
    };
    // Families 16, 32 and 48 are kept; 5 and 64 fall back to 0.
    for (Family f : {Family{16, 16}, Family{32, 32}, Family{48, 48}, Family{5, 0}, Family{64, 0}}) {
        FontDescription font(3, 12, 0, f.given, 0, 0);
        EXPECT_EQ(font.family, f.kept);
        EXPECT_EQ(font.charSet, 1u);
        EXPECT_TRUE(font.faceName.IsEmpty());
    }
    FontDescription named(4, 10, print::kFontBold, u"Arial", 0xFF, 90, 0);
    EXPECT_EQ(named.valid, 1);
    // Bold stays in the flags here; weight 700 appears only once MakeLogicalFont builds the
    // logical font.
    EXPECT_EQ(named.weight, 400);
    EXPECT_EQ(named.family, 0u);
    EXPECT_EQ(named.optionBits, 0x8000u);
    EXPECT_EQ(named.fontObjectFlag, 0);
    // The face compares without regard to case. Each of the calls below changes one other thing,
    // the size, the flags, the last argument or the face name, and that alone must prevent the
    // match.
    EXPECT_EQ(named.Matches(u"ARIAL", 10, print::kFontBold, 0, 0xFF, 90, 0), 1);
    EXPECT_EQ(named.Matches(u"arial", 11, print::kFontBold, 0, 0xFF, 90, 0), 0);
    EXPECT_EQ(named.Matches(u"Arial", 10, 0, 0, 0xFF, 90, 0), 0);
    EXPECT_EQ(named.Matches(u"Arial", 10, print::kFontBold, 0, 0xFF, 90, 1), 0);
    EXPECT_EQ(named.Matches(u"Times", 10, print::kFontBold, 0, 0xFF, 90, 0), 0);
    FontDescription copy;
    copy.CopyFrom(named);
    EXPECT_EQ(copy.valid, 1);
    EXPECT_EQ(copy.Matches(u"Arial", 10, print::kFontBold, 0, 0xFF, 90, 0), 1);
    EXPECT_EQ(copy.number, 4);
    // A plain description has no handle to give, unlike a FontObject, even after copying a valid
    // one.
    EXPECT_EQ(copy.GetFontHandle(nullptr), nullptr);
    EXPECT_EQ(copy.Query(), 0u);
    // The count starts at 0, so two AddRef calls make 2 and Release returns what is left: 1, then
    // 0. The object is not touched after that.
    auto* counted = new FontDescription(1, 10, 0, 16u, 0, 0);
    counted->AddRef();
    counted->AddRef();
    EXPECT_EQ(counted->Release(), 1);
    EXPECT_EQ(counted->Release(), 0);
}

TEST(FontDescription, LogicalFont) {
    const std::u16string face40(40, u'F');
    FontDescription font(1, 10, print::kFontBold | print::kFontItalic | print::kFontUnderline | print::kFontStrikeOut,
                         face40.c_str(), 0, 45, 0);
    LOGFONTW logical = print::MakeLogicalFont(font, -20, 0, 0);
    EXPECT_EQ(logical.lfHeight, -20);
    // GDI takes angles in tenths of a degree, so 45 becomes 450.
    EXPECT_EQ(logical.lfEscapement, 450);
    EXPECT_EQ(logical.lfOrientation, 0);
    EXPECT_EQ(logical.lfWeight, 700);
    EXPECT_EQ(logical.lfItalic, 1);
    EXPECT_EQ(logical.lfUnderline, 1);
    EXPECT_EQ(logical.lfStrikeOut, 1);
    // lfFaceName holds 32 characters including the terminator, so 31 of the 40 remain.
    EXPECT_EQ(std::u16string(logical.lfFaceName), std::u16string(31, u'F'));
    FontDescription plain(1, 10, 0, 48u, 0, 0);
    logical = print::MakeLogicalFont(plain, -20, 5, 0);
    EXPECT_EQ(logical.lfWeight, 400);
    EXPECT_EQ(logical.lfItalic, 0);
    EXPECT_EQ(logical.lfWidth, 5);
    EXPECT_EQ(logical.lfPitchAndFamily, 48);
}

TEST(FontDescription, WidthScalingFromTheDestination) {
    printtest::Use();
    Destination destination;
    struct Case {
        uint32_t flags;
        int32_t average;
        int32_t width;
    };
    // The flags work together: from an average of 10, 0x100 alone gives 6, with 0x200 it gives 7,
    // and all three give 10. A scaled width stays at least 1, even from an average of 0, because
    // GDI reads lfWidth 0 as a request for its default width. Without a flag the width is left at
    // 0 for just that reason.
    const Case cases[] = {{0x100 | 0x200, 10, 7}, {0x100, 10, 6},  {0x400, 10, 14}, {0x100 | 0x200 | 0x400, 10, 10},
                          {0x100, 1, 1},          {0x100, 0, 1},   {0x200, 1, 1},   {0, 10, 0}};
    for (const Case& c : cases) {
        printtest::Settings().averageCharWidth = c.average;
        FontDescription font(1, 10, c.flags, u"Arial", 0, 0, 2);
        HFONT handle = print::MakeFont(destination.object, font, -20, 0, nullptr);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(LogicalOf(handle).lfWidth, c.width) << c.flags << " " << c.average;
        DeleteObject(handle);
    }
    // A width asked for is kept.
    printtest::Settings().averageCharWidth = 10;
    FontDescription font(1, 10, 0x100, u"Arial", 0, 0, 2);
    HFONT handle = print::MakeFont(destination.object, font, -20, 3, nullptr);
    EXPECT_EQ(LogicalOf(handle).lfWidth, 3);
    DeleteObject(handle);
    printtest::Use();
}

TEST(FontDescription, CondensedRunsDrawAtSixtyPercent) {
    printtest::Use();
    Destination destination;
    gdi_test::DibCanvas dib(1200, 90, 32);
    FontDescription plainFont(1, 10, 0, u"Arial", 0, 0, 2);
    HFONT plain = print::MakeFont(destination.object, plainFont, -60, 0, nullptr);
    HGDIOBJ previous = SelectObject(dib.dc, plain);
    TEXTMETRICW metrics;
    GetTextMetricsW(dib.dc, &metrics);
    // The real average width of the selected font is fed back, so the condensed font is scaled
    // from what GDI actually draws.
    printtest::Settings().averageCharWidth = metrics.tmAveCharWidth;
    FontDescription condensedFont(1, 10, print::kFontWidth60, u"Arial", 0, 0, 2);
    HFONT condensed = print::MakeFont(destination.object, condensedFont, -60, 0, nullptr);
    const double asked = double(LogicalOf(condensed).lfWidth) / metrics.tmAveCharWidth;
    // lfWidth is a whole number, so the share is only near 0.6: an average of 27 would give 16, or
    // 0.593.
    EXPECT_NEAR(asked, 0.6, 0.05);
    auto inkWidth = [&](HFONT font) {
        dib.Clear(RGB(255, 255, 255));
        SelectObject(dib.dc, font);
        TextOutW(dib.dc, 0, 0, u"MMMMMWWWWW", 10);
        RECT ink = dib.InkBounds(RGB(255, 255, 255));
        return double(ink.right - ink.left);
    };
    // Compared with the share actually asked for, not with 0.6, so the rounding of lfWidth does
    // not count twice. Each call clears the bitmap and selects its own font, so the order in which
    // the two operands are evaluated does not matter.
    double ratio = inkWidth(condensed) / inkWidth(plain);
    EXPECT_NEAR(ratio, asked, 0.02);
    // The last measured font is still selected, and a font must leave the device context before it
    // is deleted.
    SelectObject(dib.dc, previous);
    DeleteObject(plain);
    DeleteObject(condensed);
    printtest::Use();
}

class FontCharsets : public printtest::PrintJobTest {};

TEST_F(FontCharsets, ZeroAndOneAskTheJobsWindowObject) {
    struct Case {
        uint32_t own;
        bool window;
        uint32_t answer;
        uint32_t used;
    };
    // A window's answer replaces the font's own charset only when that is 0 or 1 and the answer is
    // above 1: 1 with answer 2 gives 2, while 0 with answer 1 stays 0. Charset 5 is used without
    // asking.
    const Case cases[] = {{0, true, 0, 0}, {0, true, 1, 0}, {1, true, 2, 2},    {0, true, 238, 238},
                          {1, false, 0, 1}, {5, true, 2, 5}, {0, false, 0, 0}};
    for (const Case& c : cases) {
        CharsetWindow window(c.answer);
        if (c.window) job->SetCallerObject(&window);
        FontDescription font(1, 10, 0, u"Arial", 0, 0, c.own);
        HFONT handle = print::MakeFont(nullptr, font, -20, 0, c.window ? job : nullptr);
        EXPECT_EQ(LogicalOf(handle).lfCharSet, c.used) << c.own << " " << c.answer;
        EXPECT_EQ(window.asked, c.window && c.own <= 1);
        DeleteObject(handle);
        // The job must let go of the window before the loop body ends and destroys it.
        if (c.window) job->SetCallerObject(nullptr);
        // The job takes over the reference the window starts with and gives it up when cleared, so
        // 1 drops to 0.
        EXPECT_EQ(window.references, c.window ? 0 : 1);
    }
}

TEST(FontObject, HandleFollowsTheCanvasScaleAndValue) {
    // Both canvases are declared before the fonts that point to them, so they outlive them.
    print::MemoryBitmapCanvas screen;
    print::PrinterCanvas printer(canvastest::MakePrinter(300, 100, 100), nullptr);
    FontObject font(1, &screen, 0, 10, 0, 0, 0);
    EXPECT_EQ(font.fontObjectFlag, 1);
    HFONT first = font.GetFontHandle(nullptr);
    // With canvas and value unchanged, the same handle comes back instead of a new font.
    EXPECT_EQ(font.GetFontHandle(nullptr), first);
    // 10 points at 96 dots per inch are 10 * 96 / 72 = 13.33, rounded to 13; at the printer's 300
    // they are 41.67, rounded to 42. The minus sign makes GDI take it as character height rather
    // than cell height.
    EXPECT_EQ(LogicalOf(first).lfHeight, -13);
    // Going back and forth twice shows that a handle made for one canvas is not returned for the
    // other.
    for (int round = 0; round < 2; ++round) {
        font.SetCanvas(&printer);
        EXPECT_EQ(LogicalOf(font.GetFontHandle(nullptr)).lfHeight, -42);
        font.SetCanvas(&screen);
        EXPECT_EQ(LogicalOf(font.GetFontHandle(nullptr)).lfHeight, -13);
    }
    font.SetValue(4);
    EXPECT_EQ(LogicalOf(font.GetFontHandle(nullptr)).lfWidth, 4);
    // Size 0 is 10 points.
    FontObject unsized(2, u"Arial", 0, 0, 0, 0, 0);
    unsized.SetCanvas(&printer);
    EXPECT_EQ(LogicalOf(unsized.GetFontHandle(nullptr)).lfHeight, -42);
    // The checked call depends on the option bit: it returns 0 although the handle was just
    // obtained, and 1 once the bit is set.
    EXPECT_EQ(unsized.GetFontHandleChecked(nullptr), 0);
    unsized.optionBits |= print::kFontOptionChecked;
    EXPECT_EQ(unsized.GetFontHandleChecked(nullptr), 1);
    unsized.ReleaseFontHandle();
    FontObject large(3, 32u, 1638, 0, 0, 0);
    large.SetCanvas(&printer);
    // A very large size still converts exactly: 1638 * 300 / 72 = 6825.
    EXPECT_EQ(LogicalOf(large.GetFontHandle(nullptr)).lfHeight, -6825);
}

}  // namespace
