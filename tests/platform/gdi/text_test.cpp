// Fonts and text: advances judged by PIL on the same font files, metrics
// from the files' own tables, wrapping against an independent wrap, and
// where drawn text lands.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/draw_text_flags.h"
#include "platform/gdi/font_constants.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/text_faults.h"
#include "platform/gdi/text_out_flags.h"
#include "tests/platform/gdi/gdi_fixture.h"
#include "tests/support/python_judge.h"

using gdi_test::DibCanvas;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
// The judge opens these files directly, while the tests ask for fonts by Windows face names such
// as Arial, so the comparisons hold only while both ways lead to the same outlines.
const std::string kFontFolder = "/usr/share/fonts/truetype/liberation/";

// A negative height asks for the em size, which is also what PIL's size means; a positive one asks
// for the cell height. The copy stops after 31 units, so the zero fill leaves lfFaceName[31] as
// terminator however long the name is.
LOGFONTW Logical(const std::u16string& face, int height, int weight = FW_NORMAL, bool italic = false) {
    LOGFONTW lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    for (size_t i = 0; i < face.size() && i < 31; ++i) lf.lfFaceName[i] = face[i];
    return lf;
}

// Selects a font into a context for the life of the object.
class Selected {
public:
    // Members are initialised in the order they are declared, so font_ must stay ahead of old_:
    // SelectObject needs the finished handle, and its answer is the font to put back later.
    Selected(HDC dc, const LOGFONTW& lf) : dc_(dc), font_(CreateFontIndirectW(&lf)), old_(SelectObject(dc, font_)) {}
    // The old font goes back first, because a font should not be deleted while a context holds it.
    // Several objects on one context undo themselves in reverse order, and the context has to
    // outlive them all.
    ~Selected() {
        SelectObject(dc_, old_);
        DeleteObject(font_);
    }
    HFONT font() const { return font_; }

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ old_;
};

// Writes the text as a Python list of numbers, which keeps the script plain ASCII whatever the
// text holds. "AB" becomes "[65,66,]"; Python accepts the trailing comma, and an empty text gives
// "[]".
std::string CodePoints(const std::u16string& text) {
    std::string out = "[";
    for (char16_t c : text) out += std::to_string(int(c)) + ",";
    return out + "]";
}

// Reading stops at the first token that is not a number, so an empty or garbled line gives a short
// vector. Callers that index the result check its size first.
std::vector<double> Numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> out;
    for (double v; in >> v;) out.push_back(v);
    return out;
}

// Each character here is a single UTF-16 unit, so index i means the same character in C++ and in
// the judge's Python string. Text with surrogate pairs would break that match.
const std::u16string kSample = u"The quick brown fox, 0123456789 WAVE iljt @%&? \u00e9\u00e8\u00e0\u00e7\u00fc\u00df";

TEST(Text, AdvancesMatchPilOnTheSameFontFile) {
    struct Face { const char16_t* name; const char* file; int weight; bool italic; };
    const Face faces[] = {
        {u"Arial", "LiberationSans-Regular.ttf", FW_NORMAL, false},
        {u"Arial", "LiberationSans-Bold.ttf", FW_BOLD, false},
        {u"Times New Roman", "LiberationSerif-Regular.ttf", FW_NORMAL, false},
        {u"Times New Roman", "LiberationSerif-Italic.ttf", FW_NORMAL, true},
        {u"Courier New", "LiberationMono-Regular.ttf", FW_NORMAL, false},
    };
    const int sizes[] = {9, 12, 16, 23, 40};
    std::string script = "from PIL import ImageFont\ntext = ''.join(map(chr, " + CodePoints(kSample) + "))\n";
    // One Python run answers for all 25 pairs of face and size, one line each. The reading loops
    // below must nest in the same order, faces outside and sizes inside, or answers would be held
    // against the wrong font.
    for (const Face& f : faces)
        for (int size : sizes)
            script += "f = ImageFont.truetype('" + kFontFolder + f.file + "', " + std::to_string(size) +
                      ")\nprint(' '.join(str(f.getlength(c)) for c in text))\n";
    std::istringstream judged(RunPythonJudge(script));
    DibCanvas c(8, 8, 32);
    for (const Face& f : faces)
        for (int size : sizes) {
            std::string line;
            // An assertion rather than an expectation: if Python or PIL gave no output, stopping
            // here says so once, instead of comparing against an empty list.
            ASSERT_TRUE(std::getline(judged, line)) << "no answer from the judge";
            std::vector<double> expected = Numbers(line);
            ASSERT_EQ(expected.size(), kSample.size());
            Selected s(c.dc, Logical(f.name, -size, f.weight, f.italic));
            // PIL answers the advance in 1/64 pixels; GDI advances are whole pixels, rounded.
            int total = 0;
            for (size_t i = 0; i < kSample.size(); ++i) {
                SIZE extent{};
                ASSERT_TRUE(GetTextExtentPoint32W(c.dc, &kSample[i], 1, &extent));
                // Adding a half and taking the floor rounds halves up: 7.49 gives 7 and 7.5 gives
                // 8. PIL is asked for one character at a time, so its answer holds no kerning
                // either.
                EXPECT_EQ(extent.cx, std::floor(expected[i] + 0.5)) << f.file << " " << size << " px, character " << int(kSample[i]);
                total += extent.cx;
            }
            // The run must be exactly the sum of its rounded single advances. Kerning would show
            // here, since the sample has the pairs of WAVE, and so would adding fractions before
            // rounding.
            SIZE run;
            GetTextExtentPoint32W(c.dc, kSample.data(), int(kSample.size()), &run);
            EXPECT_EQ(run.cx, total);
        }
}

