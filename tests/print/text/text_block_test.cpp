/*
 * Checks the layout of text in a rectangle under the DT_ flags, the width of tabbed text and plain
 * output at a point. Most tests measure words with the context's own font, work out where each
 * line should start, and compare that with the pieces read from the drawing journal, so no pixel
 * position is tied to one font. The journal must be emptied before each call that is judged by its
 * pieces. The rest cover returned heights and lengths, input that cannot be drawn, and two layouts
 * running at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/draw_text_flags.h"
#include "platform/gdi/text_faults.h"
#include "print/engine/text/text_block.h"
#include "tests/print/text/text_fixture.h"

namespace {

using texttest::Piece;
using texttest::TextContext;
namespace gdi = platform::gdi;

// Takes the rectangle by value, so changes made by the call do not reach the caller; a test that
// needs the computed rectangle has to call DrawTextBlock itself.
std::vector<Piece> Block(TextContext& context, const std::u16string& text, RECT rect, uint32_t format,
                         int32_t* height = nullptr, DRAWTEXTPARAMS* params = nullptr) {
    gdi::ClearJournal();
    int32_t h = print::DrawTextBlock(context.dc(), text.c_str(), int32_t(text.size()), &rect, format, params);
    if (height) *height = h;
    return context.Drawn();
}

TEST(DrawTextBlock, BreaksWordsAsTheFlagsSay) {
    TextContext context(20);
    const int lh = context.Metrics().tmHeight;
    const int abcd = context.Width(u"abcd"), space = context.Width(u" ");
    struct Case {
        const char* what;
        std::u16string text;
        int width;
        uint32_t format;
        std::vector<Piece> pieces;
    };
    const std::u16string longWord = u"abcdefghijklmnopqrstuvwxyz";
    // Six tenths of the word's width makes the cut fall once: the first line takes what fits and
    // the remaining four tenths or so fit on the second.
    const int half = context.Width(longWord) * 6 / 10;
    int fitLong = 0;
    SIZE ignored;
    // Asks GDI how many letters fit in that width; the word must be cut at exactly this count.
    GetTextExtentExPointW(context.dc(), longWord.c_str(), 26, half, &fitLong, nullptr, &ignored);
    const Case cases[] = {
        {"two words fit", u"ab cd", 400, DT_WORDBREAK, {{0, 0, u"ab cd"}}},
        {"one word per line", u"abcd abcd", abcd + space + 2, DT_WORDBREAK, {{0, 0, u"abcd "}, {0, lh, u"abcd"}}},
        {"centred drops the space", u"abcd abcd", abcd + space + 2, DT_WORDBREAK | DT_CENTER,
         {{(abcd + space + 2 - abcd) / 2, 0, u"abcd"}, {(abcd + space + 2 - abcd) / 2, lh, u"abcd"}}},
        {"right", u"abcd", 200, DT_RIGHT, {{200 - abcd, 0, u"abcd"}}},
        {"long word stays whole", longWord + u" x", 100, DT_WORDBREAK, {{0, 0, longWord}, {0, lh, u"x"}}},
        {"long word cut by the edit control", longWord, half, DT_WORDBREAK | DT_EDITCONTROL | DT_NOCLIP,
         {{0, 0, longWord.substr(0, size_t(fitLong))}, {0, lh, longWord.substr(size_t(fitLong))}}},
        {"ampersand is a character", u"a&b cd ef", context.Width(u"a&b cd") + 2, DT_WORDBREAK,
         {{0, 0, u"a&b cd"}, {0, lh, u"ef"}}},
        {"CR LF and LF CR end one line", u"a\r\nb\n\rc\r\rd", 400, 0,
         {{0, 0, u"a"}, {0, lh, u"b"}, {0, 2 * lh, u"c"}, {0, 4 * lh, u"d"}}},
        {"single line keeps line ends", u"a\nb", 400, DT_SINGLELINE, {{0, 0, u"a\nb"}}},
        {"tabs expand", u"a\tb", 400, DT_EXPANDTABS,
         {{0, 0, u"a"}, {(context.Width(u"a") / (8 * context.Metrics().tmAveCharWidth) + 1) * 8 *
                             context.Metrics().tmAveCharWidth,
                         0, u"b"}}},
    };
    for (const Case& c : cases) {
        RECT rect{0, 0, c.width, 10 * lh};
        EXPECT_EQ(Block(context, c.text, rect, c.format), c.pieces) << c.what;
    }
    // The line that passes the bottom is the last one drawn.
    EXPECT_EQ(Block(context, u"a\nb\nc\nd", RECT{0, 0, 400, 2 * lh}, 0),
              (std::vector<Piece>{{0, 0, u"a"}, {0, lh, u"b"}, {0, 2 * lh, u"c"}}));
    // Two line heights hold a and b. With the edit-control flag the line c, which starts exactly
    // at the bottom, is left out, while the plain call above still draws it.
    EXPECT_EQ(Block(context, u"a\nb\nc\nd", RECT{0, 0, 400, 2 * lh}, DT_EDITCONTROL),
              (std::vector<Piece>{{0, 0, u"a"}, {0, lh, u"b"}}));
}

TEST(DrawTextBlock, VerticalPlacementOfOneLine) {
    TextContext context(20);
    const int lh = context.Metrics().tmHeight;
    SIZE size{};
    GetTextExtentPoint32W(context.dc(), u"ab", 2, &size);
    RECT rect{10, 100, 300, 200};
    EXPECT_EQ(Block(context, u"ab", rect, DT_SINGLELINE | DT_VCENTER),
              (std::vector<Piece>{{10, 100 + 50 - size.cy / 2, u"ab"}}));
    int32_t height = 0;
    EXPECT_EQ(Block(context, u"ab", rect, DT_SINGLELINE | DT_BOTTOM, &height),
              (std::vector<Piece>{{10, 200 - size.cy, u"ab"}}));
    // The height runs from the top of the rectangle to the end of the line, so it includes the
    // empty space above a line placed at the bottom. It uses the font height and not the measured
    // extent.
    EXPECT_EQ(height, 200 - size.cy + lh - 100);
}

TEST(DrawTextBlock, CalculatesTheRectangleAndTheLengthDrawn) {
    TextContext context(20);
    const int lh = context.Metrics().tmHeight, ave = context.Metrics().tmAveCharWidth;
    RECT rect{5, 7, 5 + context.Width(u"abcd "), 1000};
    // The margins 1 and 2 count in average character widths. The 99 is there to show that the
    // drawn length is overwritten.
    DRAWTEXTPARAMS params{20, 0, 1, 2, 99};
    std::u16string text = u"abcd abcd abc";
    gdi::ClearJournal();
    // A length of -1 means the text ends at its terminating zero.
    int32_t height = print::DrawTextBlock(context.dc(), text.c_str(), -1, &rect, DT_WORDBREAK | DT_CALCRECT, &params);
    EXPECT_TRUE(context.Drawn().empty());
    EXPECT_EQ(height, 3 * lh);
    EXPECT_EQ(rect.bottom, 7 + 3 * lh);
    // The widest line is "abcd " with its trailing space, and 1 + 2 margin units are added to it.
    EXPECT_EQ(rect.right, 5 + context.Width(u"abcd ") + 3 * ave);
    EXPECT_EQ(params.uiLengthDrawn, text.size());
    // Clipped: the length drawn counts the lines drawn only.
    RECT small{0, 0, context.Width(u"abcd "), lh};
    // Cleared so that the 13 from the call before cannot pass for an answer.
    params.uiLengthDrawn = 0;
    print::DrawTextBlock(context.dc(), text.c_str(), -1, &small, DT_WORDBREAK, &params);
    // The rectangle is one line high. The second line starts at its bottom and is still drawn as
    // the last one, so two times "abcd " gives 10 of the 13 units.
    EXPECT_EQ(params.uiLengthDrawn, 10u);
}

TEST(DrawTextBlock, LongLinesAreDrawnWhole) {
    TextContext context(10, 200, 50);
    std::u16string text(3000, u'x');
    // The single line is far wider than the rectangle, yet it must arrive as one piece of 3000
    // units, neither cut nor split.
    std::vector<Piece> pieces = Block(context, text, RECT{0, 0, 100, 40}, DT_SINGLELINE);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].text.size(), 3000u);
}

TEST(DrawTextBlock, BadInputGetsAnAnswer) {
    TextContext context(12);
    RECT rect{0, 0, 100, 100};
    EXPECT_EQ(print::DrawTextBlock(context.dc(), nullptr, -1, &rect, 0, nullptr), 0);
    EXPECT_EQ(print::DrawTextBlock(context.dc(), u"", -1, &rect, 0, nullptr), 0);
    EXPECT_EQ(print::DrawTextBlock(context.dc(), u"abc", 0, &rect, 0, nullptr), 0);
    // Only -1 asks for the length to be counted; another negative length draws nothing.
    EXPECT_EQ(print::DrawTextBlock(context.dc(), u"abc", -2, &rect, 0, nullptr), 0);
    EXPECT_EQ(print::DrawTextBlock(context.dc(), u"abc", 3, nullptr, 0, nullptr), 0);
    EXPECT_EQ(print::DrawTextBlock(nullptr, u"abc", 3, &rect, 0, nullptr), 0);
    // Inverted or flat rectangles and a huge word: lines until the text ends.
    std::u16string word(100000, u'm');
    for (RECT r : {RECT{100, 100, 0, 0}, RECT{0, 50, 100, 50}, RECT{0, 0, 0, 100}}) {
        for (uint32_t format : {DT_WORDBREAK, DT_WORDBREAK | DT_EDITCONTROL | DT_NOCLIP, DT_WORDBREAK | DT_CALCRECT,
                                DT_EXPANDTABS | DT_NOCLIP | DT_WORDBREAK}) {
            // DT_CALCRECT writes to the rectangle, so each format starts from a fresh copy.
            RECT copy = r;
            int32_t height = print::DrawTextBlock(context.dc(), word.c_str(), -1, &copy, format, nullptr);
            EXPECT_GE(height, 0);
        }
    }
    // A tab length of 0 counts as one pixel.
    DRAWTEXTPARAMS params{20, 0, 0, 0, 0};
    RECT r{0, 0, 100, 100};
    EXPECT_GT(print::DrawTextBlock(context.dc(), u"\t\ta\tb", -1, &r, DT_EXPANDTABS | DT_TABSTOP | DT_WORDBREAK,
                                   &params),
              0);
    // A failing measure answers 0.
    gdi::FailTextExtentsOn(context.dc());
    EXPECT_EQ(print::DrawTextBlock(context.dc(), u"abc", -1, &r, 0, nullptr), 0);
    gdi::FailTextExtentsOn(nullptr);
}

// Lays out two different texts one after the other, then on two threads at once, and expects the
// same heights. A layout that kept its working state in shared variables could mix the two.
TEST(DrawTextBlock, LaysOutOnTwoThreadsAtOnce) {
    std::u16string texts[2] = {u"", u""};
    for (int i = 0; i < 200; ++i) {
        texts[0] += u"alpha beta\tgamma ";
        texts[1] += u"un deux trois quatre\r\n";
    }
    int32_t alone[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
        TextContext context(14);
        RECT rect{0, 0, 300, 100000};
        alone[t] = print::DrawTextBlock(context.dc(), texts[t].c_str(), -1, &rect,
                                        DT_WORDBREAK | DT_EXPANDTABS | DT_CALCRECT, nullptr);
    }
    int32_t together[2] = {0, 0};
    std::thread threads[2];
    // t is captured by value because the loop goes on changing it while the threads run. Each
    // thread has its own context and writes only its own element of together, which the main
    // thread reads after the join.
    for (int t = 0; t < 2; ++t)
        threads[t] = std::thread([&, t] {
            TextContext context(14);
            for (int round = 0; round < 20; ++round) {
                RECT rect{0, 0, 300, 100000};
                // Each round overwrites the answer, so the height compared in the end is that of
                // the last round.
                together[t] = print::DrawTextBlock(context.dc(), texts[t].c_str(), -1, &rect,
                                                   DT_WORDBREAK | DT_EXPANDTABS | DT_CALCRECT, nullptr);
            }
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(together[0], alone[0]);
    EXPECT_EQ(together[1], alone[1]);
    // The two heights have to differ, or an answer taken from the wrong thread would go unnoticed.
    EXPECT_NE(alone[0], alone[1]);
}

TEST(TabbedTextWidth, StopsAndSaturation) {
    TextContext context(20);
    const TEXTMETRICW metrics = context.Metrics();
    const int a = context.Width(u"a"), b = context.Width(u"b");
    const int tab = 8 * metrics.tmAveCharWidth;
    // The answer packs the width into the low 16 bits and the height into the high 16. With no
    // stops given, they lie eight average character widths apart.
    uint32_t answer = print::GetTabbedTextWidth(context.dc(), u"a\tb", 3, 0, nullptr);
    EXPECT_EQ(answer & 0xFFFF, uint32_t((a / tab + 1) * tab + b));
    EXPECT_EQ(answer >> 16, uint32_t(metrics.tmHeight));
    int32_t width = 50;
    answer = print::GetTabbedTextWidth(context.dc(), u"a\tb", 3, 1, &width);
    // A single stop is a spacing, so b starts at 50. The whole answer is compared without a mask:
    // in this form the high half is 0 and carries no height.
    EXPECT_EQ(answer, uint32_t(50 + b));
    // With several stops each is a position. The a already reaches past 3, so the first tab goes
    // to 70 and the second to 200, where c starts.
    const int32_t stops[] = {3, 70, 200};
    answer = print::GetTabbedTextWidth(context.dc(), u"a\tb\tc", 5, 3, stops);
    EXPECT_EQ(answer & 0xFFFF, uint32_t(200 + context.Width(u"c")));
    int32_t zero = 0;
    // A spacing of 0 moves each tab on by one pixel, so three tabs give 3.
    EXPECT_EQ(print::GetTabbedTextWidth(context.dc(), u"\t\t\t", 3, 1, &zero), 3u);
    EXPECT_EQ(print::GetTabbedTextWidth(context.dc(), u"abc", 0, 0, nullptr) & 0xFFFF, 0u);
    EXPECT_EQ(print::GetTabbedTextWidth(context.dc(), nullptr, 5, 0, nullptr) & 0xFFFF, 0u);
    std::u16string wide(10000, u'W');
    answer = print::GetTabbedTextWidth(context.dc(), wide.c_str(), int32_t(wide.size()), 0, nullptr);
    // The width stops at 65535 and does not wrap: letters 19 pixels wide would make 190000, whose
    // low 16 bits alone would read 58928. The height beside it must stay intact.
    EXPECT_EQ(answer & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(answer >> 16, uint32_t(metrics.tmHeight));
    EXPECT_EQ(print::GetTabbedTextWidth(nullptr, u"abc", 3, 0, nullptr), 0u);
}

TEST(TextOutAt, DrawsAtThePoint) {
    TextContext context(20);
    gdi::ClearJournal();
    EXPECT_TRUE(print::TextOutAt(context.dc(), 4, 9, u"abc", 3));
    EXPECT_EQ(context.Drawn(), (std::vector<Piece>{{4, 9, u"abc"}}));
}

}  // namespace
