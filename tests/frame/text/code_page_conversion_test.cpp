/*
 * Tests conversions that allocate their result, with the code page given directly or taken from
 * the current character set. Each successful call hands over memory to be released with FreeText.
 * The tests that change the current character set or the thread locale set them again at the end,
 * because later tests in the process share them.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/text/charset_tables.h"
#include "frame/text/code_page_conversion.h"
#include "frame/text/collation_settings.h"
#include "frame/text/text_copy.h"
#include "platform/text/locale_info.h"

namespace {

TEST(CodePageConversion, RoundTripsAndFailures) {
    char16_t* wide = nullptr;
    int32_t length = -1;
    ASSERT_TRUE(frame::bMultiByteToWideCP("\x80 \x9C", -1, 1252, &wide, &length));
    EXPECT_EQ(std::u16string(wide), u"\u20ac \u0153");
    EXPECT_EQ(length, 4);  // the terminator counts with -1
    char* narrow = nullptr;
    ASSERT_TRUE(frame::bWideToMultiByteCP(wide, 3, &narrow, &length, 1252));
    EXPECT_EQ(length, 3);
    EXPECT_STREQ(narrow, "\x80 \x9C");  // followed by a 0 byte
    frame::FreeText(narrow);
    frame::FreeText(wide);

    // 0xC3 opens a two-byte UTF-8 sequence that the bracket can't continue, so the call fails. It
    // resets the pointer to null and the length to 0, which leaves nothing to free.
    EXPECT_FALSE(frame::bMultiByteToWideCP("\xC3(", 2, 65001, &wide, &length));
    EXPECT_EQ(wide, nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_FALSE(frame::bMultiByteToWideCP("", 0, 1252, &wide, &length));

    // The literal is split because a hex escape takes in every hex digit that follows, and e is
    // one.
    ASSERT_TRUE(frame::bAnsiToWideAlloc1252(&wide, "gr\xE9" "e"));
    EXPECT_EQ(std::u16string(wide), u"gr\u00e9e");
    frame::FreeText(wide);
}

TEST(CodePageConversion, BetweenCodePages) {
    char* out = nullptr;
    int32_t length = 0;
    ASSERT_TRUE(frame::bConvertCodePage("\xE9t\xE9", -1, 1252, &out, &length, 65001));
    EXPECT_EQ(std::string(out), "\xC3\xA9t\xC3\xA9");
    frame::FreeText(out);
    ASSERT_TRUE(frame::bConvertCodePage("abcdef", 3, 1252, &out, &length, 1252));
    EXPECT_EQ(length, 3);
    // The length is passed explicitly, so the check doesn't rely on a terminator after the three
    // bytes.
    EXPECT_EQ(std::string(out, 3), "abc");
    frame::FreeText(out);
}

TEST(CodePageConversion, FollowsTheCharacterSet) {
    frame::SetCollationSettings(204, nullptr);  // Cyrillic: code page 1251
    char16_t* wide = nullptr;
    ASSERT_TRUE(frame::bMultiByteToWideCharset(&wide, "\xC0", 1, 1));
    EXPECT_EQ(wide[0], u'\u0410');
    char* narrow = nullptr;
    // The same setting drives both directions, so the letter returns to byte 0xC0.
    ASSERT_TRUE(frame::bWideToMultiByteCharset(&narrow, wide, 1));
    EXPECT_EQ(narrow[0], '\xC0');
    frame::FreeText(wide);
    frame::FreeText(narrow);
    frame::SetCollationSettings(0, nullptr);
}

TEST(CharsetTables, ThreadLocaleThroughKernel) {
    // Character set 0 has no language and 999 is unknown, so both calls report 0. For 204 the
    // language is 1049.
    EXPECT_EQ(frame::bSetThreadLocaleForCharset(0), 0);
    EXPECT_EQ(frame::bSetThreadLocaleForCharset(999), 0);
    EXPECT_EQ(frame::bSetThreadLocaleForCharset(204), 1);
    EXPECT_EQ(GetThreadLocale(), 1049u);
    SetThreadLocale(1036);
}

}  // namespace
