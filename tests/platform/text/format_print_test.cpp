/*
 * Checks the printf-style functions that follow the Windows C library, in wide and narrow form.
 * Fixed cases pin the conversions where Windows differs from other C libraries: text widths,
 * integer sizes, exponents, infinities and NaN. Random reals are compared with Python's formatting
 * of the same doubles. Random formats go into small framed buffers to check the bounds and each
 * function's return value, and the last test covers widths far larger than any buffer.
 */
#include "platform/text/format_print.h"

#include "tests/support/python_judge.h"
#include "tests/platform/text/utf8_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Formats into 512 units and builds the string from the returned length, so a wrong length shows
// even if the text is right. A negative result fails the check and gives "<cut>".
template <class... Args>
std::u16string Wide(const char16_t* format, Args... args) {
    char16_t buffer[512];
    int n = _snwprintf(buffer, 512, format, args...);
    EXPECT_GE(n, 0);
    return n < 0 ? u"<cut>" : std::u16string(buffer, size_t(n));
}

template <class... Args>
std::string Narrow(const char* format, Args... args) {
    char buffer[512];
    int n = _snprintf(buffer, 512, format, args...);
    EXPECT_GE(n, 0);
    return n < 0 ? "<cut>" : std::string(buffer, size_t(n));
}

}  // namespace

TEST(FormatPrint, WideConversionsFollowTheWindowsLibrary) {
    // In a wide format %s means wide text and %S narrow text; the l and h prefixes fix the width
    // whatever the format is.
    EXPECT_EQ(Wide(u"[%s|%ls|%S|%hs]", u"wide", u"long", "narrow", "short"), u"[wide|long|narrow|short]");
    EXPECT_EQ(Wide(u"%c%C%hc%lc", int(u'é'), int('A'), int('b'), int(u'€')), u"éAb€");
    // Narrow bytes go through the Windows Western code page, where 0x80 is the euro sign. Latin-1
    // would give a control character.
    EXPECT_EQ(Wide(u"%S", "caf\xE9 \x80"), u"café €");
    EXPECT_EQ(Wide(u"%s|%S", static_cast<const char16_t*>(nullptr), static_cast<const char*>(nullptr)),
              u"(null)|(null)");
    // %ld reads 32 bits, as long does on Windows, and %Id reads a pointer-sized value.
    EXPECT_EQ(Wide(u"%I64d %I64u %I32d %lld %ld %Id", INT64_MIN, UINT64_MAX, int32_t(-5),
                   int64_t(1) << 40, int32_t(-7), int64_t(-9)),
              u"-9223372036854775808 18446744073709551615 -5 1099511627776 -7 -9");
    // The prefixes cut the value to 16 or 8 bits: 70000 - 65536 = 4464 and 300 - 256 = 44.
    EXPECT_EQ(Wide(u"%hd %hu %hhd", 70000, 70000, 300), u"4464 4464 44");
    // Star arguments are taken from the list before the value they apply to, width first and then
    // precision.
    EXPECT_EQ(Wide(u"[%*d|%-*d|%.*s|%*.*f]", 5, 42, 4, 7, 2, u"abcdef", 8, 2, 3.14159),
              u"[   42|7   |ab|    3.14]");
    // A negative star width means left alignment in the absolute width, here 4.
    EXPECT_EQ(Wide(u"[%*d]", -4, 1), u"[1   ]");
    EXPECT_EQ(Wide(u"%p", reinterpret_cast<void*>(uintptr_t(0xBEEF12))), u"0000000000BEEF12");
    EXPECT_EQ(Wide(u"%x %X %#x %#X %o %#o %#o", 255, 255, 255, 255, 8, 8, 0),
              u"ff FF 0xff 0XFF 10 010 0");
    // The sign counts towards the width, so -42 in %05d has two zeros. A precision switches off
    // zero padding, so %08.3d pads "007" with blanks, and %.0d prints nothing for 0.
    EXPECT_EQ(Wide(u"[%+d|% d|%05d|%-5d|%.3d|%08.3d|%.0d]", 3, 3, -42, -42, 7, 7, 0),
              u"[+3| 3|-0042|-42  |007|     007|]");
    EXPECT_EQ(Wide(u"%10.4s|%-6s|", u"abcdefgh", u"ab"), u"      abcd|ab    |");
    // An unknown conversion loses its percent and keeps its letter; a lone percent at the end
    // prints nothing.
    EXPECT_EQ(Wide(u"%% %y %"), u"% y ");
    int sink = 0;
    // %n stores nothing but still uses up its argument; otherwise %d would read the pointer and
    // not the 5.
    EXPECT_EQ(Wide(u"a%nb%d", &sink, 5), u"ab5");
    EXPECT_EQ(sink, 0);
}

