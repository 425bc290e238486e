// The chart's drawing helpers: the smoothing spline against an exact
// natural spline computed by Python with fractions, number texts against
// Python's % formatting, shades, angles and the font record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>

#include "chart/drawing/chart_colours.h"
#include "chart/drawing/font_conversion.h"
#include "chart/drawing/number_format.h"
#include "chart/drawing/smoothing_curve.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/screen.h"
#include "tests/support/python_judge.h"
#include "values/masks/numeric_mask.h"

namespace {

// Narrows each UTF-16 unit to one char, which is correct for ASCII only; the number texts compared
// here contain nothing else.
std::string Utf8(const std::u16string& text) { return std::string(text.begin(), text.end()); }

TEST(SmoothingCurve, SplineAgreesWithAnExactNaturalSpline) {
    // The fixed seed gives the same curves on each run, so a reported difference can be
    // reproduced.
    std::mt19937 random(20261231);
    std::ostringstream input;
    // Seventeen significant digits carry a double through text unchanged; the default six could
    // not support the judge's tolerance of one in a million.
    input.precision(17);
    for (int curve = 0; curve < 40; ++curve) {
        // Gives 3 to 11 points. Three is the smallest count with an inner point, and so with a
        // second derivative to solve for, since both ends are fixed at 0.
        const int n = 3 + int(random() % 9);
        chart::SmoothingCurve spline(n);
        std::vector<int32_t> xs, ys;
        for (int i = 0; i < n; ++i) {
            xs.push_back(int32_t(random() % 2001) - 1000);
            ys.push_back(int32_t(random() % 2001) - 1000);
            spline.AddPoint(xs.back(), ys.back());
        }
        // Runs after the last point is added and before any derivative or curve position is read.
        spline.ComputeSecondDerivatives();
        // One line per curve: n, then n coordinate pairs, n derivative pairs and 20 * (n - 1) + 1
        // curve positions. For n = 3 that is 1 + 6 + 6 + 82 = 95 numbers, and the judge slices the
        // line by these offsets.
        input << n;
        for (int i = 0; i < n; ++i) input << ' ' << xs[size_t(i)] << ' ' << ys[size_t(i)];
        for (int i = 0; i < n; ++i)
            input << ' ' << spline.SecondDerivativesX()[size_t(i)] << ' ' << spline.SecondDerivativesY()[size_t(i)];
        // The parameter grows by 1 per segment in steps of 0.05, so the last k lands on the last
        // point: with n = 3, k = 40 gives 2.0.
        for (int k = 0; k <= 20 * (n - 1); ++k) {
            const POINT p = spline.EvaluateAt(k * 0.05);
            input << ' ' << p.x << ' ' << p.y;
        }
        input << '\n';
    }
    // The judge solves x and y separately in exact fractions. Derivatives may differ by 1e-6,
    // relative once they exceed 1. Positions must equal the exact value rounded half up; being off
    // by one passes only where that value lies within 1e-6 of a rounding boundary. The min() puts
    // the final parameter at the end of the last segment instead of in one that does not exist.
    const char* program = R"(
import sys
from fractions import Fraction as F
from math import floor

def natural(p):
    n = len(p)
    # Tridiagonal system M[i-1] + 4 M[i] + M[i+1] = 6 (p[i+1] - 2 p[i] + p[i-1]), M[0] = M[n-1] = 0.
    a = [[F(0)] * (n - 2) for _ in range(n - 2)]
    b = [F(6 * (p[i + 1] - 2 * p[i] + p[i - 1])) for i in range(1, n - 1)]
    for i in range(n - 2):
        a[i][i] = F(4)
        if i: a[i][i - 1] = F(1)
        if i + 1 < n - 2: a[i][i + 1] = F(1)
    for i in range(n - 2):
        for j in range(i + 1, n - 2):
            f = a[j][i] / a[i][i]
            for k in range(n - 2): a[j][k] -= f * a[i][k]
            b[j] -= f * b[i]
    m = [F(0)] * (n - 2)
    for i in reversed(range(n - 2)):
        m[i] = (b[i] - sum(a[i][k] * m[k] for k in range(i + 1, n - 2))) / a[i][i]
    return [F(0)] + m + [F(0)]

bad = 0
for line in sys.stdin:
    v = line.split()
    n = int(v[0]); pts = list(map(int, v[1:1 + 2 * n])); ms = list(map(float, v[1 + 2 * n:1 + 4 * n]))
    got = list(map(int, v[1 + 4 * n:]))
    for c in range(2):
        p = pts[c::2]; m = natural(p)
        if any(abs(float(m[i]) - ms[2 * i + c]) > 1e-6 * max(1, abs(float(m[i]))) for i in range(n)): bad += 1
        for k in range(20 * (n - 1) + 1):
            t = F(k, 20); i = min(int(t), n - 2); u = t - i; A = 1 - u
            value = (m[i] * (A ** 3 - A) + m[i + 1] * (u ** 3 - u)) / 6 + p[i] * A + p[i + 1] * u
            want = floor(value + F(1, 2)); g = got[2 * k + c]
            near = abs((value + F(1, 2)) - round(value + F(1, 2))) < F(1, 10 ** 6)
            if g != want and not (near and abs(g - want) == 1): bad += 1
print('ok' if not bad else '%d differences' % bad)
)";
    EXPECT_EQ(RunPythonJudge(program, input.str()), "ok\n");
}

