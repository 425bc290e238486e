/*
 * Drives the table-based character mapping: whole texts, single characters, 8-bit text and
 * measured lengths. The mode is a set of bits: 1 changes case in the direction given by the upper
 * argument, 2 removes accents, and 4 keeps letters while dropping spaces and punctuation. The
 * tables come from the built-in collation set unless the current-set flag is given. Provider and
 * settings are global state, so the test that changes them puts them back at its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/text/character_tables.h"
#include "frame/text/collation_settings.h"
#include "frame/text/text_copy.h"
#include "frame/text/text_mapping.h"

namespace {

// Returns the mapped text as a string; size is the capacity handed to nMapText and must not exceed
// the 64 units of the local buffer.
std::u16string Map(uint32_t mode, const char16_t* text, int32_t size = 64, int32_t upper = 1) {
    char16_t out[64];
    frame::nMapText(mode, out, size, text, -1, upper);
    return out;
}

TEST(TextMapping, Modes) {
    struct Case { uint32_t mode; int32_t upper; const char16_t* text; const char16_t* expected; };
    // Modes combine by adding: 7 is 1 + 2 + 4, so the accents go, the hyphen and exclamation mark
    // drop out and the rest is raised. Mode 0 copies, and 8 without a lower bit yields nothing.
    const Case cases[] = {
        {7, 1, u"\u00C9l\u00E9-phant!", u"ELEPHANT"},
        {3, 1, u"\u00C9l\u00E9-phant!", u"ELE-PHANT!"},
        {2, 1, u"\u00C9l\u00E9", u"Ele"},
        {1, 0, u"\u00C9l\u00C9 \u009F", u"\u00E9l\u00E9 \u00FF"},
        {0, 1, u"abc", u"abc"},
        {4, 1, u"a b\tc!", u"abc"},
        {8, 1, u"abc", u""},
        {1, 1, u"\u0153\u00DF", u"\u0153\u00DF"},  // above 255 and sharp s stay
    };
    for (const Case& c : cases) {
        char16_t out[64];
        const int32_t count = frame::nMapText(c.mode, out, 64, c.text, -1, c.upper);
        EXPECT_EQ(std::u16string(out), c.expected) << c.mode;
        EXPECT_EQ(count, frame::TextLength(c.expected));
    }
}

TEST(TextMapping, BoundsAndLengths) {
    char16_t out[8];
    for (char16_t& u : out) u = u'#';
    EXPECT_EQ(frame::nMapText(1, out, 0, u"abc", -1, 1), 0);
    EXPECT_EQ(out[0], u'#');  // size 0 leaves the output alone
    EXPECT_EQ(frame::nMapText(1, out, 3, u"abcdef", -1, 1), 2);
    EXPECT_EQ(std::u16string(out), u"AB");
    // Here the source length is the limit: 2 units are read although the output has room for more.
    EXPECT_EQ(frame::nMapText(1, out, 8, u"abcdef", 2, 1), 2);
    EXPECT_EQ(std::u16string(out), u"AB");
    // The measured length includes the terminator: "a-b c" keeps three letters under mode 4,
    // giving 4, and five units under mode 1, giving 6.
    EXPECT_EQ(frame::nMappedLength(4, u"a-b c", -1), 4);
    EXPECT_EQ(frame::nMappedLength(1, u"a-b c", -1), 6);
    char16_t* sortForm = frame::pDupTextSortForm(u"\u00e9t\u00e9");
    EXPECT_EQ(std::u16string(sortForm), u"ETE");
    frame::FreeText(sortForm);
}

TEST(TextMapping, ExModesDropWhiteSpaceOnly) {
    char16_t out[64];
    // 2048 drops white space, the non-breaking space included, but leaves punctuation, unlike mode
    // 4. 2051 adds 2 and 1 to it, for accents and case.
    frame::nMapTextEx(2048, out, 64, u" a\tb\nc\rd\u00A0e,f!", -1);
    EXPECT_EQ(std::u16string(out), u"abcde,f!");
    frame::nMapTextEx(2051, out, 64, u"\u00e9 t\u00e9", -1);
    EXPECT_EQ(std::u16string(out), u"ETE");
    frame::nMapTextEx(1, out, 64, u"ab", -1);
    EXPECT_EQ(std::u16string(out), u"AB");
}

TEST(TextMapping, SingleCharactersAnd8Bit) {
    char16_t unit = 0;
    // The result tells whether the character is kept: mode 4 rejects '!' with 0.
    EXPECT_EQ(frame::bMapChar(4, &unit, u'!', 1), 0);
    EXPECT_EQ(frame::bMapChar(9, &unit, u'a', 1), 1);
    EXPECT_EQ(frame::nSortFormChar(&unit, 0xE7), u'C');
    char byte = 0;
    EXPECT_EQ(frame::bMapChar8(3, &byte, char(0xE9), 1), 1);
    EXPECT_EQ(byte, 'E');
    // The literal is split because 'e' is a hex digit and would otherwise be read as part of the
    // \xE9 escape.
    char text[] = "gr\xE9" "e";
    EXPECT_STREQ(frame::nUpperCase8(text), "GR\xC9" "E");
    EXPECT_EQ(frame::nLowerCase8(uint32_t(0xC9)), 0xE9u);
    char out[16];
    frame::nMapText8(7, out, 16, "\xC9l\xE9-phant!", -1, 1);
    EXPECT_STREQ(out, "ELEPHANT");
}

// A provider's set replaces the built-in one under the current-set flag.
class SwappedCaseProvider : public cabi::CollationProvider {
public:
    SwappedCaseProvider() {
        set_ = frame::BuiltInCollationSet();
        // With the lower-case table in the place of the upper one, a request for upper case gives
        // lower case, which shows whose tables were used.
        set_.upper = frame::BuiltInCollationSet().lower;
        set_.locale = 1036;
    }
    void Reserved0() override {}
    uint32_t GetCharset() override { return 127; }
    void Reserved2() override {}
    const cabi::CollationSet* GetCollationSet() override { return &set_; }

private:
    cabi::CollationSet set_;
};

TEST(TextMapping, CurrentSetFromProvider) {
    SwappedCaseProvider provider;
    frame::SetCollationProvider(&provider);
    EXPECT_EQ(Map(1 | frame::kUseCurrentSet, u"AbC"), u"abc");
    EXPECT_EQ(Map(1, u"AbC"), u"ABC");
    // The provider's 127 is seen through the raw getter, while nGetCharset answers 0 for it.
    EXPECT_EQ(frame::nGetCharset(), 0u);
    EXPECT_EQ(frame::nGetCharsetRaw(), 127u);
    // The provider is a local object, so it has to be detached before it goes out of scope.
    frame::SetCollationProvider(nullptr);
    frame::SetCollationSettings(186, nullptr);
    EXPECT_EQ(frame::nGetCharset(), 186u);
    EXPECT_EQ(&frame::pGetCollationSet(), &frame::BuiltInCollationSet());
    frame::SetCollationSettings(0, nullptr);
}

}  // namespace
