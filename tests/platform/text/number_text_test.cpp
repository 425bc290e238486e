/*
 * Checks conversions between numbers and text that follow the Windows C library. The first tests
 * turn doubles into digits, the others read integers and reals from narrow and wide text. Tables
 * pin the rules for rounding, saturation and where reading stops. The last test compares random
 * decimal texts with Python's own reading, bit for bit.
 */
#include "platform/text/number_text.h"

#include "tests/support/python_judge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

TEST(NumberText, GcvtKeepsThePointAndWidensExponents) {
    struct Case {
        double value;
        int digits;
        const char* expected;
    };
    // The point stays even with no decimals after it, as in "100.". The exponent form starts when
    // the exponent reaches the digit count: 1234567 has exponent 6, so with 3 digits it becomes
    // 1.23e+006.
    const Case cases[] = {
        {1.5, 6, "1.5"},         {100, 6, "100."},          {-3.1415e5, 7, "-314150."},
        {1e20, 6, "1.e+020"},    {1.25e-7, 3, "1.25e-007"}, {0.000123456, 3, "0.000123"},
        {1234567, 3, "1.23e+006"}, {0, 5, "0."},            {-2.5, 1, "-2."},
        {123.456, 5, "123.46"},
    };
    for (const Case& c : cases) {
        char buffer[64];
        EXPECT_STREQ(_gcvt(c.value, c.digits, buffer), c.expected) << c.value;
    }
}

TEST(NumberText, FcvtDigitsAndPointPosition) {
    struct Case {
        double value;
        int count;
        const char* digits;
        int decimal;
        int sign;
    };
    // The digits come without a point, whose position is given apart: "3141590" with 1 means
    // 3.141590. A negative position counts zeros after the point, so "1200" with -2 means
    // 0.001200. 1e-9 rounds to zero at six decimals and gives the same as 0.0.
    const Case cases[] = {
        {3.14159, 6, "3141590", 1, 0},   {-0.0012, 6, "1200", -2, 1}, {0.0, 6, "000000", 0, 0},
        {123.456, 0, "123", 3, 0},       {1e-9, 6, "000000", 0, 0},   {98765.4321, 2, "9876543", 5, 0},
    };
    for (const Case& c : cases) {
        // Starting at 99 shows that both results are really written, even where 0 is expected.
        int decimal = 99, sign = 99;
        EXPECT_STREQ(_fcvt(c.value, c.count, &decimal, &sign), c.digits) << c.value;
        EXPECT_EQ(decimal, c.decimal) << c.value;
        EXPECT_EQ(sign, c.sign) << c.value;
    }
}

TEST(NumberText, IntegersStopAtTheFirstNonDigitAndSaturate) {
    EXPECT_EQ(_atoi64("  -123abc"), -123);
    EXPECT_EQ(_atoi64("+9223372036854775807"), INT64_MAX);
    EXPECT_EQ(_atoi64("9223372036854775808"), INT64_MAX);
    // This is the exact minimum, so it must be read without overflow; the next text goes past it
    // and stays at the limit.
    EXPECT_EQ(_atoi64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(_atoi64("-99999999999999999999"), INT64_MIN);
    EXPECT_EQ(_atoi64("x1"), 0);
    EXPECT_EQ(_atoi64(""), 0);
    EXPECT_EQ(_wtol(u" 42 "), 42);
    EXPECT_EQ(_wtol(u"12,5"), 12);
    // _wtol returns 32 bits, as long has on Windows, so it stops at the 32-bit limits.
    EXPECT_EQ(_wtol(u"2147483648"), INT32_MAX);
    EXPECT_EQ(_wtol(u"-2147483649"), INT32_MIN);
    EXPECT_EQ(_wtoi64(u"-77"), -77);
}

TEST(NumberText, RealsReadOnlyTheDecimalForm) {
    struct Case {
        const char16_t* text;
        double value;
        size_t consumed;
    };
    // The last column counts the units read, leading blanks included: "  3.25xyz" gives 2 + 4 = 6.
    // An exponent without digits is left unread, so "1e" uses one unit, and "0x10" stops after the
    // 0. Text with no number uses none, not even a part of "inf".
    const Case cases[] = {
        {u"  3.25xyz", 3.25, 6}, {u"1e5", 1e5, 3},    {u"1e", 1, 1},   {u"-.5", -0.5, 3},
        {u".", 0, 0},            {u"inf", 0, 0},      {u"0x10", 0, 1}, {u"12,5", 12, 2},
        {u"+7E-2!", 0.07, 5},    {u"", 0, 0},
    };
    for (const Case& c : cases) {
        char16_t* end = nullptr;
        EXPECT_EQ(CLocaleWcstod(c.text, &end), c.value);
        EXPECT_EQ(size_t(end - c.text), c.consumed);
    }
    // Values too large become infinity with their sign, and the end pointer may be null.
    EXPECT_EQ(CLocaleWcstod(u"1e400", nullptr), HUGE_VAL);
    EXPECT_EQ(CLocaleWcstod(u"-1e400", nullptr), -HUGE_VAL);
    EXPECT_EQ(CLocaleAtof("2.5e3"), 2500.0);
    EXPECT_EQ(_wtof(u"0.125"), 0.125);
}

TEST(NumberText, RandomDecimalTextsReadAsPythonReadsThem) {
    std::mt19937 random(99);
    std::string input, ours;
    for (int i = 0; i < 500; ++i) {
        std::string text;
        if (random() % 3 == 0) text += '-';
        for (int n = int(random() % 18); n >= 0; --n) text += char('0' + random() % 10);
        text += '.';
        for (int n = int(random() % 18); n > 0; --n) text += char('0' + random() % 10);
        // Exponents run from -350 to 349, past both ends of the range of a double, so infinities
        // and zeros turn up too.
        if (random() % 2) text += "e" + std::to_string(int(random() % 700) - 350);
        input += text + "\n";
        std::u16string wide(text.begin(), text.end());
        char line[64];
        // %a shows every bit of the double, so an error in the last place is visible, where a
        // short decimal could hide it.
        std::snprintf(line, sizeof line, "%a\n", CLocaleWcstod(wide.c_str(), nullptr));
        ours += line;
    }
    // Infinity and zero are printed apart because Python's float.hex spells them differently from
    // C's %a.
    std::string judged = RunPythonJudge(R"(
import sys, math
for line in sys.stdin.read().split():
    v = float(line)
    if math.isinf(v):
        print('-inf' if v < 0 else 'inf'); continue
    if v == 0:
        print('-0x0p+0' if math.copysign(1, v) < 0 else '0x0p+0'); continue
    m, e = math.frexp(abs(v))
    # The C library's %a form: 0x1.<hex digits without trailing zeros>p<exp>.
    h = float.hex(abs(v))
    mant, exp = h[2:].split('p')
    lead, frac = mant.split('.')
    frac = frac.rstrip('0')
    print(('-' if v < 0 else '') + '0x' + lead + ('.' + frac if frac else '') + 'p' + ('+' if int(exp) >= 0 else '') + str(int(exp)))
)", input);
    EXPECT_EQ(ours, judged);
}