// Ascent and descent are rounded apart and only then added: 14.4 and 3.4 give 14 + 3 = 17, where
// rounding their sum would give 18. Internal leading is what that height has beyond the em size,
// so 17 at 16 px leaves 1.
TEST(Text, MetricsComeFromTheFontTables) {
    // The judge reads the tables itself and applies the documented rules:
    // ascent and descent are the Windows ascent and descent scaled and rounded.
    std::string script =
        "import struct\n"
        "def tables(path):\n"
        "    d = open(path, 'rb').read()\n"
        "    n = struct.unpack('>H', d[4:6])[0]\n"
        "    t = {}\n"
        "    for i in range(n):\n"
        "        tag, _, off, ln = struct.unpack('>4sIII', d[12 + 16 * i: 28 + 16 * i])\n"
        "        t[tag.decode()] = d[off:off + ln]\n"
        "    return t\n"
        "def rnd(v):\n"
        "    return int(v + 0.5) if v >= 0 else -int(-v + 0.5)\n"
        "for name, size in [('LiberationSans-Regular.ttf', 16), ('LiberationSerif-Regular.ttf', 24), ('LiberationMono-Regular.ttf', 13)]:\n"
        "    t = tables('" + kFontFolder + "' + name)\n"
        "    upem = struct.unpack('>H', t['head'][18:20])[0]\n"
        "    avg = struct.unpack('>h', t['OS/2'][2:4])[0]\n"
        "    asc, desc = struct.unpack('>HH', t['OS/2'][74:78])\n"
        "    s = size / upem\n"
        "    a, d = rnd(asc * s), rnd(desc * s)\n"
        "    print(a + d, a, d, a + d - size, rnd(avg * s))\n";
    std::istringstream judged(RunPythonJudge(script));
    struct Case { const char16_t* face; int size; };
    // These cases must keep the order and sizes of the list inside the script, since answers are
    // matched by position alone.
    const Case cases[] = {{u"Arial", 16}, {u"Times New Roman", 24}, {u"Courier New", 13}};
    DibCanvas c(8, 8, 32);
    for (const Case& k : cases) {
        std::string line;
        ASSERT_TRUE(std::getline(judged, line));
        std::vector<double> e = Numbers(line);
        ASSERT_EQ(e.size(), 5u);
        Selected s(c.dc, Logical(k.face, -k.size));
        TEXTMETRICW tm;
        // The structure starts full of junk so that a field the call forgets to write is caught.
        // Starting from zeros, tmItalic would pass its check without being set.
        std::memset(&tm, 0x5A, sizeof tm);
        ASSERT_TRUE(GetTextMetricsW(c.dc, &tm));
        EXPECT_EQ(tm.tmHeight, e[0]);
        EXPECT_EQ(tm.tmAscent, e[1]);
        EXPECT_EQ(tm.tmDescent, e[2]);
        EXPECT_EQ(tm.tmInternalLeading, e[3]);
        EXPECT_EQ(tm.tmAveCharWidth, e[4]);
        EXPECT_EQ(tm.tmWeight, FW_NORMAL);
        EXPECT_EQ(tm.tmItalic, 0);
        SIZE extent;
        GetTextExtentPoint32W(c.dc, u"x", 1, &extent);
        EXPECT_EQ(extent.cy, tm.tmHeight);
    }
    // A positive height is the cell height.
    Selected cell(c.dc, Logical(u"Arial", 30));
    TEXTMETRICW tm;
    GetTextMetricsW(c.dc, &tm);
    // The tolerance leaves room for rounding: ascent and descent become whole pixels separately,
    // so their sum can miss the asked 30 by one.
    EXPECT_NEAR(tm.tmHeight, 30, 1);
}

TEST(Text, FaceNamesMapToTheLiberationFaces) {
    // A known name matches whatever its case. The family bits decide only when the name is empty:
    // an unknown name with FF_ROMAN still gives Arial, while an empty one with FF_ROMAN gives
    // Times New Roman.
    struct Case { std::u16string asked; int pitchAndFamily; const char16_t* answered; };
    const Case cases[] = {
        {u"Arial", 0, u"Arial"},
        {u"times new roman", 0, u"Times New Roman"},
        {u"Courier New", 0, u"Courier New"},
        {u"Liberation Mono", 0, u"Courier New"},
        {u"No Such Face", FF_ROMAN, u"Arial"},
        {u"", FF_ROMAN, u"Times New Roman"},
        {u"", FF_MODERN, u"Courier New"},
        {u"", FF_SWISS, u"Arial"},
    };
    DibCanvas c(8, 8, 32);
    for (const Case& k : cases) {
        LOGFONTW lf = Logical(k.asked, -12);
        lf.lfPitchAndFamily = BYTE(k.pitchAndFamily);
        Selected s(c.dc, lf);
        char16_t face[32];
        // With a buffer large enough for the name, the count leaves out the terminator, so it
        // serves directly as the string length.
        int n = GetTextFaceW(c.dc, 32, face);
        EXPECT_EQ(std::u16string(face, size_t(n)), k.answered);
    }
    // The monospaced face has one advance for every character.
    Selected mono(c.dc, Logical(u"Courier New", -20));
    SIZE i, w;
    GetTextExtentPoint32W(c.dc, u"iiii", 4, &i);
    GetTextExtentPoint32W(c.dc, u"WWWW", 4, &w);
    EXPECT_EQ(i.cx, w.cx);
    // A short buffer gets a cut name that is still terminated: four units hold "Cou" and a zero,
    // and the answer is 3.
    char16_t small[4];
    EXPECT_EQ(GetTextFaceW(c.dc, 4, small), 3);
    EXPECT_EQ(std::u16string(small), u"Cou");
    // Without a buffer the answer is the room needed, terminator included: 11 characters of
    // "Courier New" plus one. It is therefore one more than the count from a full copy.
    EXPECT_EQ(GetTextFaceW(c.dc, 0, nullptr), 12);
}

