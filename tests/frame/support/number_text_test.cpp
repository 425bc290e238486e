/*
 * Checks conversion between numbers and text, and the allocating copies between wide and code-page
 * text. The number writers fill a buffer supplied by the caller and return the text; the copying
 * functions return new memory that is released with FreeText.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "frame/support/number_text.h"
#include "frame/text/text_copy.h"

namespace {

TEST(NumberText, IntegersInRadix) {
    // Radix 2 can need 64 digits, and a sign and terminator may join them, so 80 units are enough.
    char16_t out[80];
    struct Case { uint64_t value; uint32_t radix; const char16_t* expected; };
    const Case cases[] = {{255, 16, u"ff"}, {0, 10, u"0"}, {35, 36, u"z"},
                          {UINT64_MAX, 16, u"ffffffffffffffff"}, {5, 2, u"101"}};
    for (const Case& c : cases)
        EXPECT_EQ(std::u16string(frame::TextFromUInt64(c.value, out, c.radix)), c.expected);
    EXPECT_EQ(std::u16string(frame::TextFromInt64(-10, out, 10)), u"-10");
    // The magnitude of INT64_MIN doesn't fit in int64_t, so negating it as a signed value would
    // overflow.
    EXPECT_EQ(std::u16string(frame::TextFromInt64(INT64_MIN, out, 10)), u"-9223372036854775808");
    // Leading spaces are skipped and parsing stops at the first character that isn't a digit.
    EXPECT_EQ(frame::nTextToInt64(u"  -1234xyz"), -1234);
    EXPECT_EQ(frame::nTextToInt64(u"9223372036854775807"), INT64_MAX);
    EXPECT_DOUBLE_EQ(frame::rTextToReal(u"3.25e2"), 325.0);
}

TEST(NumberText, RealsWithSignificantDigits) {
    char16_t out[64];
    struct Case { double value; int32_t digits; const char16_t* expected; };
    // The point stays even with no decimals after it (100.), trailing zeros go, and the exponent
    // has three digits.
    const Case cases[] = {{1.5, 10, u"1.5"}, {100.0, 10, u"100."}, {-0.25, 3, u"-0.25"},
                          {2.0 / 3.0, 4, u"0.6667"}, {1e20, 5, u"1.e+020"}};
    for (const Case& c : cases)
        EXPECT_EQ(std::u16string(frame::TextFromReal(c.value, c.digits, out)), c.expected);
}

TEST(NumberText, NarrowAndWidenCopies) {
    char* narrow = frame::pWideToAnsiAlloc(u"caf\u00e9\u20ac", -1);
    EXPECT_STREQ(narrow, "caf\xE9\x80");
    frame::FreeText(narrow);
    // A count of 0 gives an empty text here, but TextDupN takes 0 to mean the whole text.
    narrow = frame::pWideToAnsiAlloc(u"abc", 0);
    EXPECT_STREQ(narrow, "");
    frame::FreeText(narrow);
    // The count of 2 leaves out the z. Byte 0x81 has no cp1252 character and passes through as
    // U+0081.
    char16_t* wide = frame::pAnsiToWideAlloc("\x80\x81z", 2);
    EXPECT_EQ(std::u16string(wide), u"\u20ac\u0081");
    frame::FreeText(wide);
    wide = frame::TextDupN(u"abcdef", 0);
    EXPECT_EQ(std::u16string(wide), u"abcdef");
    frame::FreeText(wide);
    wide = frame::TextDupN(u"abcdef", 2);
    EXPECT_EQ(std::u16string(wide), u"ab");
    frame::FreeText(wide);
}

}  // namespace