TEST(SmoothingCurve, PolylinesByPointCount) {
    HDC dc = CreateCompatibleDC(nullptr);
    // drawn counts the points handed to Polyline. Smoothing starts at three points and yields 20
    // per segment plus one: 2 segments give 41, 3 give 61. One or two points give a plain
    // two-point line even when smoothing is asked for.
    const struct {
        std::vector<POINT> points;
        bool smooth;
        size_t drawn;
    } cases[] = {
        {{}, true, 0},
        {{{5, 7}}, true, 2},
        {{{0, 0}, {10, 30}}, true, 2},
        {{{0, 0}, {10, 30}, {20, 0}}, false, 3},
        {{{0, 0}, {10, 30}, {20, 0}}, true, 41},
        {{{0, 0}, {10, 10}, {20, 20}, {30, 30}}, true, 61},
    };
    for (const auto& c : cases) {
        chart::SmoothingCurve curve(int32_t(c.points.size()));
        for (const POINT& p : c.points) curve.AddPoint(p.x, p.y);
        // Drops the calls of earlier cases, so an empty args below means that this case drew no
        // polyline.
        platform::gdi::ClearJournal();
        curve.DrawSmoothPolyline(dc, c.smooth);
        std::vector<int64_t> args;
        for (const auto& call : platform::gdi::JournalEntries())
            if (call.call == "Polyline") args = call.args;
        if (!c.drawn) {
            EXPECT_TRUE(args.empty());
            continue;
        }
        // Also keeps the unsigned subtraction below from wrapping round.
        ASSERT_GE(args.size(), 2 * c.drawn) << c.points.size();
        // The coordinates are the tail of the journal arguments, so counting back from the end
        // skips whatever is recorded before them.
        const size_t first = args.size() - 2 * c.drawn;
        EXPECT_EQ(args[first], c.points[0].x);
        EXPECT_EQ(args[first + 1], c.points[0].y);
        // A lone point is drawn as a line one pixel to the right, (5,7) to (6,7), so its end is
        // not the source point and the checks below do not apply.
        if (c.points.size() == 1) {
            EXPECT_EQ(args[first + 2], c.points[0].x + 1);
            continue;
        }
        EXPECT_EQ(args[args.size() - 2], c.points.back().x);
        EXPECT_EQ(args.back(), c.points.back().y);
        // Only the 61-point case has its points on the line x = y, where the spline must not
        // bulge.
        if (c.drawn != 61) continue;
        for (size_t k = first; k < args.size(); k += 2) EXPECT_EQ(args[k], args[k + 1]) << "collinear: straight";
    }
    DeleteDC(dc);
}