TEST(Text, LongAndUnterminatedFaceNamesAreCut) {
    std::u16string longName(200, u'x');
    HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, longName.c_str());
    ASSERT_NE(font, nullptr);
    // Reading the font back shows what was stored. Building a string from lfFaceName relies on a
    // zero within its 32 units, so this comparison also depends on the name having been cut to 31.
    LOGFONTW back{};
    EXPECT_EQ(GetObjectW(font, sizeof back, &back), int(sizeof(LOGFONTW)));
    EXPECT_EQ(std::u16string(back.lfFaceName), std::u16string(31, u'x'));
    DeleteObject(font);
    LOGFONTW full{};
    full.lfHeight = -12;
    // All 32 units are filled, leaving no terminator inside the array. Creation must stop at the
    // end of the field, not search beyond it, and must store a zero in the last unit.
    for (char16_t& ch : full.lfFaceName) ch = u'y';
    font = CreateFontIndirectW(&full);
    ASSERT_NE(font, nullptr);
    GetObjectW(font, sizeof back, &back);
    EXPECT_EQ(back.lfFaceName[31], 0);
    // The layout is binary and has to match Windows: five LONGs make 20 bytes, eight single-byte
    // fields 8, and 32 UTF-16 units 64, together 92.
    EXPECT_EQ(sizeof(LOGFONTW), 92u);
    DeleteObject(font);
}

TEST(Text, WildSizesAreBoundedAndDrawSafely) {
    DibCanvas c(16, 16, 8);
    struct Case { int height, width, escapement; };
    // INT_MIN is here because its negation does not fit an int, so taking the size as -height
    // would overflow. The other cases stretch the width both ways, turn a very large font by an
    // extreme angle, and put a one-pixel font at 45 degrees.
    const Case cases[] = {{INT_MIN, 0, 0}, {INT_MAX, 0, 0}, {-12, INT_MAX, 0}, {-12, INT_MIN, 0}, {-3000, 0, INT_MIN}, {-1, 0, 450}};
    for (const Case& k : cases) {
        LOGFONTW lf = Logical(u"Arial", k.height);
        lf.lfWidth = k.width;
        lf.lfEscapement = k.escapement;
        Selected s(c.dc, lf);
        ASSERT_NE(s.font(), nullptr);
        TEXTMETRICW tm;
        EXPECT_TRUE(GetTextMetricsW(c.dc, &tm));
        EXPECT_GT(tm.tmHeight, 0);
        // The size is capped, but the cell may be taller than the em, so the limit checked is
        // twice 4096 rather than 4096 itself.
        EXPECT_LE(tm.tmHeight, 2 * 4096);
        // The text starts left of a 16 by 16 canvas, and the large fonts reach far beyond it, so
        // drawing has to clip the glyphs and still report success.
        EXPECT_TRUE(TextOutW(c.dc, -5, 8, u"Wé", 2));
    }
    EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
}

TEST(Text, FitCountAndPartialExtents) {
    DibCanvas c(8, 8, 32);
    Selected s(c.dc, Logical(u"Arial", -16));
    const char16_t* text = u"abcdef";
    int all[6];
    SIZE size;
    // With no fit pointer the limit of 0 is ignored, and all six entries are filled. Each is the
    // running width up to and including its character, so the last equals the full extent.
    ASSERT_TRUE(GetTextExtentExPointW(c.dc, text, 6, 0, nullptr, all, &size));
    EXPECT_EQ(all[5], size.cx);
    // The starting value -1 cannot be a real answer, so a fit count that is not written shows up.
    int fit = -1, part[6] = {0};
    // A limit equal to the width of three characters still admits the third; one pixel less admits
    // two. The reported size covers the whole string in either case, not just the part that fits.
    ASSERT_TRUE(GetTextExtentExPointW(c.dc, text, 6, all[2], &fit, part, &size));
    EXPECT_EQ(fit, 3);
    EXPECT_EQ(part[2], all[2]);
    EXPECT_EQ(size.cx, all[5]);
    GetTextExtentExPointW(c.dc, text, 6, all[2] - 1, &fit, nullptr, nullptr);
    EXPECT_EQ(fit, 2);
    GetTextExtentExPointW(c.dc, text, 6, -5, &fit, nullptr, nullptr);
    EXPECT_EQ(fit, 0);
    // A negative count, or a null text with a count above zero, is refused. Null with a count of
    // zero is a valid empty string and measures 0.
    EXPECT_FALSE(GetTextExtentExPointW(c.dc, text, -1, 0, nullptr, nullptr, &size));
    EXPECT_FALSE(GetTextExtentExPointW(c.dc, nullptr, 3, 0, nullptr, nullptr, &size));
    EXPECT_TRUE(GetTextExtentPoint32W(c.dc, nullptr, 0, &size));
    EXPECT_EQ(size.cx, 0);
    // A test can make measuring fail on one context.
    platform::gdi::FailTextExtentsOn(c.dc);
    EXPECT_FALSE(GetTextExtentExPointW(c.dc, text, 6, 0, nullptr, nullptr, &size));
    EXPECT_FALSE(GetTextExtentPoint32W(c.dc, text, 6, &size));
    // Passing null turns the forced failure off. The checks before this are expectations, which do
    // not leave the test, so this line is reached even when they fail and later measuring is not
    // affected.
    platform::gdi::FailTextExtentsOn(nullptr);
    EXPECT_TRUE(GetTextExtentPoint32W(c.dc, text, 6, &size));
}