TEST(FormatPrint, NarrowConversionsSwapTheTextWidths) {
    // In a narrow format %s and %S change roles. U+00E9 becomes the byte 0xE9, and U+4E2D, which
    // the code page lacks, becomes a question mark.
    EXPECT_EQ(Narrow("[%s|%S|%ls|%hs]", "narrow", u"wid\u00E9", u"\u4E2D", "h"), "[narrow|wid\xE9|?|h]");
    EXPECT_EQ(Narrow("%c%C", 'x', int(u'€')), "x\x80");
    // 2.25 is exactly representable and lies midway, so it rounds to the even digit and gives 2.2.
    EXPECT_EQ(Narrow("%I64x %5.1f", uint64_t(0xABCDEF0123), 2.25), "abcdef0123   2.2");
}

TEST(FormatPrint, RealsUseTheCLocaleAndThreeDigitExponents) {
    // A decimal comma in the process locale must not leak in.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the string that the pointer
    // refers to.
    std::string saved = previous ? previous : "C";
    // The first installed locale wins. If none is installed, the checks run under the locale
    // already set.
    for (const char* name : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    EXPECT_EQ(Wide(u"%f|%.2f|%e|%E|%g|%G", 1.5, 2.345, 12345.678, 0.00012, 1e-5, 1e20),
              u"1.500000|2.35|1.234568e+004|1.200000E-004|1e-005|1E+020");
    std::setlocale(LC_NUMERIC, saved.c_str());
    // %g turns to exponent form when the exponent reaches the precision, 6 by default: 100000 has
    // exponent 5 and stays plain, 1000000 has 6 and does not. The # flag keeps the trailing zeros.
    EXPECT_EQ(Wide(u"%g|%g|%g|%#g|%.3g|%g", 100000.0, 1000000.0, 0.0001, 1.0, 3.14159, 0.0),
              u"100000|1e+006|0.0001|1.00000|3.14|0");
    EXPECT_EQ(Wide(u"[%+.1f|% .0e|%08.2f|%-8.1f|%#.0f|%.0e]", 2.25, 5.0, -3.5, 1.0, 2.0, 1234.0),
              u"[+2.2| 5e+000|-0003.50|1.0     |2.|1e+003]");
    double infinity = HUGE_VAL;
    EXPECT_EQ(Wide(u"%f|%f|%f|%f|%5.1f", infinity, -infinity, std::nan(""), -std::nan(""), -0.0),
              u"1.#INF|-1.#INF|1.#QNAN|-1.#IND| -0.0");
    EXPECT_EQ(Wide(u"%.3e", 1e300 * 10), u"1.000e+301");
    std::vector<char16_t> longFraction(1300);
    // One digit, the point and 1200 decimals make 1202 characters, more than the helpers' buffers
    // hold.
    EXPECT_EQ(_snwprintf(longFraction.data(), longFraction.size(), u"%.1200f", 0.5), 1202);
    EXPECT_EQ(std::u16string(longFraction.data(), 4), u"0.50");
}

TEST(FormatPrint, RandomRealsMatchPythonFormatting) {
    std::mt19937_64 random(42);
    std::string input, ours;
    const char* conversions[] = {"f", "e", "g", "E", "G"};
    for (int i = 0; i < 600; ++i) {
        double value;
        // The values rotate between scaled integers, raw 64-bit patterns that reach extreme
        // exponents, and short decimals with up to three places.
        switch (i % 3) {
        case 0: value = std::ldexp(double(random() % 1000000) - 500000, int(random() % 60) - 40); break;
        case 1: {
            uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
            // Infinity and NaN are replaced because their Windows spellings differ from Python's.
            if (!std::isfinite(value)) value = 1.25;
            break;
        }
        default: value = double(random() % 100000) / 1000.0; break;
        }
        // Every fiftieth case asks for 300 to 799 digits, the others for 0 to 17.
        int precision = i % 50 == 0 ? 300 + int(random() % 500) : int(random() % 18);
        const char* conversion = conversions[random() % 5];
        if (conversion[0] == 'f' && std::fabs(value) > 1e30) conversion = "e";
        char format[32];
        std::snprintf(format, sizeof format, "%%.%d%s", precision, conversion);
        char spec[96];
        // %a writes the double in hexadecimal without rounding, so Python formats exactly the same
        // value. The judge splits each line at the blank, so the format must not contain one.
        std::snprintf(spec, sizeof spec, "%s %a\n", format, value);
        input += spec;
        char out[4096];
        ASSERT_GE(_snprintf(out, sizeof out, format, value), 0);
        ours += std::string(out) + "\n";
    }
    // Python's % is the C formatting with correct rounding; the exponent is
    // widened to three digits as the Windows library writes it.
    std::string judged = RunPythonJudge(R"(
import re, sys
for line in sys.stdin.read().splitlines():
    fmt, value = line.split()
    text = fmt % float.fromhex(value)
    print(re.sub(r'([eE][+-])(\d+)$', lambda m: m.group(1) + m.group(2).rjust(3, '0'), text))
)", input);
    EXPECT_EQ(ours, judged);
}

// Random formats and texts into small buffers framed by canaries: nothing is
// written outside the count, and the result follows each function's contract.
TEST(FormatPrint, NeverWritesPastTheCount) {
    std::mt19937 random(2024);
    // Builds one conversion from a random flag, an optional width and an optional precision, such
    // as "%-12.5s".
    auto spec = [&](const char16_t* conversion) {
        std::u16string s = u"%";
        const char16_t* flags[] = {u"", u"-", u"+", u"0", u" ", u"#", u"-0"};
        s += flags[random() % 7];
        if (random() % 2) s += Wide(u"%d", int(random() % 40));
        if (random() % 2) s += Wide(u".%d", int(random() % 20));
        return s + conversion;
    };
    const char16_t* reals[] = {u"f", u"e", u"g"};
    constexpr char16_t kCanary = 0xCAFE;
    for (int round = 0; round < 3000; ++round) {
        // All calls below must pass their arguments in the order of these five conversions: text,
        // int, double, text, 64-bit integer.
        std::u16string format = u"ab" + spec(u"s") + u"-" + spec(u"d") + u"+" + spec(reals[random() % 3]) +
                                u"=" + spec(u"S") + u"." + spec(u"I64x") + u"~";
        std::u16string text(size_t(random() % 30), u'w');
        std::string narrow(size_t(random() % 30), 'n');
        int integer = int(uint32_t(random()));
        double real = std::ldexp(double(random()), int(random() % 200) - 100);
        // The shift moves the value past 32 bits, so reading too few bits would change the output.
        int64_t wide = int64_t(random()) << 20;
        // Counts the output without a buffer; this length is the reference for the wide calls that
        // follow.
        int needed = _scwprintf(format.c_str(), text.c_str(), integer, real, narrow.c_str(), wide);
        ASSERT_GE(needed, 0);
        std::vector<char16_t> full(size_t(needed) + 1);
        ASSERT_EQ(_snwprintf(full.data(), full.size(), format.c_str(), text.c_str(), integer, real,
                             narrow.c_str(), wide),
                  needed);

        size_t count = random() % 24;
        std::vector<char16_t> frame(count + 16, kCanary);
        char16_t* buffer = frame.data() + 8;
        int n = _snwprintf(buffer, count, format.c_str(), text.c_str(), integer, real, narrow.c_str(), wide);
        for (size_t i = 0; i < 8; ++i) ASSERT_EQ(frame[i], kCanary);
        for (size_t i = 8 + count; i < frame.size(); ++i) ASSERT_EQ(frame[i], kCanary) << round;
        // _snwprintf has three outcomes: with room to spare it terminates the text, with an exact
        // fit it returns the length and adds no terminator, and when the text is too long it
        // returns -1.
        if (size_t(needed) < count) {
            ASSERT_EQ(n, needed);
            ASSERT_EQ(buffer[needed], 0);
        } else if (size_t(needed) == count) {
            ASSERT_EQ(n, needed);
        } else {
            ASSERT_EQ(n, -1);
        }
        // Even when the text is cut, the buffer holds as much of its start as fits.
        ASSERT_EQ(std::u16string(buffer, std::min(count, size_t(needed))),
                  std::u16string(full.data(), std::min(count, size_t(needed))));

        // The frame is refilled so that nothing left by the previous call can pass for output of
        // the next one.
        std::fill(frame.begin(), frame.end(), kCanary);
        n = swprintf_s(buffer, count, format.c_str(), text.c_str(), integer, real, narrow.c_str(), wide);
        for (size_t i = 0; i < 8; ++i) ASSERT_EQ(frame[i], kCanary);
        for (size_t i = 8 + count; i < frame.size(); ++i) ASSERT_EQ(frame[i], kCanary);
        // swprintf_s needs room for the terminator, so the exact fit that _snwprintf accepts is a
        // failure here.
        ASSERT_EQ(n, size_t(needed) < count ? needed : -1);
        // A cut result is still terminated in its last unit, but a count of 0 has no unit to
        // check.
        if (count) {
            ASSERT_EQ(buffer[std::min(count - 1, size_t(needed))], 0);
        }

        // The format is plain ASCII, so the conversion keeps its length. The two text arguments
        // trade places below because %s now reads bytes and %S wide text.
        std::string narrowFormat = Utf8(format);
        std::vector<char> bytes(count + 16, char(0xA5));
        int m = _snprintf(bytes.data() + 8, count, narrowFormat.c_str(), narrow.c_str(), integer, real,
                          text.c_str(), wide);
        for (size_t i = 0; i < 8; ++i) ASSERT_EQ(bytes[i], char(0xA5));
        for (size_t i = 8 + count; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], char(0xA5));
        ASSERT_EQ(m, size_t(needed) <= count ? needed : -1);
    }
}

TEST(FormatPrint, HugeWidthsAreCountedWithoutBeingWritten) {
    char16_t buffer[8] = {};
    EXPECT_EQ(_snwprintf(buffer, 8, u"%999999999d", 1), -1);
    EXPECT_EQ(_scwprintf(u"%999999999d", 1), 999999999);
    // The digit 1 and the point add two to the 999999999 decimals.
    EXPECT_EQ(_scwprintf(u"%.999999999f", 1.0), 1000000001);
    // The width is held at 2^30, so the count still fits an int.
    EXPECT_EQ(_scwprintf(u"%*s", 0x7FFFFFFF, u"x"), 1073741824);
    // A null buffer with count 0 asks for the length. A real buffer with count 0 gives -1, as the
    // random test expects.
    EXPECT_EQ(_snwprintf(nullptr, 0, u"%d", 12345), 5);
    EXPECT_EQ(_snwprintf(buffer, 8, nullptr), -1);
    EXPECT_EQ(swprintf_s(buffer, 0, u"x"), -1);
}
