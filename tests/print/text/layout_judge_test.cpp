// A seeded corpus laid out by the text block and the text run, and by a
// model of the same rules written in Python over the advances PIL measures
// from the same font file: answers, rectangles and drawn pieces agree.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/draw_text_flags.h"
#include "print/engine/text/text_block.h"
#include "print/engine/text/text_run.h"
#include "tests/print/text/text_fixture.h"
#include "tests/support/python_judge.h"

namespace {

using texttest::Piece;
using texttest::TextContext;
namespace gdi = platform::gdi;

// Writes each UTF-16 unit in hex, joined by dots, so that blanks, tabs and line ends survive in a
// line-based format split at spaces: "a b" becomes 61.20.62. An empty text becomes a dash, which
// no hex number can be, and so still fills its column.
std::string Encode(const std::u16string& text) {
    if (text.empty()) return "-";
    std::string out;
    char unit[8];
    for (char16_t c : text) {
        std::snprintf(unit, sizeof unit, "%x", unsigned(c));
        if (!out.empty()) out += '.';
        out += unit;
    }
    return out;
}

// Produces the random cases. All helpers draw from the one generator, so adding, removing or
// reordering a draw changes every case after it. The standard does not fix how
// uniform_int_distribution maps its numbers, so another library may give another corpus; the
// comparison still holds, since the model reads the cases generated in the same run.
class Corpus {
public:
    explicit Corpus(uint32_t seed) : random_(seed) {}
    // Both ends are included and low must not exceed high, a rule callers have to keep for empty
    // texts.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }

