/*
 * Exercises the plain text helpers: bounded copying, padding, abbreviation, trimming, searching,
 * classification and normalised comparison. Sizes passed to the bounded routines include the
 * terminating zero, while returned counts leave it out. Routines that edit in place work on the
 * caller's array; those that allocate return a block the caller hands to FreeText. Normalisation
 * flags are combined with OR and apply to both sides of a comparison.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/text/char_class.h"
#include "frame/text/text_case.h"
#include "frame/text/text_copy.h"
#include "frame/text/text_edit.h"
#include "frame/text/text_normalise.h"

namespace {

TEST(TextRoutines, BoundedCopies) {
    char16_t out[6];
    out[0] = u'#';
    // A size of 0 leaves no room even for the terminator, so nothing is written and the marker
    // stays.
    EXPECT_EQ(frame::nCopyText(out, 0, u"abc"), 0);
    EXPECT_EQ(out[0], u'#');
    EXPECT_EQ(frame::nCopyText(out, 4, u"abcdef"), 3);
    EXPECT_EQ(std::u16string(out), u"abc");
    EXPECT_EQ(frame::nCopyTextN(out, 6, u"abcdef", 2), 2);
    EXPECT_EQ(frame::nAppendText(out, 6, u"xyz"), 3);
    EXPECT_EQ(std::u16string(out), u"abxyz");
    // "abxyz" and its zero fill the 6 units, so the append adds nothing and returns 0.
    EXPECT_EQ(frame::nAppendText(out, 6, u"q"), 0);
    EXPECT_EQ(frame::nTextLengthMax(u"abc", 2), 2);
    // The measure tests four units a step: every length up to two steps and more.
    std::u16string units;
    // The text grows by one unit after the checks, so the lengths 0 to 9 are measured in turn.
    for (size_t length = 0; length <= 9; ++length, units += u'a') {
        EXPECT_EQ(frame::UnitCount(units.c_str()), length);
        EXPECT_EQ(frame::TextLength(units.c_str()), int32_t(length));
    }
    EXPECT_EQ(frame::UnitCount(nullptr), 0u);
    // The block has room for 4 units and a terminator; the places after "ab" are filled with
    // zeros.
    char16_t* padded = frame::pDupTextN(4, u"ab");
    EXPECT_EQ(padded[2], 0);
    EXPECT_EQ(padded[4], 0);
    frame::FreeText(padded);
    char16_t* joined = frame::pJoinTextDot(u"a", u"b");
    EXPECT_EQ(std::u16string(joined), u"a.b");
    // The pointer is passed by address because the routine makes it point to the new text; joined
    // is then the block to free.
    EXPECT_TRUE(frame::bReplaceText(&joined, u"xyz"));
    EXPECT_EQ(std::u16string(joined), u"xyz");
    frame::FreeText(joined);
}

TEST(TextRoutines, PadAndAbbreviate) {
    char16_t text[8] = u"ab";
    frame::PadText(text, 0, u'x');
    EXPECT_EQ(std::u16string(text), u"ab");
    // The width counts the terminator: 5 gives four visible units, "ab" and two fillers. A smaller
    // width cuts, so 3 brings the text back to "ab".
    frame::PadText(text, 5, u'x');
    EXPECT_EQ(std::u16string(text), u"abxx");
    frame::PadText(text, 3, u'x');
    EXPECT_EQ(std::u16string(text), u"ab");
    char narrow[8] = "a";
    frame::PadText8(narrow, 4, '.');
    EXPECT_STREQ(narrow, "a..");

    struct Case { int32_t mode; const char16_t* expected; };
    // The mode chooses what is left out, and the dots count towards the limit of 7: 4 + 3 for the
    // end, 2 + 3 + 2 for the middle, 3 + 4 for the start.
    const Case cases[] = {{0, u"abcd..."}, {1, u"ab...ij"}, {2, u"...ghij"}};
    for (const Case& c : cases) {
        char16_t out[8];
        frame::AbbreviateText(out, u"abcdefghij", 7, c.mode);
        EXPECT_EQ(std::u16string(out), c.expected);
    }
    char16_t out[8] = u"same";
    // A limit of 2 can't hold even the three dots, and the output keeps its former contents.
    frame::AbbreviateText(out, u"abcdefghij", 2, 0);
    EXPECT_EQ(std::u16string(out), u"same");
    frame::AbbreviateText(out, u"abc", 7, 0);
    EXPECT_EQ(std::u16string(out), u"abc");
}

TEST(TextRoutines, TrimReplaceFind) {
    char16_t text[] = u" \t ab c \n";
    frame::TrimSpace(text);
    EXPECT_EQ(std::u16string(text), u"ab c");
    frame::RemoveSpaces(text);
    EXPECT_EQ(std::u16string(text), u"abc");
    char16_t dots[] = u"..a.b..";
    frame::TrimLeftChar(dots, u'.');
    EXPECT_EQ(std::u16string(dots), u"a.b..");
    frame::TrimChar(dots, u'.');
    EXPECT_EQ(std::u16string(dots), u"a.b");

    // Inserted text is not searched again, otherwise replacing "a" by "aa" would never end: "aba"
    // becomes "aa", "b", "aa".
    char16_t* replaced = frame::pReplaceAllAlloc(u"aba", u"a", u"aa");
    EXPECT_EQ(std::u16string(replaced), u"aabaa");
    frame::FreeText(replaced);
    // An empty text or an empty pattern gives null, so there is nothing to free.
    EXPECT_EQ(frame::pReplaceAllAlloc(u"", u"a", u"b"), nullptr);
    EXPECT_EQ(frame::pReplaceAllAlloc(u"abc", u"", u"b"), nullptr);

    const char16_t* hay = u"Caf\u00e9 CR\u00c8ME";
    EXPECT_EQ(frame::pFindTextNoCase(hay, u"cr\u00e8me"), hay + 5);
    EXPECT_EQ(frame::pFindTextNoCase(u"ab", u"abc"), nullptr);
    const char16_t* path = u"a/b\\c";
    EXPECT_EQ(frame::pFindLastOf(path, u"/\\"), path + 3);
    EXPECT_EQ(frame::pFindLastOf(path, u""), nullptr);
}

TEST(TextRoutines, Classification) {
    EXPECT_TRUE(frame::bIsRtfText(u"{\\RTF1\\ansi"));
    EXPECT_TRUE(frame::bIsRtfText(u"{\\rtf{"));
    EXPECT_FALSE(frame::bIsRtfText(u"{\\rtf2"));
    EXPECT_FALSE(frame::bIsRtfText(nullptr));
    // An empty text has no unit that fails the test, so it counts as all digits.
    EXPECT_TRUE(frame::bIsAllDigits(u""));
    EXPECT_FALSE(frame::bIsAllDigits(u"12a"));
    EXPECT_TRUE(frame::bIsBlankText(u" \t\r\n"));
    // The non-breaking space is not blank here, although mode 2048 of nMapTextEx drops it.
    EXPECT_FALSE(frame::bIsBlankText(u"\u00a0"));
    EXPECT_FALSE(frame::bHasBlank(nullptr));
    EXPECT_TRUE(frame::bIsPunctuationAscii(u'_'));
    EXPECT_FALSE(frame::bIsPunctuationAscii(u'{'));
}

TEST(TextRoutines, NormalisedComparison) {
    auto compare = [](const char16_t* a, const char16_t* b, uint32_t flags) {
        return frame::nCompareTextFlags(a, int32_t(std::u16string(a).size()), b,
                                        int32_t(std::u16string(b).size()), flags);
    };
    EXPECT_EQ(compare(u"  abc ", u"abc", frame::kNormTrim), 0);
    EXPECT_EQ(compare(u"a-b", u"ab", frame::kNormDropSymbols), 0);
    EXPECT_EQ(compare(u"\u00e9t\u00e9", u"ETE", frame::kNormDropAccents | frame::kNormUpper), 0);
    EXPECT_EQ(compare(u"ABC", u"abc", frame::kNormLower), 0);
    // Digit runs compare as numbers, 2 before 10; unit by unit, '1' would put file10 first.
    EXPECT_EQ(compare(u"file2", u"file10", frame::kNormNatural), -1);
    EXPECT_EQ(compare(u"ab", u"abc", 0), -1);
    EXPECT_EQ(compare(u"b", u"a", 0), 1);
    // By code unit 'a' (97) would follow 'B' (66); by weight it comes first.
    EXPECT_EQ(compare(u"a", u"B", frame::kNormByWeight), -1);
    char16_t out[8];
    EXPECT_EQ(frame::nNormaliseText(out, u" ab ", 4, frame::kNormTrim | frame::kNormUpper), 2);
    // The string is built from the returned count, so the check doesn't depend on a terminator.
    EXPECT_EQ(std::u16string(out, 2), u"AB");
}

}  // namespace
