/*
 * Checks text turned by an angle given in tenths of a degree: the size of the box around it, where
 * each line starts inside a rectangle, and the pixels that result. The first two tests compute the
 * expected numbers from the unturned line height and text widths and read the starts from the
 * drawing journal. The last one draws on a bitmap and looks for ink in the bands where the lines
 * should be.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "print/engine/text/rotated_text.h"
#include "tests/print/text/text_fixture.h"

namespace {

using texttest::Piece;
using texttest::TextContext;
namespace gdi = platform::gdi;

// The height of an L serves as the line height in every expectation here.
int LHeight(const TextContext& context) {
    SIZE size{};
    GetTextExtentPoint32W(context.dc(), u"L", 1, &size);
    return size.cy;
}

TEST(RotatedText, ExtentOfTheTurnedBox) {
    TextContext context(20);
    const int h = LHeight(context), wide = context.Width(u"longer line"), narrow = context.Width(u"ab");
    const std::u16string text = u"ab\r\nlonger line";
    struct Case {
        int32_t angle;
        double c, s;
    };
    // c and s are the sizes of cosine and sine without their sign, so 1800 has 1 and not -1.
    for (Case k : {Case{0, 1, 0}, Case{900, 0, 1}, Case{450, std::cos(M_PI / 4), std::sin(M_PI / 4)},
                   Case{1800, 1, 0}, Case{3000, 0.5, std::sqrt(3.0) / 2}}) {
        SIZE size = print::GetRotatedTextExtent(k.angle, text.c_str(), int32_t(text.size()), context.dc(), 0);
        // A box of width W and height 2h, turned, spans W*c + 2h*s across and W*s + 2h*c down. At
        // 900 that is 2h by W. One pixel of tolerance covers the rounding to whole numbers.
        EXPECT_NEAR(size.cx, wide * k.c + 2 * h * k.s, 1.0) << k.angle;
        EXPECT_NEAR(size.cy, wide * k.s + 2 * h * k.c, 1.0) << k.angle;
    }
    // A text without CR LF is one line; a lone LF does not split.
    SIZE one = print::GetRotatedTextExtent(0, u"ab\ncd", 5, context.dc(), 1);
    EXPECT_EQ(one.cy, h);
    EXPECT_EQ(print::GetRotatedTextExtent(0, u"ab", 2, context.dc(), 0).cx, narrow);
    SIZE empty = print::GetRotatedTextExtent(0, nullptr, 0, context.dc(), 0);
    EXPECT_EQ(empty.cx, 0);
    int32_t a = 0, b = 0;
    // At a quarter turn the whole step between lines goes into the second output and the first
    // stays 0.
    print::GetRotatedLineStep(900, context.dc(), &a, &b);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, h);
}

TEST(RotatedText, LinesSitInTheAlignedBox) {
    TextContext context(20);
    const int h = LHeight(context), w = context.Width(u"ab");
    const RECT rect{100, 100, 400, 400};
    gdi::ClearJournal();
    print::DrawRotatedText(0, 0, 0, u"ab", 2, &rect, context.dc(), 1);
    EXPECT_EQ(context.Drawn(), (std::vector<Piece>{{100, 100 + h - h, u"ab"}}));
    // Centred box, integer halves.
    gdi::ClearJournal();
    print::DrawRotatedText(1, 4, 0, u"ab", 2, &rect, context.dc(), 1);
    EXPECT_EQ(context.Drawn(), (std::vector<Piece>{{100 + (300 - w) / 2, 100 + (300 - h) / 2, u"ab"}}));
    // A quarter turn, two lines, bottom right.
    gdi::ClearJournal();
    const std::u16string text = u"premier\r\nsecond";
    print::DrawRotatedText(2, 8, 900, text.c_str(), int32_t(text.size()), &rect, context.dc(), 0);
    const int right = 400, bottom = 400;
    // At 900 the text runs upwards from the bottom edge and the lines follow each other from left
    // to right, so the first line starts two line heights left of the right edge.
    EXPECT_EQ(context.Drawn(), (std::vector<Piece>{{right - 2 * h, bottom, u"premier"}, {right - h, bottom, u"second"}}));
    // The other quadrants.
    struct Case {
        int32_t angle;
        std::vector<Piece> pieces;
    };
    SIZE box = print::GetRotatedTextExtent(1800, text.c_str(), int32_t(text.size()), context.dc(), 0);
    gdi::ClearJournal();
    print::DrawRotatedText(0, 0, 1800, text.c_str(), int32_t(text.size()), &rect, context.dc(), 0);
    // Upside down, the text runs leftwards from the far side of the box and the first line is the
    // lower one.
    EXPECT_EQ(context.Drawn(),
              (std::vector<Piece>{{100 + box.cx, 100 + 2 * h, u"premier"}, {100 + box.cx, 100 + h, u"second"}}));
    gdi::ClearJournal();
    print::DrawRotatedText(0, 0, 2700, text.c_str(), int32_t(text.size()), &rect, context.dc(), 0);
    // At 2700 the text runs downwards from the top, with the first line on the right.
    EXPECT_EQ(context.Drawn(), (std::vector<Piece>{{100 + 2 * h, 100, u"premier"}, {100 + h, 100, u"second"}}));
    // A null rectangle only has to be survived; the call has no result to check.
    print::DrawRotatedText(0, 0, 0, u"x", 1, nullptr, context.dc(), 0);
}

// Each line's ink lies in its own band of the turned box.
TEST(RotatedText, InkOfEachTurnedLine) {
    gdi_test::DibCanvas dib(300, -300, 32);
    dib.Clear(RGB(255, 255, 255));
    // The third argument is the escapement, so the font itself carries the quarter turn.
    HFONT font = CreateFontW(-20, 0, 900, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, u"Arial");
    HGDIOBJ previous = SelectObject(dib.dc, font);
    SIZE size{};
    // The extent function measures as if the text were horizontal, so h is the unturned line
    // height even with this font.
    GetTextExtentPoint32W(dib.dc, u"L", 1, &size);
    const int h = size.cy;
    const RECT rect{0, 0, 300, 300};
    print::DrawRotatedText(2, 8, 900, u"MMMM\r\nWWWW", 10, &rect, dib.dc, 0);
    // Looks down all rows of the columns from left up to, but not including, right.
    auto inkIn = [&](int left, int right) {
        for (int y = 0; y < 300; ++y)
            for (int x = left; x < right; ++x)
                if (GetPixel(dib.dc, x, y) != RGB(255, 255, 255)) return true;
        return false;
    };
    EXPECT_TRUE(inkIn(300 - 2 * h, 300 - h));  // line 1
    EXPECT_TRUE(inkIn(300 - h, 300));          // line 2
    EXPECT_FALSE(inkIn(0, 300 - 2 * h));
    // Turned text rises from its start point.
    RECT ink = dib.InkBounds(RGB(255, 255, 255));
    EXPECT_LE(ink.bottom, 300);
    // The ink must reach more than 40 pixels above the bottom edge, which a line lying flat at
    // this size would not do.
    EXPECT_LT(ink.top, 300 - 40);
    // The old font goes back first because a font must not be deleted while it is selected into a
    // device context.
    SelectObject(dib.dc, previous);
    DeleteObject(font);
}

}  // namespace