TEST(Text, WidthWeightAndStyles) {
    DibCanvas c(8, 8, 32);
    TEXTMETRICW natural, wide, bold;
    // Each block below ends its font before the next begins, so the three variants are measured on
    // the same context and differ only in the width or weight asked for.
    SIZE n, w, b;
    {
        Selected s(c.dc, Logical(u"Arial", -20));
        GetTextMetricsW(c.dc, &natural);
        GetTextExtentPoint32W(c.dc, kSample.data(), int(kSample.size()), &n);
    }
    {
        LOGFONTW lf = Logical(u"Arial", -20);
        // lfWidth is an average character width, so asking for twice the natural one stretches the
        // font sideways by two: 9 becomes 18. The height must stay as it was. The run is compared
        // by ratio because each advance rounds separately.
        lf.lfWidth = natural.tmAveCharWidth * 2;
        Selected s(c.dc, lf);
        GetTextMetricsW(c.dc, &wide);
        GetTextExtentPoint32W(c.dc, kSample.data(), int(kSample.size()), &w);
    }
    {
        Selected s(c.dc, Logical(u"Arial", -20, FW_BOLD));
        GetTextMetricsW(c.dc, &bold);
        GetTextExtentPoint32W(c.dc, kSample.data(), int(kSample.size()), &b);
    }
    EXPECT_NEAR(wide.tmAveCharWidth, 2 * natural.tmAveCharWidth, 1);
    EXPECT_NEAR(double(w.cx) / n.cx, 2.0, 0.05);
    EXPECT_EQ(wide.tmHeight, natural.tmHeight);
    EXPECT_EQ(bold.tmWeight, FW_BOLD);
    EXPECT_GT(b.cx, n.cx);

    // Underline and strike-out draw across the run, below and above the baseline.
    DibCanvas page(120, 40, 32);
    page.Clear(kWhite);
    LOGFONTW lf = Logical(u"Arial", -20);
    lf.lfUnderline = 1;
    lf.lfStrikeOut = 1;
    Selected s(page.dc, lf);
    SetBkMode(page.dc, TRANSPARENT);
    // Baseline alignment makes the y of 25 the baseline itself, so rows on either side can be told
    // apart by comparing with 25.
    SetTextAlign(page.dc, TA_BASELINE);
    // Full stops leave gaps between their dots, so a row with ink in each column of the run can
    // only come from a drawn line, not from the glyphs.
    SIZE dots;
    GetTextExtentPoint32W(page.dc, u"....", 4, &dots);
    TextOutW(page.dc, 10, 25, u"....", 4);
    // Later rows overwrite earlier ones, so a line several pixels thick is reported by its lowest
    // row, and row 25 counts for neither. If a line is missing, its -1 fails the lower bound
    // checked below.
    int underlineRow = -1, strikeRow = -1;
    for (int y = 0; y < 40; ++y) {
        bool full = true;
        for (int x = 10; x < 10 + dots.cx; ++x) full = full && GetPixel(page.dc, x, y) != kWhite;
        if (full && y > 25) underlineRow = y;
        if (full && y < 25) strikeRow = y;
    }
    EXPECT_GT(underlineRow, 25);
    EXPECT_LT(underlineRow, 25 + natural.tmDescent + 1);
    EXPECT_LT(strikeRow, 25);
    EXPECT_GT(strikeRow, 25 - natural.tmAscent);
}

TEST(Text, AlignmentClippingAndOpaqueRuns) {
    DibCanvas c(200, 60, 32);
    Selected s(c.dc, Logical(u"Arial", -20));
    TEXTMETRICW tm;
    GetTextMetricsW(c.dc, &tm);
    SIZE size;
    GetTextExtentPoint32W(c.dc, u"HHH", 3, &size);
    SetBkMode(c.dc, TRANSPARENT);
    // The bounds are the box where ink may fall when the reference point is (100, 30). For
    // centring, the right side is worked out from the left, so an odd width loses no pixel: 43
    // gives 79 to 122, still 43 wide.
    struct Case { UINT align; int left, right; int top, bottom; };
    // The ink of "H" sits inside the cell: within the advance, between the ascent line and the baseline.
    const Case cases[] = {
        {TA_LEFT | TA_TOP, 100, 100 + size.cx, 30, 30 + tm.tmAscent},
        {TA_RIGHT | TA_TOP, 100 - size.cx, 100, 30, 30 + tm.tmAscent},
        {TA_CENTER | TA_BOTTOM, 100 - size.cx / 2, 100 + size.cx - size.cx / 2, 30 - tm.tmHeight, 30 - tm.tmDescent},
        {TA_LEFT | TA_BASELINE, 100, 100 + size.cx, 30 - tm.tmAscent, 30},
    };
    for (const Case& k : cases) {
        c.Clear(kWhite);
        SetTextAlign(c.dc, k.align);
        TextOutW(c.dc, 100, 30, u"HHH", 3);
        RECT ink = c.InkBounds(kWhite);
        EXPECT_GE(ink.left, k.left) << k.align;
        EXPECT_LE(ink.right, k.right) << k.align;
        EXPECT_GE(ink.top, k.top) << k.align;
        EXPECT_LE(ink.bottom, k.bottom) << k.align;
        // Staying inside the box would also hold for a sliver of ink. Requiring more than half the
        // ascent shows that the letters were really drawn.
        EXPECT_GT(ink.bottom - ink.top, tm.tmAscent / 2) << k.align;
    }
    // ETO_CLIPPED keeps the ink in the rectangle; ETO_OPAQUE fills it first.
    SetTextAlign(c.dc, TA_LEFT | TA_TOP);
    c.Clear(kWhite);
    // The text starts at (10, 5), left of and above this rectangle, and is wider than it, so
    // unclipped ink would show outside.
    RECT clip{20, 10, 40, 25};
    ExtTextOutW(c.dc, 10, 5, ETO_CLIPPED, &clip, u"HHHHHH", 6, nullptr);
    RECT ink = c.InkBounds(kWhite);
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 40);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 25);
    c.Clear(kWhite);
    SetBkColor(c.dc, RGB(0, 0, 255));
    // Even an empty string fills the rectangle, and does so although the background mode is still
    // TRANSPARENT: 40 - 20 columns by 25 - 10 rows make 300 pixels.
    ExtTextOutW(c.dc, 10, 5, ETO_OPAQUE | ETO_CLIPPED, &clip, u"", 0, nullptr);
    EXPECT_EQ(c.PixelsOf(RGB(0, 0, 255)).size(), 20u * 15u);
    // An OPAQUE background fills the text cell.
    c.Clear(kWhite);
    SetBkMode(c.dc, OPAQUE);
    TextOutW(c.dc, 10, 5, u"HH", 2);
    GetTextExtentPoint32W(c.dc, u"HH", 2, &size);
    // Anything not white counts as ink, so the blue background stretches the bounds to the full
    // cell. Right and bottom are one past the last pixel, which is why they equal start plus size
    // exactly.
    ink = c.InkBounds(kWhite);
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.top, 5);
    EXPECT_EQ(ink.right, 10 + size.cx);
    EXPECT_EQ(ink.bottom, 5 + tm.tmHeight);
}