    std::u16string Word() {
        static const char16_t kLetters[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789&\u00E9\u00E8";
        // About 70 percent of words have 1 to 8 letters, 24 percent (80 of the remaining 30) have
        // 9 to 40, and 6 percent up to 400, long enough to overflow any rectangle width drawn
        // below.
        int length = Chance(70) ? Pick(1, 8) : Chance(80) ? Pick(9, 40) : Pick(41, 400);
        std::u16string word;
        // The array size counts the terminating zero, so the last letter sits at size minus 2.
        for (int i = 0; i < length; ++i) word += kLetters[Pick(0, int(std::size(kLetters)) - 2)];
        return word;
    }
    std::u16string Separator() {
        // The single space is listed three times to make it the likeliest separator, 3 in 13.
        static const char16_t* kSeparators[] = {u" ", u" ", u" ", u"  ", u"     ", u"\t", u"\r\n",
                                                u"\n\r", u"\n", u"\n\n", u"\r\n\r\n", u" & ", u"\t\t"};
        return kSeparators[Pick(0, int(std::size(kSeparators)) - 1)];
    }
    std::u16string Text() {
        std::u16string text;
        int words = Pick(0, 40);
        for (int i = 0; i < words; ++i) {
            if (i) text += Separator();
            text += Word();
        }
        // A trailing separator also lands on texts of no words, so a text may be nothing but a
        // line end or a tab.
        if (Chance(10)) text += Separator();
        return text;
    }
    RECT Rect() {
        int left = Pick(0, 40), top = Pick(0, 40);
        // One rectangle in twenty is inverted, with right and bottom 50 below left and top. The
        // others may have a width or height of 0.
        if (Chance(5)) return RECT{left + 50, top + 50, left, top};
        return RECT{left, top, left + Pick(0, 420), top + Pick(0, 420)};
    }

private:
    std::mt19937 random_;
};

// Flags are drawn independently of each other, so combinations that contradict, such as DT_VCENTER
// with DT_BOTTOM, are part of the corpus.
const uint32_t kFlags[] = {DT_CENTER,   DT_RIGHT,  DT_VCENTER,         DT_BOTTOM,   DT_WORDBREAK,
                           DT_SINGLELINE, DT_EXPANDTABS, DT_TABSTOP,   DT_NOCLIP,   DT_EXTERNALLEADING,
                           DT_CALCRECT, DT_NOPREFIX, DT_EDITCONTROL};

void AddPieces(std::ostringstream& out, const TextContext& context) {
    for (const Piece& piece : context.Drawn())
        out << "P " << piece.x << ' ' << piece.y << ' ' << Encode(piece.text) << '\n';
}

void BlockCase(Corpus& corpus, std::ostringstream& input, std::ostringstream& out) {
    int px = corpus.Chance(50) ? 14 : 20;
    std::u16string text = corpus.Text();
    RECT rect = corpus.Rect();
    uint32_t format = 0;
    for (uint32_t flag : kFlags)
        if (corpus.Chance(flag == DT_WORDBREAK || flag == DT_EXPANDTABS ? 60 : 20)) format |= flag;
    bool withParams = corpus.Chance(50);
    // The first member is the structure's size in bytes, five fields of four bytes each.
    DRAWTEXTPARAMS params{20, corpus.Pick(0, 10), corpus.Pick(0, 3), corpus.Pick(0, 3), 0};
    // The case is written before the call because DrawTextBlock may change the rectangle. A tab
    // length of -1 tells the model that no parameters were passed; the margins are written all the
    // same to keep the columns fixed.
    input << "B " << px << ' ' << rect.left << ' ' << rect.top << ' ' << rect.right << ' ' << rect.bottom << ' '
          << format << ' ' << (withParams ? params.iTabLength : -1) << ' ' << params.iLeftMargin << ' '
          << params.iRightMargin << ' ' << Encode(text) << '\n';
    TextContext context(px);
    // The journal is emptied so that the pieces read back belong to this case alone.
    gdi::ClearJournal();
    int32_t height = print::DrawTextBlock(context.dc(), text.c_str(), int32_t(text.size()), &rect, format,
                                          withParams ? &params : nullptr);
    // Without the cast, the unsigned length would turn the -1 for "no parameters" into 4294967295.
    out << "B " << height << ' ' << rect.left << ' ' << rect.top << ' ' << rect.right << ' ' << rect.bottom << ' '
        << (withParams ? int64_t(params.uiLengthDrawn) : -1) << '\n';
    AddPieces(out, context);
}

void RunCase(Corpus& corpus, std::ostringstream& input, std::ostringstream& out) {
    int px = corpus.Chance(50) ? 14 : 20;
    std::u16string text = corpus.Text();
    RECT rect = corpus.Rect();
    int mode = corpus.Pick(0, 2), wrap = corpus.Chance(80), hAlign = corpus.Pick(0, 2);
    int vAlign = std::vector<int>{0, 2, 4}[size_t(corpus.Pick(0, 2))];
    int charMode = corpus.Chance(30), keepSpaces = corpus.Chance(50), strict = corpus.Chance(30);
    int length = int(text.size());
    // An empty text gets start 0 and end -1 without a draw, because Pick(0, -1) would break its
    // range rule. Otherwise start and end are both valid indexes and end is never before start.
    int start = length ? corpus.Pick(0, length - 1) : 0;
    int end = corpus.Chance(30) || !length ? -1 : corpus.Pick(start, length - 1);
    int withRects = corpus.Chance(70);
    input << "R " << px << ' ' << rect.left << ' ' << rect.top << ' ' << rect.right << ' ' << rect.bottom << ' '
          << mode << ' ' << wrap << ' ' << hAlign << ' ' << vAlign << ' ' << charMode << ' ' << keepSpaces << ' '
          << strict << ' ' << start << ' ' << end << ' ' << withRects << ' ' << Encode(text) << '\n';
    // The run gets one context to draw on and another to measure with; only the pieces on the
    // first are reported.
    TextContext output(px);
    TextContext measuring(px);
    std::vector<RECT> rects;
    print::TextRun run(text.c_str(), output.dc(), measuring.dc(), output.font, &rect, wrap, hAlign, vAlign, charMode,
                       keepSpaces, withRects ? &rects : nullptr, start, end);
    run.SetStrict(strict);
    gdi::ClearJournal();
    int32_t result = run.Process(mode);
    out << "R " << result << ' ' << rect.left << ' ' << rect.top << ' ' << rect.right << ' ' << rect.bottom << '\n';
    // When no rectangle list was passed, rects stays empty and no Q line is written.
    for (const RECT& r : rects) out << "Q " << r.left << ' ' << r.top << ' ' << r.right << ' ' << r.bottom << '\n';
    AddPieces(out, output);
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(LayoutJudge, CorpusAgreesWithTheModel) {
    Corpus corpus(20261231);
    std::ostringstream input, ours;
    for (int i = 0; i < 400; ++i) {
        if (i % 2) RunCase(corpus, input, ours);
        else BlockCase(corpus, input, ours);
    }
    // The model must read the B and R lines with exactly the columns written above, so a change to
    // either format has to be made on both sides.
    judge::Run run = judge::RunPythonFile("tests/print/text/layout_model.py", {}, input.str());
    ASSERT_EQ(run.status, 0) << run.out;
    std::vector<std::string> expected = LinesOf(run.out), got = LinesOf(ours.str());
    std::vector<std::string> cases = LinesOf(input.str());
    // Report the first case that differs, with its input.
    size_t e = 0, g = 0, index = 0;
    // Walks both outputs case by case. A group opens with a B or R line and runs to the next one,
    // taking in the Q and P lines between; the inner search starts one line on so that it does not
    // stop at its own header.
    while (e < expected.size() && g < got.size()) {
        size_t e1 = e + 1, g1 = g + 1;
        while (e1 < expected.size() && expected[e1][0] != 'B' && expected[e1][0] != 'R') ++e1;
        while (g1 < got.size() && got[g1][0] != 'B' && got[g1][0] != 'R') ++g1;
        std::vector<std::string> a(expected.begin() + long(e), expected.begin() + long(e1));
        std::vector<std::string> b(got.begin() + long(g), got.begin() + long(g1));
        // Stops at the first difference, since index names the input line of this group.
        ASSERT_EQ(b, a) << "case " << index << ": " << cases[index];
        e = e1;
        g = g1;
        ++index;
    }
    // The loop ends as soon as one side runs out, so these checks catch a side that has cases left
    // over.
    EXPECT_EQ(index, cases.size());
    EXPECT_EQ(e, expected.size());
    EXPECT_EQ(g, got.size());
}

}  // namespace
