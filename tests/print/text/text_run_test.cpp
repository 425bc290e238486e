/*
 * Lays text out with TextRun and checks the lines, the drawn pieces, the heights and the answers.
 * Most tests go through LayOut, which clears the GDI journal, processes one run and collects the
 * outcome in a Layout; the others build the run themselves because they need its rectangle, its
 * range rectangles or a second pass. Expected positions come from widths and heights measured on
 * the same context, so they hold for the Arial that the system supplies. The journal is shared by
 * the contexts, so it must be cleared before each drawing whose pieces are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/engine/text/text_run.h"
#include "tests/print/text/text_fixture.h"

namespace {

using print::TextRun;
using texttest::Piece;
using texttest::TextContext;
namespace gdi = platform::gdi;

// The outcome of one run, copied out before the run is destroyed. The pieces leave out draws at
// negative coordinates.
struct Layout {
    int32_t result;
    std::vector<std::u16string> lines;
    std::vector<Piece> pieces;
    int32_t drawnHeight;
};

// Counting draws off the page, where nothing shows.
std::vector<Piece> Shown(const TextContext& context) {
    // The filter looks only at the sign of the coordinates, so it suits rectangles that start at
    // or after 0. The test that lays out at top -100 reads Drawn() instead, as its real pieces
    // would be lost here.
    std::vector<Piece> shown;
    for (const Piece& piece : context.Drawn())
        if (piece.x >= 0 && piece.y >= 0) shown.push_back(piece);
    return shown;
}

// The rectangle is a copy and the run gets the copy's address, so nothing the run writes there
// reaches the caller. One context serves for both output and measuring, which puts counting draws
// and real draws in the same journal.
Layout LayOut(TextContext& context, const std::u16string& text, RECT rect, int32_t mode, int32_t wrap = 1,
           int32_t strict = 0, int32_t hAlign = 0, int32_t charMode = 0) {
    gdi::ClearJournal();
    TextRun run(text.c_str(), context.dc(), context.dc(), context.font, &rect, wrap, hAlign, 0, charMode, 0, nullptr,
                0, -1);
    run.SetStrict(strict);
    Layout layout;
    layout.result = run.Process(mode);
    layout.lines = run.Lines();
    layout.pieces = Shown(context);
    layout.drawnHeight = run.DrawnHeight();
    return layout;
}

using Lines = std::vector<std::u16string>;

TEST(TextRun, BreaksLinesAsItsEdgeCasesSay) {
    TextContext context(20);
    const int abcd = context.Width(u"abcd");
    const std::u16string longWord = u"abcdefghijklmnopqrstuvwxyz";
    // Six tenths of the word's width: too narrow for the whole word, but wide enough for what
    // remains after one cut, so the expected result is exactly two lines.
    const int wide = context.Width(longWord) * 6 / 10;
    const int cut = TextRun::CutPrefix(context.dc(), longWord.c_str(), 26, wide);
    struct Case {
        const char* what;
        std::u16string text;
        int width;
        Lines lines;
    };
    const Case cases[] = {
        {"two short words", u"ab cd", 400, {u"ab cd"}},
        {"one four-letter word per line", u"abcd abcd", abcd + 4, {u"abcd", u"abcd"}},
        {"a wide word is cut", longWord, wide, {longWord.substr(0, size_t(cut)), longWord.substr(size_t(cut))}},
        {"an empty paragraph", u"a\n\nb", 400, {u"a", u"", u"b"}},
        {"CR LF is one line end", u"a\r\nb", 400, {u"a", u"b"}},
        {"a line of spaces keeps them", u"a\n   \nb", 400, {u"a", u"   ", u"b"}},
        {"trailing spaces go", u"ab   ", 400, {u"ab"}},
    };
    for (const Case& c : cases) {
        Layout layout = LayOut(context, c.text, RECT{0, 0, c.width, 1000}, print::kTextRunDraw);
        EXPECT_EQ(layout.lines, c.lines) << c.what;
        // Process answers with the characters consumed, not those kept in the lines: "ab" with
        // three trailing spaces gives the line "ab" but the answer 5.
        EXPECT_EQ(layout.result, int32_t(c.text.size())) << c.what;
    }
    // These bounds show that the wide word was really split, with more than three letters before
    // the cut and at least one after it.
    EXPECT_GT(cut, 3);
    EXPECT_LT(cut, 26);
}

TEST(TextRun, DrawsPiecesAlignedInTheRectangle) {
    TextContext context(20);
    const int lh = context.Metrics().tmHeight;
    const int w = context.Width(u"ab cd");
    Layout layout = LayOut(context, u"ab cd", RECT{10, 20, 300, 200}, print::kTextRunDraw);
    EXPECT_EQ(layout.pieces, (std::vector<Piece>{{10, 20, u"ab cd"}}));
    EXPECT_EQ(layout.drawnHeight, lh);
    // With alignment 1 the piece ends at the right edge, so it starts at 300 - w.
    layout = LayOut(context, u"ab cd", RECT{10, 20, 300, 200}, print::kTextRunDraw, 1, 0, 1);
    EXPECT_EQ(layout.pieces, (std::vector<Piece>{{300 - w, 20, u"ab cd"}}));
    // Alignment 2 centres. The rectangle is 290 wide, and the halves are taken separately: with w
    // = 45 the offset is 145 - 22 = 123, whereas (290 - 45) / 2 would give 122.
    layout = LayOut(context, u"ab cd", RECT{10, 20, 300, 200}, print::kTextRunDraw, 1, 0, 2);
    EXPECT_EQ(layout.pieces, (std::vector<Piece>{{10 + 145 - w / 2, 20, u"ab cd"}}));
    // Character by character: spaces separate pieces.
    layout = LayOut(context, u"ab c", RECT{0, 0, 300, 200}, print::kTextRunDraw, 1, 0, 0, 1);
    // The last piece is placed by the width of "ab " measured as one string, while the space
    // itself is a piece of its own after a and b.
    const int a = context.Width(u"a"), ab = context.Width(u"ab "), b = context.Width(u"b");
    EXPECT_EQ(layout.pieces, (std::vector<Piece>{{0, 0, u"a"}, {a, 0, u"b"}, {a + b, 0, u" "}, {ab, 0, u"c"}}));
}

TEST(TextRun, BottomLinesFollowTheTwoThirdsRule) {
    TextContext context(20);
    const int lh = context.Metrics().tmHeight;
    const std::u16string text = u"un\ndeux";
    // The second line passes the bottom by one pixel.
    RECT rect{0, 0, 300, 2 * lh - 1};
    // The second line runs from lh to 2 * lh and the rectangle ends one pixel earlier. Without
    // strictness the line is still drawn; strictness drops it for that single pixel.
    Layout loose = LayOut(context, text, rect, print::kTextRunDraw, 1, 0);
    EXPECT_EQ(loose.pieces.size(), 2u);
    Layout strict = LayOut(context, text, rect, print::kTextRunDraw, 1, 1);
    EXPECT_EQ(strict.pieces.size(), 1u);
    // By more than two thirds of a line: not drawn.
    Layout past = LayOut(context, text, RECT{0, 0, 300, lh + lh / 3 - 1}, print::kTextRunDraw, 1, 0);
    // With lh = 24 the bottom is 24 + 8 - 1 = 31. The second line runs from 24 to 48, so 17 of its
    // pixels are hidden, more than the 16 that make two thirds.
    EXPECT_EQ(past.pieces.size(), 1u);
}

// Lines step by the line height of the run's own font, on every process,
// whatever font the context had before.
TEST(TextRun, LinesStepByTheRunsFontOnEachProcess) {
    TextContext context(20);
    HFONT large = CreateFontW(-40, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, u"Arial");
    // The large font is selected only to measure its height. The small one goes back before the
    // first run, so that run has to use the font it was given and not the one it finds in the
    // context.
    const HGDIOBJ previous = SelectObject(context.dc(), large);
    const int largeHeight = context.Metrics().tmHeight;
    SelectObject(context.dc(), previous);
    const int smallHeight = context.Metrics().tmHeight;
    // With equal heights a step taken from the wrong font would go unnoticed.
    ASSERT_NE(largeHeight, smallHeight);
    for (auto [font, height] : {std::pair{large, largeHeight}, std::pair{context.font, smallHeight}}) {
        RECT rect{0, 0, 300, 500};
        TextRun run(u"un\ndeux", context.dc(), context.dc(), font, &rect, 1, 0, 0, 0, 0, nullptr, 0, -1);
        // The second pass processes the same object again. A height that added up over the passes
        // would give 4 * height instead of 2 * height.
        for (int pass = 0; pass < 2; ++pass) {
            gdi::ClearJournal();
            run.Process(print::kTextRunDraw);
            EXPECT_EQ(Shown(context), (std::vector<Piece>{{0, 0, u"un"}, {0, height, u"deux"}})) << height;
            EXPECT_EQ(run.DrawnHeight(), 2 * height);
        }
    }
    DeleteObject(large);
}

TEST(TextRun, CountsAndExtents) {
    TextContext context(20);
    const int lh = context.Metrics().tmHeight;
    std::u16string text;
    // The 30 words make 120 characters, more than three lines of 200 pixels can hold, so the count
    // must stop between nothing and the whole text.
    for (int i = 0; i < 30; ++i) text += u"mot ";
    Layout counted = LayOut(context, text, RECT{0, 0, 200, 3 * lh}, print::kTextRunCount);
    EXPECT_GT(counted.result, 0);
    EXPECT_LT(counted.result, int32_t(text.size()));
    EXPECT_TRUE(counted.pieces.empty());
    // The extent of the whole text, and the rectangles of a range.
    RECT rect{5, 5, 205, 10};
    std::vector<RECT> rects;
    // Extent mode writes through the rectangle pointer: the bottom and right edges move to enclose
    // the text, even though the rectangle given is only 5 pixels high.
    TextRun run(u"abc def\nghi", context.dc(), nullptr, context.font, &rect, 1, 0, 0, 0, 0, &rects, 2, 9);
    EXPECT_EQ(run.Process(print::kTextRunExtent), 0);
    EXPECT_EQ(rect.bottom, 5 + 2 * lh);
    EXPECT_EQ(rect.right, 5 + context.Width(u"abc def"));
    ASSERT_EQ(rects.size(), 0u);  // the rectangle shows less than one line
    RECT tall{5, 5, 205, 500};
    // The range 2 to 9 includes both ends. It starts at "c" and, counting the line end as
    // character 7, finishes with the "h" of the second line. Each line touched gives one
    // rectangle: "c def" and then "gh".
    TextRun ranged(u"abc def\nghi", context.dc(), nullptr, context.font, &tall, 1, 0, 0, 0, 0, &rects, 2, 9);
    ranged.Process(print::kTextRunExtent);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].left, 5 + context.Width(u"ab"));
    EXPECT_EQ(rects[0].right, 5 + context.Width(u"abc def"));
    EXPECT_EQ(rects[0].top, 5);
    EXPECT_EQ(rects[1].left, 5);
    EXPECT_EQ(rects[1].right, 5 + context.Width(u"gh"));
    EXPECT_EQ(rects[1].bottom, 5 + 2 * lh);
}

// The fit count gives the prefixes that the searches of one character at a
// time find, upward and downward.
TEST(TextRun, CutPrefixMatchesBothSearches) {
    TextContext context(14);
    // Stops at the first prefix that is too wide, while the other search stops at the first one
    // that fits from the long end. They agree only if widths never shrink as letters are added.
    auto upward = [&](const std::u16string& word, int room) {
        int best = 0;
        for (int k = 1; k <= int(word.size()) && context.Width(word.substr(0, size_t(k))) <= room; ++k) best = k;
        return best;
    };
    auto downward = [&](const std::u16string& word, int room) {
        for (int k = int(word.size()); k >= 1; --k)
            if (context.Width(word.substr(0, size_t(k))) <= room) return k;
        return 0;
    };
    const std::u16string words[] = {u"a", u"illisible", u"WWWWWWWWWWWWWWW", u"mmmmiiiimmmmiiii",
                                    std::u16string(300, u'x') + u"WW", std::u16string(40, u'i')};
    // Room 0 admits no letter, so both searches and the fit count must answer 0 there.
    for (const std::u16string& word : words)
        for (int room : {0, 1, 7, 50, 120, 400, 3000}) {
            int fit = TextRun::CutPrefix(context.dc(), word.c_str(), int32_t(word.size()), room);
            EXPECT_EQ(fit, upward(word, room)) << room;
            EXPECT_EQ(fit, downward(word, room)) << room;
        }
}

// A one-line text that fits is drawn without the full layout: the same
// answer, lines, heights and pieces as the full layout gives, whatever the
// alignment, wrapping, strictness or room below.
TEST(TextRun, AFittingLineDrawsAsTheFullLayoutDoes) {
    // Separate contexts tell the two paths apart: the full layout makes counting draws on the
    // measuring context, while the short path leaves none there.
    TextContext output(20, 200, 120), measuring(20, 8, 8);
    const int lh = output.Metrics().tmHeight;
    struct Drawing {
        int32_t result;
        Lines lines;
        int32_t textHeight, drawnHeight;
        std::vector<Piece> pieces;
        uint64_t pixels;
        bool operator==(const Drawing&) const = default;
    };
    auto draw = [&](const std::u16string& text, RECT rect, int32_t h, int32_t v, int32_t wrap, int32_t strict,
                    bool full, bool* measuredOnly) {
        // Both the canvas and the journal are cleared, since pixels and pieces left by the
        // previous drawing would otherwise enter the comparison.
        output.dib.Clear(RGB(255, 255, 255));
        gdi::ClearJournal();
        // Drawing must leave the caller's rectangle as it was, on either path.
        const RECT given = rect;
        print::TextRun run(text.c_str(), output.dc(), measuring.dc(), output.font, &rect, wrap, h, v, 0, 0, nullptr,
                           0, -1);
        run.SetStrict(strict);
        run.SetFullLayout(full);
        // Members in a braced list are evaluated from left to right, so Process runs before the
        // lines, heights, pieces and pixels are read. The order of Drawing's members therefore
        // matters.
        Drawing d{run.Process(print::kTextRunDraw), run.Lines(), run.TextHeight(), run.DrawnHeight(),
                  output.Drawn(), output.dib.Checksum()};
        EXPECT_TRUE(rect.left == given.left && rect.top == given.top && rect.right == given.right &&
                    rect.bottom == given.bottom);
        *measuredOnly = measuring.Drawn().empty();
        return d;
    };
    const std::u16string texts[] = {u"Dupont", u"ab cd", u"ab   ", u"   ", u"a\tb", u"ab\ncd", u"ab\r\ncd"};
    int shortPaths = 0;
    for (size_t t = 0; t < std::size(texts); ++t) {
        const std::u16string& text = texts[t];
        // A tab or a line end rules out the short path, however wide the rectangle is.
        const bool oneLine = text.find_first_of(u"\t\r\n") == std::u16string::npos;
        const int w = output.Width(text);
        // Ample room, an exact fit and one pixel too little: the exact fit must still take the
        // short path, the last must not.
        for (int width : {w + 30, w, w - 1})
            for (int top : {20, -100})
                for (int height : {3 * lh, lh - 1, lh / 4})
                    for (int32_t h : {0, 1, 2})
                        for (int32_t v : {0, 2, 4})
                            for (int32_t wrap : {0, 1})
                                for (int32_t strict : {0, 1}) {
                                    const RECT rect{10, top, 10 + width, top + height};
                                    bool fullMeasuredOnly = false, shortMeasuredOnly = false;
                                    Drawing full = draw(text, rect, h, v, wrap, strict, true, &fullMeasuredOnly);
                                    Drawing fast = draw(text, rect, h, v, wrap, strict, false, &shortMeasuredOnly);
                                    const bool fits = oneLine && width >= w;
                                    EXPECT_EQ(fast, full) << "text " << t << " width "
                                                          << width << " top " << top << " height " << height << " h "
                                                          << h << " v " << v << " wrap " << wrap << " strict "
                                                          << strict;
                                    // The full layout's counting draw off the page shows which path ran.
                                    EXPECT_FALSE(fullMeasuredOnly);
                                    EXPECT_EQ(shortMeasuredOnly, fits);
                                    // Four of the texts are single lines, two of the widths fit,
                                    // and the inner loops give 216 combinations, so 4 * 2 * 216 =
                                    // 1728 cases expect the short path.
                                    shortPaths += fits;
                                }
    }
    EXPECT_GT(shortPaths, 0);
}

TEST(TextRun, BadInputGetsAnAnswer) {
    TextContext context(12);
    for (int32_t mode : {0, 1, 2, 3, -1}) {
        EXPECT_EQ(LayOut(context, u"", RECT{0, 0, 100, 100}, mode).result, 0);
        // An inverted rectangle, one without width and one without height. Only a non-negative
        // answer is required of them, in known and unknown modes alike.
        for (RECT rect : {RECT{100, 100, 0, 0}, RECT{0, 0, 0, 100}, RECT{0, 50, 100, 50}}) {
            Layout layout = LayOut(context, u"abc def\tghi\r\n\n  x", rect, mode);
            EXPECT_GE(layout.result, 0);
        }
    }
    // A word without any break forces a cut on each line, and all its letters must still be
    // consumed.
    std::u16string word(100000, u'm');
    Layout layout = LayOut(context, word, RECT{0, 0, 200, 100000}, print::kTextRunDraw);
    EXPECT_EQ(layout.result, 100000);
    EXPECT_GT(layout.lines.size(), 100u);
    // No letter fits into a width of 0, so a layout that advanced only by the fitting prefix would
    // never end. This call must return.
    layout = LayOut(context, word, RECT{0, 0, 0, 100}, print::kTextRunDraw, 1, 1);
    EXPECT_GE(layout.result, 0);
    // Null text and a null rectangle together answer 0.
    TextRun none(nullptr, context.dc(), nullptr, context.font, nullptr, 1, 0, 0, 0, 0, nullptr, 0, -1);
    EXPECT_EQ(none.Process(0), 0);
}

}  // namespace
