/*
 * Compares and maps text through the device's locale layer. Comparisons answer -1, 0 or 1 for
 * order, and -2 when no comparison could be made. The tests share the simulated locale state in
 * device_locale: one of them makes chosen locales fail, and the fixture's teardown resets that
 * state so the failures don't reach the next test.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/text/collation_settings.h"
#include "frame/text/locale_compare.h"
#include "platform/text/compare_string.h"
#include "platform/text/device_locale.h"

namespace {

class LocaleCompare : public ::testing::Test {
protected:
    void TearDown() override { device_locale::Reset(); }
};

TEST_F(LocaleCompare, CaseAndAccentsIgnored) {
    const uint32_t both = NORM_IGNORECASE | NORM_IGNORENONSPACE;
    EXPECT_EQ(frame::nCompareText(u"\u00C9lan", u"elan", both), 0);
    EXPECT_NE(frame::nCompareText(u"\u00C9lan", u"elan", 0), 0);
    EXPECT_EQ(frame::nCompareTextNoCase(u"ABC", u"abc", 0), 0);
    EXPECT_EQ(frame::nCompareTextNoAccent(u"\u00e9t\u00e9", u"ete", 0), 0);
    EXPECT_EQ(frame::nCompareText(u"a", u"b", 0), -1);
    EXPECT_EQ(frame::nCompareText(u"b", u"a", 0), 1);
    // The count of 3 stops the comparison before X and Y, so the two texts are equal.
    EXPECT_EQ(frame::nCompareTextN(u"abcX", u"abcY", 3, 0), 0);
}

TEST_F(LocaleCompare, RetryWithUserLocaleThenFail) {
    // With 1036 failing, the comparison still gives -1 through 1024. Once both fail, the answer is
    // -2, which can't be mistaken for an order.
    device_locale::SetLocaleFailing(1036, true);
    EXPECT_EQ(frame::nCompareText(u"a", u"b", 0), -1);
    device_locale::SetLocaleFailing(1024, true);
    EXPECT_EQ(frame::nCompareText(u"a", u"b", 0), -2);
    EXPECT_EQ(frame::nCompareTextN(u"a", u"b", 1, 0), -2);
}

TEST_F(LocaleCompare, AbsentAndEmptyTexts) {
    EXPECT_EQ(frame::nCompareTextSafe(nullptr, u"a", 0), -1);
    EXPECT_EQ(frame::nCompareTextSafe(nullptr, nullptr, 0), 0);
    EXPECT_EQ(frame::nCompareTextSafe(u"a", nullptr, 0), 1);
    EXPECT_EQ(frame::nCompareTextOrEmpty(nullptr, u"", 0), 0);
    EXPECT_EQ(frame::nCompareTextOrEmpty(nullptr, u"a", 0), -1);
    EXPECT_EQ(frame::nCompareTextOrEmpty(u"a", u"", 0), 1);
    EXPECT_EQ(frame::nCompareTextSafeN(nullptr, u"a", 1, 0), -1);
}

TEST_F(LocaleCompare, MapTextLocale) {
    char16_t out[16];
    EXPECT_EQ(frame::nMapTextLocale(1, out, 16, u"\u00e9t\u00e9", -1), 3);
    EXPECT_EQ(std::u16string(out), u"\u00c9T\u00c9");
    EXPECT_EQ(frame::nMapTextLocale(3, out, 16, u"\u00e9t\u00e9", -1), 3);
    EXPECT_EQ(std::u16string(out), u"ETE");
    // Mode 5 drops the hyphen, the space and the exclamation mark as well as raising case, so six
    // units become three.
    EXPECT_EQ(frame::nMapTextLocale(5, out, 16, u"a-b c!", -1), 3);
    EXPECT_EQ(std::u16string(out), u"ABC");
    out[0] = u'#';
    EXPECT_EQ(frame::nMapTextLocale(1, out, 0, u"abc", -1), 0);
    EXPECT_EQ(out[0], u'#');
    // The size includes the terminator: 3 units hold "AB" and the zero, and the count returned is
    // 2.
    EXPECT_EQ(frame::nMapTextLocale(1, out, 3, u"abcdef", -1), 2);
    EXPECT_EQ(std::u16string(out), u"AB");
}

}  // namespace