TEST(NumberFormat, TheTableAndPythonsPercentFormatting) {
    // With -1 decimals the text starts from six places and loses its trailing zeros, so 2.5 goes
    // from 2.500000 to 2.5. Exact ties go to the even digit: -1.25 becomes -1.2, and -0.5 becomes
    // -0 with its sign kept.
    const struct {
        double value;
        int32_t decimals;
        const char* text;
    } cases[] = {{2.5, -1, "2.5"}, {2, -1, "2"},          {2.456, 2, "2.46"}, {2.999, 0, "3"},  {0.0001, -1, "0.0001"},
                 {0, 1, "0"},      {3.10, 2, "3.1"},      {3.00, 2, "3"},     {-0.5, 0, "-0"},  {100, 2, "100"},
                 {-1.25, 1, "-1.2"}, {1e20, -1, "100000000000000000000"}};
    for (const auto& c : cases) EXPECT_EQ(Utf8(chart::FormatNumber(c.value, c.decimals)), c.text) << c.value;
    EXPECT_EQ(chart::FormatNumber(1.7976931348623157e308, -1).size(), 309u) << "all 309 digits";

    std::mt19937 random(7);
    std::ostringstream input;
    for (int i = 0; i < 2000; ++i) {
        // Dividing by a power of two is exact, so many values end in a true half and put the tie
        // rule to the test.
        const double value = (double(random()) - 2147483648.0) / double(1u << (random() % 30));
        const int32_t decimals = int32_t(random() % 9) - 1;
        char real[40];
        // Hexadecimal floating point hands Python the identical double, leaving only the
        // formatting to compare.
        std::snprintf(real, sizeof real, "%a", value);
        input << real << ' ' << decimals << ' ' << Utf8(chart::FormatNumber(value, decimals)) << '\n';
    }
    // Zeros are stripped only when decimals were asked for; with 0 decimals there is no separator,
    // and stripping would turn 100 into 1.
    const char* program = R"(
import sys
bad = 0
for line in sys.stdin:
    real, decimals, got = line.split()
    value, decimals = float.fromhex(real), int(decimals)
    text = '%f' % value if decimals == -1 else '%.*f' % (decimals, value)
    if decimals:
        while len(text) > 1 and text[-1] == '0': text = text[:-1]
        if len(text) > 1 and not text[-1].isdigit(): text = text[:-1]
    bad += text != got
print('ok' if not bad else '%d differences' % bad)
)";
    EXPECT_EQ(RunPythonJudge(program, input.str()), "ok\n");
}

TEST(NumberFormat, ThroughANumericMask) {
    // The mask sets decimals, separators and padding: two places after the comma round 1234.5678
    // to 1 234,57, and 000 pads 7 to 007. The percent sign is plain text and does not scale the
    // value.
    const struct {
        const char16_t* mask;
        double value;
        const char* text;
    } cases[] = {{u"99,9 %", 12.5, "12,5 %"}, {u"9 999,99", 1234.5678, "1 234,57"}, {u"000", 7.4, "007"}};
    for (const auto& c : cases) {
        CXNumericMask mask(c.mask);
        EXPECT_EQ(Utf8(chart::FormatWithMask(c.value, mask)), c.text) << c.value;
    }
}

// Each channel moves by 0x40 and stops at 0xFF or 0 without carrying into its neighbour: 0xC8 +
// 0x40 would be 0x108 and becomes 0xFF. The last case shows that the top byte is dropped from the
// result.
TEST(ChartColours, ShadesByChannel) {
    const struct {
        uint32_t colour, lighter, darker;
    } cases[] = {{0x808080, 0xC0C0C0, 0x404040}, {0xC8C8C8, 0xFFFFFF, 0x888888}, {0x404040, 0x808080, 0x000000},
                 {0x414141, 0x818181, 0x010101}, {0xFF00C0BF, 0x40FFFF, 0x00807F}};
    for (const auto& c : cases) {
        EXPECT_EQ(chart::LighterShade(c.colour), c.lighter) << std::hex << c.colour;
        EXPECT_EQ(chart::DarkerShade(c.colour), c.darker) << std::hex << c.colour;
    }
}