TEST(Text, TurnedTextLandsWhereComputed) {
    DibCanvas c(120, 160, 32);
    c.Clear(kWhite);
    LOGFONTW lf = Logical(u"Arial", -24);
    TEXTMETRICW tm;
    SIZE size;
    {
        // The sizes are taken from the upright font, so the expected places of the turned text do
        // not depend on how a turned font measures itself.
        Selected upright(c.dc, lf);
        GetTextMetricsW(c.dc, &tm);
        GetTextExtentPoint32W(c.dc, u"HHHH", 4, &size);
    }
    // Angles are in tenths of a degree, counter-clockwise, so 900 is a quarter turn. Escapement
    // turns the line and orientation the glyphs; both are set alike so that the letters turn with
    // their line.
    lf.lfEscapement = lf.lfOrientation = 900;
    Selected turned(c.dc, lf);
    SetBkMode(c.dc, TRANSPARENT);
    // Baseline at x = 60, read bottom to top from y = 140: the glyphs stand to the left.
    SetTextAlign(c.dc, TA_LEFT | TA_BASELINE);
    TextOutW(c.dc, 60, 140, u"HHHH", 4);
    RECT ink = c.InkBounds(kWhite);
    EXPECT_LE(ink.right, 61);
    // After the quarter turn, ascent reaches towards smaller x and the advance towards smaller y.
    // That is why the ascent bounds the left side and the run's width bounds the top; the
    // one-pixel allowances are for edges that fall on the baseline.
    EXPECT_GE(ink.left, 60 - tm.tmAscent);
    EXPECT_GT(60 - ink.left, tm.tmAscent / 2);  // capital height
    EXPECT_LE(ink.bottom, 141);
    EXPECT_GE(ink.top, 140 - size.cx);
    EXPECT_GT(ink.bottom - ink.top, size.cx * 8 / 10);
    // TA_BOTTOM | TA_CENTER relative to the turned baseline: centred on y, the cell to the left of x.
    c.Clear(kWhite);
    SetTextAlign(c.dc, TA_CENTER | TA_BOTTOM);
    TextOutW(c.dc, 60, 80, u"HHHH", 4);
    ink = c.InkBounds(kWhite);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 80, 2);
    // The bottom of the cell stands at x = 60, which puts the baseline a descent further left. H
    // has nothing below its baseline, so no ink may come closer to 60 than that, give or take a
    // pixel.
    EXPECT_LE(ink.right, 60 - tm.tmDescent + 1);
    EXPECT_GE(ink.left, 60 - tm.tmHeight);
}

// Fonts of one size share their rendered glyphs: each still draws at its
// own angle, and a font made again draws as the first one did.
TEST(Text, FontsOfOneSizeKeepTheirOwnAngle) {
    DibCanvas c(120, 120, 32);
    LOGFONTW lf = Logical(u"Arial", -20);
    // Each call makes a new font, draws with it and deletes it on return, so a repeated angle
    // tests a font made again and not one kept alive. Both angle fields are overwritten each time,
    // leaving nothing from the call before.
    auto draw = [&](int escapement) {
        lf.lfEscapement = lf.lfOrientation = escapement;
        Selected font(c.dc, lf);
        c.Clear(kWhite);
        SetBkMode(c.dc, TRANSPARENT);
        TextOutW(c.dc, 60, 60, u"-", 1);  // one glyph: its own shape shows the angle
        return std::make_pair(c.Checksum(), c.InkBounds(kWhite));
    };
    const auto [upright, flat] = draw(0);
    const auto [turned, standing] = draw(900);
    EXPECT_GT(flat.right - flat.left, flat.bottom - flat.top);
    EXPECT_GT(standing.bottom - standing.top, standing.right - standing.left);
    EXPECT_NE(turned, upright);
    // Asked again after the other angle has been drawn, both must give their first checksums.
    // Glyphs shared without regard to angle would come back in the wrong direction here.
    EXPECT_EQ(draw(0).first, upright);
    EXPECT_EQ(draw(900).first, turned);
}

// The lines an independent greedy wrap makes from PIL's advances.
std::vector<std::u16string> JudgedWrap(const std::u16string& text, int size, int width) {
    // A word joins the line while the joined width is at most the limit: at 150, a line of 120
    // with a space of 4 takes a word of 26, but not one of 27. The space at a break is dropped,
    // and a word too wide for the limit stands alone. Advances are rounded per character, as GDI
    // does.
    std::string script =
        "from PIL import ImageFont\n"
        "f = ImageFont.truetype('" + kFontFolder + "LiberationSans-Regular.ttf', " + std::to_string(size) + ")\n"
        "w = lambda s: sum(int(f.getlength(c) + 0.5) for c in s)\n"
        "text = ''.join(map(chr, " + CodePoints(text) + "))\n"
        "lines, line = [], ''\n"
        "for word in text.split(' '):\n"
        "    if line and w(line + ' ' + word) > " + std::to_string(width) + ":\n"
        "        lines.append(line); line = word\n"
        "    else:\n"
        "        line = (line + ' ' + word) if line else word\n"
        "lines.append(line)\n"
        "for l in lines: print(' '.join(str(ord(c)) for c in l))\n";
    std::istringstream in(RunPythonJudge(script));
    std::vector<std::u16string> lines;
    // Each output line holds the character codes of one wrapped line, so spaces and accents come
    // through the pipe unchanged. An empty line stays an empty string and still counts as a line.
    for (std::string line; std::getline(in, line);) {
        std::u16string l;
        for (double v : Numbers(line)) l += char16_t(v);
        lines.push_back(l);
    }
    return lines;
}

