#include <gtest/gtest.h>

#include <string>

#include "values/decimal/decimal.h"

namespace {

CXDecimal Parse(const char16_t* text) {
    CXDecimal d;
    EXPECT_NE(CXDecimal::SetText(&d, text), nullptr) << "parsing failed";
    return d;
}

std::u16string Text(const CXDecimal& d) {
    char16_t out[CXDecimal::kTextCapacity];
    CXDecimal::GetText(&d, out);
    return out;
}

TEST(Decimal, OneIsStoredAsAMillionLittleEndian) {
    CXDecimal d;
    CXDecimal::SetInt32(&d, 1);
    const uint8_t expected[10] = {0x40, 0x42, 0x0F, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(0, memcmp(d.bytes, expected, 10));
    CXDecimal::SetInt32(&d, -1);
    EXPECT_EQ(0xFF, d.bytes[9]);
    EXPECT_EQ(u"-1", Text(d));
}

TEST(Decimal, ParsesAndPrintsShortestText) {
    struct Case { const char16_t* in; const char16_t* out; };
    const Case cases[] = {
        {u"1.5", u"1.5"}, {u"2", u"2"}, {u"0", u"0"}, {u"-0.25", u"-0.25"},
        {u"  -12.3456789", u"-12.345678"}, {u"12,5", u"12"}, {u"+7.", u"7"},
        {u"", u"0"}, {u"abc", u"0"}, {u"1.2.3", u"1.2"}, {u"\t5", u"0"},
        {u"604462909807314587.353087", u"604462909807314587.353087"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.out, Text(Parse(c.in)));
}

TEST(Decimal, ParsingBeyondTheRangeFails) {
    CXDecimal d;
    EXPECT_EQ(nullptr, CXDecimal::SetText(&d, u"604462909807314587.353088"));
    EXPECT_EQ(nullptr, CXDecimal::SetText(&d, u"-99999999999999999999"));
    EXPECT_EQ(nullptr, CXDecimal::SetText(&d, u"604462909807314588"));
}

TEST(Decimal, AdditionReachingTheInvalidPatternOverflows) {
    CXDecimal a = Parse(u"-302231454903657293.676544");
    CXDecimal b = a;
    EXPECT_EQ(nullptr, CXDecimal::Add(&a, &b));
    EXPECT_TRUE(CXDecimal::IsInvalid(&a));  // the wrapped sum is kept
    CXDecimal max = Parse(u"604462909807314587.353087"), one;
    CXDecimal::SetInt32(&one, 1);
    EXPECT_EQ(nullptr, CXDecimal::Add(&max, &one));
}

TEST(Decimal, DivisionRoundsHalfAwayFromZero) {
    struct Case { int a, b; const char16_t* out; };
    const Case cases[] = {{1, 3, u"0.333333"}, {2, 3, u"0.666667"}, {-2, 3, u"-0.666667"}, {10, -4, u"-2.5"}};
    for (const Case& c : cases) {
        CXDecimal a, b;
        CXDecimal::SetInt32(&a, c.a);
        CXDecimal::SetInt32(&b, c.b);
        ASSERT_NE(nullptr, CXDecimal::Divide(&a, &b));
        EXPECT_EQ(c.out, Text(a));
    }
    CXDecimal a = Parse(u"1"), zero = Parse(u"0");
    EXPECT_EQ(nullptr, CXDecimal::Divide(&a, &zero));
}

TEST(Decimal, MultiplicationRoundsAndDetectsOverflow) {
    CXDecimal a = Parse(u"0.000001"), b = Parse(u"0.5");
    ASSERT_NE(nullptr, CXDecimal::Multiply(&a, &b));
    EXPECT_EQ(u"0.000001", Text(a));
    CXDecimal big = Parse(u"1000000000000"), copy = big;
    EXPECT_EQ(nullptr, CXDecimal::Multiply(&big, &copy));
    CXDecimal c = Parse(u"-1.5"), d = Parse(u"-2");
    CXDecimal::Multiply(&c, &d);
    EXPECT_EQ(u"3", Text(c));
}

TEST(Decimal, Rounding) {
    struct Case { const char16_t* in; int n; const char16_t* out; };
    const Case cases[] = {
        {u"2.5", 0, u"3"}, {u"-2.5", 0, u"-3"}, {u"2.4999", 0, u"2"}, {u"1.23456", 4, u"1.2346"},
        {u"-1.000005", 5, u"-1.00001"}, {u"1.234567", 6, u"1.234567"}, {u"1.234567", 9, u"1.234567"},
    };
    for (const Case& c : cases) {
        CXDecimal d = Parse(c.in);
        ASSERT_NE(nullptr, CXDecimal::Round(&d, c.n));
        EXPECT_EQ(c.out, Text(d));
    }
}

TEST(Decimal, RoundingToANegativeCountIsRefusedAndKeepsTheValue) {
    CXDecimal d = Parse(u"12.75");
    EXPECT_EQ(nullptr, CXDecimal::Round(&d, -1));
    EXPECT_EQ(u"12.75", Text(d));
}

TEST(Decimal, FloorAndFraction) {
    struct Case { const char16_t* in; const char16_t* floor; const char16_t* fraction; };
    const Case cases[] = {{u"-12.5", u"-13", u"0.5"}, {u"12.5", u"12", u"0.5"}, {u"-3", u"-3", u"0"}};
    for (const Case& c : cases) {
        CXDecimal f = Parse(c.in), g = f;
        EXPECT_EQ(c.floor, Text(*CXDecimal::Floor(&f)));
        EXPECT_EQ(c.fraction, Text(*CXDecimal::Fraction(&g)));
    }
}

TEST(Decimal, IntegerConversions) {
    int32_t n;
    CXDecimal d = Parse(u"-7.999992");
    EXPECT_EQ(1, CXDecimal::GetInt32(&d, &n));
    EXPECT_EQ(-7, n);
    d = Parse(u"7.999993");  // rounds to 1/65536 first
    CXDecimal::GetInt32(&d, &n);
    EXPECT_EQ(8, n);
    d = Parse(u"3000000000");
    EXPECT_EQ(0, CXDecimal::GetInt32(&d, &n));
    d = Parse(u"-2147483648");
    EXPECT_EQ(1, CXDecimal::GetInt32(&d, &n));
    EXPECT_EQ(INT32_MIN, n);

    int32_t r32;
    int64_t r64;
    d = Parse(u"-2.5");
    CXDecimal::GetRoundedInt(&d, &r32, &r64);
    EXPECT_EQ(-3, r32);
    EXPECT_EQ(-3, r64);

    EXPECT_NE(nullptr, CXDecimal::SetInt64(&d, 0xFFFFFFFFu, 0xFFFFFFFFu));
    EXPECT_EQ(u"-1", Text(d));
    EXPECT_EQ(nullptr, CXDecimal::SetUInt64(&d, 0, 0x80000000u));
    EXPECT_NE(nullptr, CXDecimal::SetUInt64(&d, 0, 0x10000u));
    EXPECT_EQ(u"281474976710656", Text(d));
}

TEST(Decimal, HexAndOctalRawTexts) {
    struct Case { int32_t value; const char16_t* hex; const char16_t* octal; };
    const Case cases[] = {
        {0, u"0", u"0"},
        {1, u"F4240", u"3641100"},
        {-1, u"FFFFFFFFFFFFFFF0BDC0", u"777777777777777777774136700"},
    };
    for (const Case& c : cases) {
        CXDecimal d;
        CXDecimal::SetInt32(&d, c.value);
        char16_t out[CXDecimal::kTextCapacity];
        CXDecimal::GetHexText(&d, out);
        EXPECT_EQ(std::u16string(c.hex), out);
        CXDecimal::GetOctalText(&d, out);
        EXPECT_EQ(std::u16string(c.octal), out);
        CXDecimal back;
        CXDecimal::SetHexRaw(&back, c.hex);
        EXPECT_EQ(0, CXDecimal::Compare(&d, &back));
    }
    CXDecimal d;
    CXDecimal::SetHexRaw(&d, u"  7a120zz");
    EXPECT_EQ(u"0.5", Text(d));
    CXDecimal::SetHexRaw(&d, u"q");
    EXPECT_EQ(u"0", Text(d));
}

TEST(Decimal, CompareTreatsNullAsGreatest) {
    CXDecimal a = Parse(u"1");
    EXPECT_EQ(1, CXDecimal::Compare(nullptr, &a));
    EXPECT_EQ(-1, CXDecimal::Compare(&a, nullptr));
    EXPECT_EQ(0, CXDecimal::CompareInt(&a, 1));
    EXPECT_EQ(-1, CXDecimal::CompareInt(&a, 2));
}

TEST(Decimal, Doubles) {
    CXDecimal d;
    ASSERT_NE(nullptr, CXDecimal::SetDouble(&d, -0.0000126));
    EXPECT_EQ(u"-0.000013", Text(d));
    ASSERT_NE(nullptr, CXDecimal::SetDouble(&d, 1234.5));
    EXPECT_DOUBLE_EQ(1234.5, CXDecimal::GetDouble(&d));
    EXPECT_EQ(nullptr, CXDecimal::SetDouble(&d, 1e300));
    EXPECT_EQ(nullptr, CXDecimal::SetDouble(&d, 0.0 / 0.0));
}

}  // namespace
