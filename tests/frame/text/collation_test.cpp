/*
 * Tests text comparison by mode, natural order with digit runs, sort keys built from weights, and
 * a collation set installed at run time. The comparisons use two result styles: 1, 2 and 3 for
 * less, equal and greater in the mode function, and negative, 0 and positive elsewhere. The last
 * test changes shared settings and undoes them before it ends.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frame/text/character_tables.h"
#include "frame/text/collation.h"
#include "frame/text/collation_settings.h"
#include "frame/text/locale_compare.h"
#include "platform/text/device_locale.h"

namespace {

TEST(Collation, CompareTextMode) {
    struct Case { uint32_t mode; const char16_t* a; const char16_t* b; int32_t expected; };
    // Mode 1 ignores case, 2 ignores accents, and 3 does both. In mode 5 the hyphen before x is
    // skipped, yet in mode 4 a hyphen alone still ranks above an empty text.
    const Case cases[] = {
        {7, u"a-b", u"AB", 2},      {7, u"ab!", u"ab", 3},     {7, u"ab", u"ab!", 1},
        {0, u"a", u"A", 3},         {1, u"a", u"A", 2},        {2, u"\u00e9", u"e", 2},
        {3, u"\u00c9t\u00e9", u"ete", 2}, {1, u"abc", u"abd", 1}, {0, u"", u"", 2},
        {4, u"-", u"", 3},          {5, u"x", u"-x", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frame::nCompareTextMode(c.mode, c.a, -1, c.b, -1), c.expected)
            << c.mode << " " << std::u16string(c.a).size();
    // The lengths of 2 keep the differing last letters out of the comparison.
    EXPECT_EQ(frame::nCompareTextMode(1, u"abX", 2, u"ABY", 2), 2);
}

int Natural(const char16_t* a, const char16_t* b, uint32_t flags = 0) {
    // Passes lengths without the terminators, measured by building temporary strings.
    return frame::nCompareNatural(a, int32_t(std::u16string(a).size()), b,
                                  int32_t(std::u16string(b).size()), flags);
}

TEST(Collation, NaturalOrder) {
    EXPECT_EQ(Natural(u"file2", u"file10"), -1);
    EXPECT_EQ(Natural(u"file10", u"file2"), 1);
    EXPECT_EQ(Natural(u"x007", u"x7"), -1);  // equal by value, more zeros first
    EXPECT_EQ(Natural(u"x7", u"x007"), 1);
    EXPECT_EQ(Natural(u"a2", u"a2"), 0);
    EXPECT_EQ(Natural(u"", u"a"), -1);
    EXPECT_EQ(Natural(u"", u""), 0);
    EXPECT_EQ(Natural(u"a", u""), 1);
    EXPECT_EQ(Natural(u"ab", u"abc"), -1);
    EXPECT_EQ(Natural(u"b", u"A"), 1);  // by stored bytes
    EXPECT_EQ(Natural(u"b", u"A", frame::kNaturalByWeight), 1);
    EXPECT_EQ(Natural(u"a", u"B", frame::kNaturalByWeight), -1);
    // The digit runs are equal by value, so the result is 0 and the leading zeros matter just for
    // the tie. A tie already set by an earlier run keeps its value.
    int32_t tie = 5;
    EXPECT_EQ(frame::nCompareDigitRuns(u"007", 3, u"7", 1, &tie), 0);
    EXPECT_EQ(tie, 5);  // written only while still 0
    EXPECT_EQ(frame::nCompareDigitRuns(u"107", 3, u"7", 1, &tie), 1);
}

TEST(Collation, SortKeysAndWeights) {
    // Each character takes two bytes, low byte first. Weights stay below 256, so the high byte is
    // 0, and the units after the text are filled with zeros.
    uint8_t key[8];
    frame::SortKeyText(key, 4, u"aB", -1, 0);
    const uint8_t wa = key[0];
    EXPECT_EQ(key[1], 0);
    EXPECT_EQ(key[4], 0);
    EXPECT_EQ(key[7], 0);
    EXPECT_LT(wa, key[2]);  // a before b
    uint8_t key8[4] = {9, 9, 9, 9};
    frame::SortKeyText8(key8, 4, "a", -1, 0);
    EXPECT_EQ(key8[0], wa);
    EXPECT_EQ(key8[1], 0);
    EXPECT_LT(frame::nCompareCharWeight(u'a', u'A', 0), 0);
    EXPECT_LT(frame::nCompareCharWeight(u'A', u'\u00e1', 0), 0);
    // The sort form drops both case and accent, so these two are equal although their weights
    // differ.
    EXPECT_EQ(frame::nCompareCharSortForm(u'\u00e1', u'A'), 0);
    EXPECT_TRUE(frame::bIsIgnorableChar(u'-'));
    EXPECT_FALSE(frame::bIsIgnorableChar(u'Z'));
}

// A set installed at run time: reversed weights and its own locale.
TEST(Collation, InstalledSetServesTheCurrentSetFlag) {
    std::array<uint16_t, 256> reversed;
    // 255 minus the weight turns the order round and keeps the weights distinct.
    for (int c = 0; c < 256; ++c) reversed[c] = uint16_t(255 - frame::BuiltInCollationSet().weights[c]);
    cabi::CollationSet set = frame::BuiltInCollationSet();
    // The set points into the local array, so the settings are put back before the array goes out
    // of scope.
    set.weights = reversed.data();
    set.locale = 1049;
    frame::SetCollationSettings(204, &set);
    // Without the flag the built-in weights still apply, even with another set installed.
    EXPECT_LT(frame::nCompareCharWeight(u'a', u'b', 0), 0);
    EXPECT_GT(frame::nCompareCharWeight(u'a', u'b', frame::kUseCurrentSet), 0);
    uint8_t key[2];
    frame::SortKeyText(key, 1, u"a", -1, 1);
    EXPECT_EQ(key[0], reversed['a']);
    // Both the installed set's locale and the built-in one now fail. With the flag the comparison
    // reports -2.
    device_locale::SetLocaleFailing(1049, true);
    device_locale::SetLocaleFailing(1024, true);
    EXPECT_EQ(frame::nCompareText(u"a", u"b", frame::kUseCurrentSet), -2);
    EXPECT_EQ(frame::nCompareText(u"a", u"b", 0), -1);  // 1036 still answers
    // EXPECT checks don't leave the test, so this cleanup also runs after a failed comparison.
    device_locale::Reset();
    frame::SetCollationSettings(0, nullptr);
}

}  // namespace