TEST(Text, WordBreakMatchesAnIndependentWrap) {
    const std::u16string paragraph =
        u"Les \u00e9tats sont imprim\u00e9s page par page: chaque ligne se coupe entre deux mots quand "
        u"le mot suivant d\u00e9passerait la largeur du cadre, et les espaces de la coupure disparaissent.";
    const int width = 150;
    std::vector<std::u16string> lines = JudgedWrap(paragraph, 14, width);
    // With fewer lines the paragraph would hardly test wrapping, and a judge that returned nothing
    // would stop the test here.
    ASSERT_GT(lines.size(), 3u);
    DibCanvas wrapped(220, 200, 32), expected(220, 200, 32);
    Selected a(wrapped.dc, Logical(u"Arial", -14)), b(expected.dc, Logical(u"Arial", -14));
    TEXTMETRICW tm;
    GetTextMetricsW(wrapped.dc, &tm);
    for (DibCanvas* c : {&wrapped, &expected}) {
        c->Clear(kWhite);
        SetBkMode(c->dc, TRANSPARENT);
    }
    RECT box{10, 5, 10 + width, 195};
    int height = DrawTextW(wrapped.dc, paragraph.c_str(), -1, &box, DT_WORDBREAK | DT_LEFT);
    EXPECT_EQ(height, int(lines.size()) * tm.tmHeight);
    // Drawing the judged lines one by one, each a cell height lower and clipped to the same box,
    // must give the same pixels as the single DrawTextW call. This checks the breaks, the line
    // spacing and the dropped spaces together.
    for (size_t k = 0; k < lines.size(); ++k)
        ExtTextOutW(expected.dc, 10, 5 + int(k) * tm.tmHeight, ETO_CLIPPED, &box, lines[k].c_str(), UINT(lines[k].size()), nullptr);
    EXPECT_EQ(wrapped.Checksum(), expected.Checksum());

    // The bottom of 6 is deliberately too small: measuring takes only the wrap width from the
    // rectangle, then replaces the bottom and pulls the right side in to the widest line.
    RECT calc{10, 5, 10 + width, 6};
    DrawTextW(wrapped.dc, paragraph.c_str(), -1, &calc, DT_WORDBREAK | DT_CALCRECT);
    int widest = 0;
    for (const auto& l : lines) {
        SIZE s;
        GetTextExtentPoint32W(wrapped.dc, l.c_str(), int(l.size()), &s);
        widest = std::max<int>(widest, s.cx);
    }
    EXPECT_EQ(calc.bottom, 5 + int(lines.size()) * tm.tmHeight);
    EXPECT_EQ(calc.right, 10 + widest);
}

TEST(Text, DrawTextFlags) {
    DibCanvas c(200, 100, 32);
    Selected s(c.dc, Logical(u"Arial", -16));
    TEXTMETRICW tm;
    GetTextMetricsW(c.dc, &tm);
    SIZE ab, amp;
    GetTextExtentPoint32W(c.dc, u"AB", 2, &ab);
    GetTextExtentPoint32W(c.dc, u"A&B", 3, &amp);
    // A width of -1 means it is not checked. An ampersand is a prefix mark and takes no room
    // unless DT_NOPREFIX is given, and "\r\n" is one break just as "\n" is. The tab moves on to
    // the stop at eight average widths, so at an average of 7 the second part starts at 56.
    struct Case { const char16_t* text; UINT format; int width, height; };
    const Case cases[] = {
        {u"A&B", DT_CALCRECT, ab.cx, tm.tmHeight},
        {u"A&B", DT_CALCRECT | DT_NOPREFIX, amp.cx, tm.tmHeight},
        {u"AB\r\nAB\nAB", DT_CALCRECT, ab.cx, 3 * tm.tmHeight},
        {u"AB\r\nAB", DT_CALCRECT | DT_SINGLELINE, -1, tm.tmHeight},
        {u"AB", DT_CALCRECT | DT_EXTERNALLEADING, ab.cx, tm.tmHeight + tm.tmExternalLeading},
        {u"A\tAB", DT_CALCRECT | DT_EXPANDTABS, 8 * tm.tmAveCharWidth + ab.cx, tm.tmHeight},
    };
    for (const Case& k : cases) {
        RECT r{0, 0, 10000, 10000};
        int h = DrawTextW(c.dc, k.text, -1, &r, k.format);
        EXPECT_EQ(h, k.height) << k.format;
        EXPECT_EQ(r.bottom, k.height);
        if (k.width >= 0) {
            EXPECT_EQ(r.right, k.width) << k.format;
        }
    }
    // Single lines placed in the rectangle.
    SetBkMode(c.dc, TRANSPARENT);
    RECT box{20, 10, 180, 90};
    c.Clear(kWhite);
    // The answer runs from the top of the rectangle to the bottom of the text, not just over the
    // text. In a box 80 high, a cell of 18 gives (80 - 18) / 2 + 18 = 49.
    EXPECT_EQ(DrawTextW(c.dc, u"AB", 2, &box, DT_SINGLELINE | DT_VCENTER | DT_CENTER),
              (80 - tm.tmHeight) / 2 + tm.tmHeight);
    RECT ink = c.InkBounds(kWhite);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 2);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 50, tm.tmHeight / 2);
    c.Clear(kWhite);
    DrawTextW(c.dc, u"AB", 2, &box, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT);
    ink = c.InkBounds(kWhite);
    EXPECT_LE(ink.right, 180);
    EXPECT_GT(ink.right, 180 - 4);
    // Neither A nor B goes below the baseline, so with the cell resting on 90 the ink must end at
    // least a descent above it.
    EXPECT_LE(ink.bottom, 90 - tm.tmDescent);
    EXPECT_GT(ink.top, 90 - tm.tmHeight);
    // Clipped to the rectangle unless DT_NOCLIP.
    RECT small{20, 10, 30, 20};
    c.Clear(kWhite);
    DrawTextW(c.dc, u"WWWW", 4, &small, DT_SINGLELINE);
    EXPECT_LE(c.InkBounds(kWhite).right, 30);
    c.Clear(kWhite);
    DrawTextW(c.dc, u"WWWW", 4, &small, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(c.InkBounds(kWhite).right, 30);
    // A word wider than the line stays whole, unless DT_EDITCONTROL breaks it.
    SIZE one;
    GetTextExtentPoint32W(c.dc, u"W", 1, &one);
    // Three W fit this width exactly. The six stay on one line under plain word breaking, since
    // there is no space to break at, and DT_EDITCONTROL cuts them into two lines of three.
    RECT narrow{0, 0, one.cx * 3, 10000};
    EXPECT_EQ(DrawTextW(c.dc, u"WWWWWW", 6, &narrow, DT_WORDBREAK | DT_CALCRECT), tm.tmHeight);
    // DT_CALCRECT wrote its result into the rectangle, so it is set up afresh; otherwise the
    // second call would not start from the same width.
    narrow = RECT{0, 0, one.cx * 3, 10000};
    EXPECT_EQ(DrawTextW(c.dc, u"WWWWWW", 6, &narrow, DT_WORDBREAK | DT_EDITCONTROL | DT_CALCRECT), 2 * tm.tmHeight);
    // DT_EDITCONTROL leaves out a last line that would show only in part.
    RECT tall{0, 0, one.cx * 3, tm.tmHeight + tm.tmHeight / 2};
    // The box holds one and a half lines. The second WWW would show only its upper half, so with
    // DT_EDITCONTROL it is dropped and not counted, while without the flag it is counted as usual.
    EXPECT_EQ(DrawTextW(c.dc, u"WWW WWW", 7, &tall, DT_WORDBREAK | DT_EDITCONTROL), tm.tmHeight);
    EXPECT_EQ(DrawTextW(c.dc, u"WWW WWW", 7, &tall, DT_WORDBREAK), 2 * tm.tmHeight);
    // Bad arguments.
    EXPECT_EQ(DrawTextW(c.dc, nullptr, 3, &box, 0), 0);
    EXPECT_EQ(DrawTextW(c.dc, u"x", 1, nullptr, 0), 0);
    // Only -1 stands for a terminated string; other negative counts are refused, and the answer is
    // 0.
    EXPECT_EQ(DrawTextW(c.dc, u"x", -2, &box, 0), 0);
}