TEST(ChartColours, AnglesAndTheTurnConstant) {
    // Comparing bits pins the constant to 6.28318530718, which is slightly more than two pi. A
    // more precise value would break the exact 0.0 expected for one full turn below.
    uint64_t bits;
    std::memcpy(&bits, &chart::kFullTurn, sizeof bits);
    EXPECT_EQ(bits, 0x401921FB54442EEAull);
    EXPECT_DOUBLE_EQ(chart::NormalizeAngle(-0.5), 5.78318530718);
    EXPECT_EQ(chart::NormalizeAngle(6.28318530718), 0.0);
    EXPECT_EQ(chart::NormalizeAngle(1.0), 1.0);
    // At 1e300 subtracting a single turn no longer changes the double, so a loop that takes off
    // turns one by one would never end.
    for (double far : {1e300, -1e300, 1e12, -7e9}) {
        const double a = chart::NormalizeAngle(far);
        EXPECT_GE(a, 0.0) << far;
        EXPECT_LT(a, chart::kFullTurn) << far;
    }
    EXPECT_EQ(chart::NormalizeAngle(std::numeric_limits<double>::infinity()), 0.0);
    EXPECT_EQ(chart::NormalizeAngle(std::nan("")), 0.0);
    // The first argument is the angle where a turn begins. From 0, the angles 6 and 7 lie on
    // either side of 6.283; from 1, the angles 0.5 and 1.5 lie on either side of the start itself.
    EXPECT_FALSE(chart::InDifferentTurns(0, 1, 2));
    EXPECT_TRUE(chart::InDifferentTurns(0, 6, 7));
    EXPECT_TRUE(chart::InDifferentTurns(1, 0.5, 1.5));
}

TEST(FontConversion, HeightWeightAndFace) {
    // Heights depend on this global setting: 12 points at 96 dpi are 12 * 96 / 72 = 16 pixels,
    // stored as a negative height.
    platform::gdi::SetScreenDpi(96, 96);
    frame::CXFontDesc font;
    font.SetFaceName(u"Arial");
    font.size = 12;
    font.styleFlags = 0x0C;
    LOGFONTW record;
    // The filler makes a field that the conversion leaves untouched show up as non-zero in the
    // checks below.
    std::memset(&record, 0x55, sizeof record);
    chart::FontDescToLogFont(font, &record);
    EXPECT_EQ(record.lfHeight, -16);
    EXPECT_EQ(record.lfWeight, 700);
    EXPECT_EQ(record.lfItalic, 1);
    EXPECT_EQ(record.lfUnderline, 0);
    EXPECT_EQ(record.lfStrikeOut, 0);
    EXPECT_EQ(record.lfWidth, 0);
    EXPECT_EQ(record.lfCharSet, 0);
    EXPECT_EQ(std::u16string(record.lfFaceName), u"Arial");
    // The same record is used again, so bold and italic from the first font must not linger. The
    // face name is cut to 31 characters plus the terminator, and size -9 gives the height of 9
    // points, 12 pixels.
    font.SetFaceName(std::u16string(200, u'F').c_str());
    font.size = -9;
    font.styleFlags = 0x12;
    chart::FontDescToLogFont(font, &record);
    EXPECT_EQ(std::u16string(record.lfFaceName).size(), 31u);
    EXPECT_EQ(record.lfHeight, -12);
    EXPECT_EQ(record.lfWeight, 400);
    EXPECT_EQ(record.lfUnderline, 1);
    EXPECT_EQ(record.lfStrikeOut, 1);
    platform::gdi::SetScreenDpi(120, 120);
    font.size = 12;
    chart::FontDescToLogFont(font, &record);
    EXPECT_EQ(record.lfHeight, -20);
    // Puts the shared resolution back for tests that run later in the same process.
    platform::gdi::SetScreenDpi(96, 96);
}

}  // namespace
