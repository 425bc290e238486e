/*
 * Checks the functions that work on numbers as plain text with a point for the decimal: layout and
 * rounding, moves by a factor of 100, and the rounding of value cells. No mask object or device
 * setting is involved, so the tests use no fixture. In the numeric limits -1 means that the limit
 * is not applied.
 */
#include <gtest/gtest.h>

#include "tests/values/masks/mask_test_support.h"
#include "values/decimal/decimal.h"
#include "values/masks/number_text.h"
#include "values/value.h"

using masks_test::Text;

namespace {

TEST(NumberTextTest, FormatNumberText) {
    struct Case {
        const char16_t* text;
        int32_t width, decimals, significant, alignment;
        bool expand;
        const char* expected;
    } cases[] = {
        {u"  +12.30  ", -1, -1, -1, 0, true, "12.3"},
        {u"1.23456", -1, 2, -1, 0, true, "1.23"},
        {u"1.235", -1, 2, -1, 0, true, "1.24"},
        {u"9.995", -1, 2, -1, 0, true, "10"},
        {u"-9.5", -1, 0, -1, 0, true, "-10"},
        {u"-0.001", -1, 2, -1, 0, true, "0"},
        {u"1.5E3", -1, -1, -1, 0, true, "1500"},
        {u"1.5e-3", -1, -1, -1, 0, true, "0.0015"},
        {u"-2.5E1", -1, -1, -1, 0, true, "-25"},
        {u"1.5E+10", -1, -1, -1, 0, false, "1.5E+10"},
        {u"123456", -1, -1, 2, 0, true, "120000"},
        {u"0.0012345", -1, -1, 3, 0, true, "0.00123"},
        {u"996", -1, -1, 2, 0, true, "1000"},
        {u"12.5", 3, -1, -1, 0, true, "*E*"},
        {u"12", 5, -1, -1, 0, true, "   12"},
        {u"12", 5, -1, -1, 1, true, "12   "},
    };
    for (const Case& c : cases) {
        CXString text(c.text);
        values::nFormatNumberText(text, c.width, c.decimals, c.significant, c.alignment, c.expand);
        EXPECT_EQ(Text(text), c.expected) << Utf8(c.text);
    }
    // The exponent asks for a million characters; the result is the 1 and 49 zeros.
    CXString huge(u"1E999999");
    values::nFormatNumberText(huge, -1, -1, -1, 0, true);
    EXPECT_EQ(Text(huge), "1" + std::string(49, '0'));  // expansion stops at 50 characters
    CXString wild(u"1.5");
    // The decimals are an upper limit, not a padding width, so a huge count leaves the text as it
    // is.
    values::nFormatNumberText(wild, -1, 1 << 30, -1, 0, true);
    EXPECT_EQ(Text(wild), "1.5");
}

TEST(NumberTextTest, PercentPointMoves) {
    struct Case {
        const char16_t* text;
        const char* times100;
        const char* div100;
    } cases[] = {
        {u"0", "0", "0"},         {u"0.125", "12.5", "0.00125"}, {u"3", "300", "0.03"},
        {u"-0.05", "-5", "-0.0005"}, {u"1250", "125000", "12.5"},  {u"12.5", "1250", "0.125"},
    };
    for (const Case& c : cases) {
        CXString out;
        values::nPercentTimes100(c.text, out);
        EXPECT_EQ(Text(out), c.times100) << Utf8(c.text);
        values::nPercentDiv100(c.text, out);
        EXPECT_EQ(Text(out), c.div100) << Utf8(c.text);
    }
}

TEST(NumberTextTest, RoundValueTextOfRealsAndCurrency) {
    CXValue real, out;
    CXValue::SetType12(&real, 2.0 / 3.0);
    values::nRoundValueText(&real, &out, 2);
    const char16_t* text = nullptr;
    // The status is checked as fatal because the text pointer is null until the call succeeds.
    ASSERT_EQ(CXValue::nGetString(&out, &text), 0u);
    EXPECT_EQ(Utf8(text), "0.67");
    CXValue::SetType12(&real, 2.5);
    values::nRoundValueText(&real, &out, 3);
    // The pointer is fetched again after each rounding, since the output cell has been given a new
    // text.
    CXValue::nGetString(&out, &text);
    EXPECT_EQ(Utf8(text), "2.5");
    // Infinity has no digits to round and gives the overflow text.
    CXValue::SetType12(&real, 1.0 / 0.0);
    values::nRoundValueText(&real, &out, 2);
    CXValue::nGetString(&out, &text);
    EXPECT_EQ(Utf8(text), "+++++");

    CXValue money;
    CXDecimal amount;
    // A currency amount goes through CXDecimal, so its six decimals are kept exactly and -1 can
    // return them all.
    CXDecimal::SetText(&amount, u"12.345678");
    CXValue::SetType10(&money, &amount);
    values::nRoundValueText(&money, &out, 2);
    CXValue::nGetString(&out, &text);
    EXPECT_EQ(Utf8(text), "12.35");
    values::nRoundValueText(&money, &out, -1);  // unrounded
    CXValue::nGetString(&out, &text);
    EXPECT_EQ(Utf8(text), "12.345678");
}

}  // namespace