// Rectangles at the ends of the 32-bit range place text as small ones do;
// an answer or an extent past the LONG range fails the call before it draws.
TEST(Text, DrawTextAtTheEndsOfTheRange) {
    DibCanvas far(40, 40, 32), near(40, 40, 32);
    Selected sf(far.dc, Logical(u"Arial", -16)), sn(near.dc, Logical(u"Arial", -16));
    TEXTMETRICW tm;
    GetTextMetricsW(far.dc, &tm);
    SetBkMode(far.dc, TRANSPARENT);
    SetBkMode(near.dc, TRANSPARENT);
    // Each near box has the placing edges or centre of its far box. INT_MIN + INT_MAX and -1000 +
    // 999 are both -1, so even the half-pixel centre rounds alike. The far widths reach 2^32 - 1,
    // which a 32-bit subtraction could not hold.
    struct Placed { RECT farBox, nearBox; UINT format; };
    const Placed placed[] = {
        {{INT_MIN, 0, INT_MAX, 40}, {-1000, 0, 999, 40}, DT_SINGLELINE | DT_CENTER},
        {{INT_MIN, 0, INT_MAX, 40}, {-1000, 0, 999, 40}, DT_WORDBREAK | DT_CENTER},
        {{INT_MIN, 0, 20, 20}, {-1000, 0, 20, 20}, DT_SINGLELINE | DT_BOTTOM | DT_RIGHT},
        {{INT_MIN, 0, 20, INT_MAX}, {-1000, 0, 20, 1000}, DT_WORDBREAK | DT_RIGHT},
    };
    for (const Placed& k : placed) {
        far.Clear(kWhite);
        near.Clear(kWhite);
        RECT a = k.farBox, b = k.nearBox;
        EXPECT_EQ(DrawTextW(far.dc, u"AB CD\nE", -1, &a, k.format), DrawTextW(near.dc, u"AB CD\nE", -1, &b, k.format))
            << k.format;
        EXPECT_EQ(far.Checksum(), near.Checksum()) << k.format;
    }
    far.Clear(kWhite);
    uint64_t blank = far.Checksum();
    struct Refused { RECT box; UINT format; };
    // In the first case half the height is about 2^31, and adding the text puts the answer just
    // past INT_MAX. A refused call must also leave the rectangle as it was, which matters for
    // DT_CALCRECT, whose result goes there.
    const Refused refused[] = {
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, DT_SINGLELINE | DT_VCENTER},  // answer about 2^31
        {{0, INT_MIN, 40, INT_MAX}, DT_SINGLELINE | DT_BOTTOM},               // answer about 2^32
        {{0, INT_MAX, 40, INT_MIN}, DT_SINGLELINE | DT_BOTTOM},               // answer about -2^32
        {{INT_MAX - 5, 0, INT_MAX, 40}, DT_CALCRECT},                          // right past the range
        {{0, INT_MAX - 5, 40, INT_MAX}, DT_CALCRECT},                          // bottom past the range
    };
    for (const Refused& k : refused) {
        RECT r = k.box;
        SetLastError(0);
        EXPECT_EQ(DrawTextW(far.dc, u"AB", 2, &r, k.format), 0) << k.format;
        EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER)) << k.format;
        EXPECT_EQ(std::tuple(r.left, r.top, r.right, r.bottom), std::tuple(k.box.left, k.box.top, k.box.right, k.box.bottom));
    }
    EXPECT_EQ(far.Checksum(), blank);
    // Lines that start past the range are left out (not wrapped round into view); the answer counts them.
    SetWindowOrgEx(far.dc, 0, INT_MAX - 5, nullptr);
    RECT low{0, INT_MAX - 5, 40, INT_MAX}, top{0, 0, 40, 40};
    EXPECT_EQ(DrawTextW(far.dc, u"A\nB\nC", -1, &low, DT_NOCLIP), 3 * tm.tmHeight);
    near.Clear(kWhite);
    DrawTextW(near.dc, u"A", -1, &top, DT_NOCLIP);
    EXPECT_EQ(far.Checksum(), near.Checksum());
    SetWindowOrgEx(far.dc, 0, 0, nullptr);
    // From the lowest corner, adding the text's size stays within the range, so measuring
    // succeeds. The empty rectangle does not matter because nothing is being wrapped.
    RECT calc{INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    SIZE ab;
    GetTextExtentPoint32W(far.dc, u"AB", 2, &ab);
    EXPECT_EQ(DrawTextW(far.dc, u"AB", 2, &calc, DT_CALCRECT), tm.tmHeight);
    EXPECT_EQ(calc.right, INT_MIN + ab.cx);
    EXPECT_EQ(calc.bottom, INT_MIN + tm.tmHeight);
}

// Advances a caller gives, or the font's over a long text, may add up past
// the LONG range: the run is drawn, but a width or a current position that
// would not fit is refused.
TEST(Text, RunsWiderThanTheRange) {
    DibCanvas c(40, 40, 32);
    Selected s(c.dc, Logical(u"Arial", -16));
    TEXTMETRICW tm;
    GetTextMetricsW(c.dc, &tm);
    c.Clear(kWhite);
    SetBkMode(c.dc, OPAQUE);
    SetBkColor(c.dc, RGB(0, 0, 255));
    const int far[2] = {INT_MAX, INT_MAX};
    // The opaque cell runs from 2 to past the right edge, its end clamped rather than wrapped.
    EXPECT_TRUE(ExtTextOutW(c.dc, 2, 0, 0, nullptr, u"AB", 2, far));
    // The row read is the last of the cell, below the ink of A and B, so only background shows
    // there. Had the end wrapped round to a negative x, the blue would be missing to the right of
    // 2.
    for (int x = 0; x < 40; ++x) EXPECT_EQ(GetPixel(c.dc, x, tm.tmHeight - 1), x < 2 ? kWhite : RGB(0, 0, 255)) << x;
    // The total is -2^32, and centring takes half of it away, which puts the start at 2 + 2^31,
    // past the range. The call must still succeed.
    const int back[2] = {INT_MIN, INT_MIN};
    SetTextAlign(c.dc, TA_CENTER);
    EXPECT_TRUE(ExtTextOutW(c.dc, 2, 0, 0, nullptr, u"AB", 2, back));
    // TA_UPDATECP moves the position only when it stays in the range.
    SetTextAlign(c.dc, TA_UPDATECP);
    struct Move { int from; const int* dx; BOOL ok; int to; };
    const int down[2] = {INT_MIN, 5}, under[2] = {INT_MIN, -1}, half[2] = {INT_MIN, 0};
    // INT_MIN + 5 fits, INT_MIN - 1 does not, and INT_MAX + INT_MIN is -1, which does. From
    // INT_MAX, two steps of INT_MIN end at INT_MIN - 1, a single unit too low. The null entry uses
    // the font's own advances, which overshoot from INT_MAX - 1.
    const Move moves[] = {{0, down, TRUE, INT_MIN + 5},  {0, under, FALSE, 0},         {-1, far, FALSE, -1},
                          {INT_MAX, half, TRUE, -1},      {INT_MAX, back, FALSE, INT_MAX},
                          {INT_MAX - 1, nullptr, FALSE, INT_MAX - 1}};
    for (const Move& k : moves) {
        MoveToEx(c.dc, k.from, 7, nullptr);
        SetLastError(0);
        EXPECT_EQ(ExtTextOutW(c.dc, 0, 0, 0, nullptr, u"AB", 2, k.dx), k.ok) << k.from;
        EXPECT_EQ(GetLastError(), k.ok ? 0u : DWORD(ERROR_INVALID_PARAMETER)) << k.from;
        POINT at;
        // The second MoveToEx is used to read the position: it hands back the one before. A
        // refused run must leave it where it started, and y stays 7 either way, since upright text
        // moves only x.
        MoveToEx(c.dc, 0, 0, &at);
        EXPECT_EQ(at.x, k.to) << k.from;
        EXPECT_EQ(at.y, 7) << k.from;
    }
    SetTextAlign(c.dc, TA_LEFT | TA_TOP);
    // A million W at the largest size is about 4 * 10^9 pixels wide.
    Selected huge(c.dc, Logical(u"Arial", -4096));
    std::u16string wide(1000000, u'W');
    // Starting from 1 shows that a refused measurement writes nothing: cx must still be 1
    // afterwards.
    SIZE size{1, 1};
    SetLastError(0);
    EXPECT_FALSE(GetTextExtentPoint32W(c.dc, wide.c_str(), int(wide.size()), &size));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(size.cx, 1);
    RECT box{0, 0, 0, 0};
    EXPECT_EQ(DrawTextW(c.dc, wide.c_str(), int(wide.size()), &box, DT_SINGLELINE | DT_CALCRECT), 0);
    EXPECT_EQ(box.right, 0);
    // A thousand characters at the same size still measure, so it was the total that was refused
    // and not the font. A W is wider than half the em, hence more than 2048 pixels each.
    EXPECT_TRUE(GetTextExtentPoint32W(c.dc, wide.c_str(), 1000, &size));
    EXPECT_GT(size.cx, 1000 * 2048);
}

}  // namespace
