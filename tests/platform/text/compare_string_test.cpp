/*
 * Checks locale-aware comparison and string mapping: sort order, folding of case and accents,
 * length rules and error codes. Expected orders come from a table, while Python's Unicode
 * decomposition judges accent removal. A comparison yields 1, 2 or 3 for less, equal and greater,
 * which leaves 0 to signal failure. The test that makes a locale fail changes state shared by the
 * whole process, so it runs in a fixture that resets it.
 */
#include "platform/text/compare_string.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/text/code_pages.h"
#include "platform/text/device_locale.h"
#include "platform/text/locale_info.h"
#include "tests/support/python_judge.h"
#include "tests/platform/text/utf8_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

constexpr DWORD kNoCaseNoAccent = NORM_IGNORECASE | NORM_IGNORENONSPACE;

// Passes -1 for both lengths, so a text ends at its first zero unit. Tests of explicit lengths or
// embedded zeros have to call CompareStringW directly.
int Compare(const std::u16string& a, const std::u16string& b, DWORD flags = 0,
            LCID locale = LOCALE_FRENCH) {
    return CompareStringW(locale, flags, a.c_str(), -1, b.c_str(), -1);
}

// Asks for the size first, because dropping symbols or accents can make the result shorter than
// the text. An empty string means either an empty result or a failed call.
std::u16string Map(DWORD flags, const std::u16string& text) {
    int n = LCMapStringW(LOCALE_SYSTEM_DEFAULT, flags, text.data(), int(text.size()), nullptr, 0);
    std::u16string out(size_t(n), u'\0');
    if (n) LCMapStringW(LOCALE_SYSTEM_DEFAULT, flags, text.data(), int(text.size()), out.data(), n);
    return out;
}

class LocaleSwitches : public ::testing::Test {
protected:
    // Runs even when a test ends early on a fatal assertion, so a locale left failing cannot
    // affect the tests that follow.
    void TearDown() override { device_locale::Reset(); }
};

}  // namespace

TEST(CompareString, FrenchOrder) {
    struct Case {
        const char16_t* a;
        const char16_t* b;
        DWORD flags;
        int expected;
    };
    // Differences are weighed by level: letters first, then accents, then case. "coté" sorts
    // before "côte" because the first accent difference from the left is at the o, yet "côté"
    // sorts before "cotes" because an extra letter outweighs any accent.
    const Case cases[] = {
        {u"a", u"b", 0, CSTR_LESS_THAN},
        {u"a", u"A", 0, CSTR_LESS_THAN},        // case counts last, small letters first
        {u"A", u"b", 0, CSTR_LESS_THAN},
        {u"cote", u"coté", 0, CSTR_LESS_THAN},   // accents count after letters, left to right
        {u"coté", u"côte", 0, CSTR_LESS_THAN},
        {u"côte", u"côté", 0, CSTR_LESS_THAN},
        {u"côté", u"cotes", 0, CSTR_LESS_THAN},
        {u"e", u"é", 0, CSTR_LESS_THAN},
        {u"é", u"è", 0, CSTR_LESS_THAN},
        {u"è", u"ê", 0, CSTR_LESS_THAN},
        {u"ê", u"ë", 0, CSTR_LESS_THAN},
        {u"é", u"É", 0, CSTR_LESS_THAN},
        {u"Élève", u"elevé", 0, CSTR_GREATER_THAN},
        {u"ça", u"cb", 0, CSTR_LESS_THAN},
        {u"ça", u"ca", NORM_IGNORENONSPACE, CSTR_EQUAL},
        {u"oeuvre", u"Œuvre", 0, CSTR_LESS_THAN},
        {u"oeuvre", u"Œuvre", kNoCaseNoAccent, CSTR_EQUAL},
        {u"Straße", u"STRASSE", kNoCaseNoAccent, CSTR_EQUAL},
        {u"qnRéel_4", u"QNREEL_4", kNoCaseNoAccent, CSTR_EQUAL},
        {u"trâce", u"TRACE", kNoCaseNoAccent, CSTR_EQUAL},
        {u"e\u0301", u"é", 0, CSTR_EQUAL},       // a combining accent is the precomposed letter
        {u"Ÿ", u"y", kNoCaseNoAccent, CSTR_EQUAL},
        {u"z", u"þ", 0, CSTR_LESS_THAN},
        {u"Þ", u"þ", NORM_IGNORECASE, CSTR_EQUAL},
        {u"9", u"a", 0, CSTR_LESS_THAN},
        {u"10", u"9", 0, CSTR_LESS_THAN},
        {u"!", u"0", 0, CSTR_LESS_THAN},
        {u"a b", u"ab", 0, CSTR_LESS_THAN},
        {u"a b", u"ab", NORM_IGNORESYMBOLS, CSTR_EQUAL},
        {u"l'été", u"lete", NORM_IGNORESYMBOLS | NORM_IGNORENONSPACE, CSTR_EQUAL},
        {u"coop", u"co-op", 0, CSTR_LESS_THAN},  // hyphens count only after everything else
        {u"co-op", u"coop", SORT_STRINGSORT, CSTR_LESS_THAN},
        {u"cooperer", u"co-op", 0, CSTR_GREATER_THAN},
        {u"abc", u"ABC", NORM_IGNORECASE, CSTR_EQUAL},
        {u"abc", u"abcd", NORM_IGNORECASE, CSTR_LESS_THAN},
        {u"\uFF21", u"a", NORM_IGNORECASE | NORM_IGNOREWIDTH, CSTR_EQUAL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Compare(c.a, c.b, c.flags), c.expected) << Utf8(c.a) << " / " << Utf8(c.b);
        // Swapping the operands must swap less and greater and keep equal: 4 - 1 = 3 and 4 - 2 =
        // 2.
        int mirrored = 4 - c.expected;
        EXPECT_EQ(Compare(c.b, c.a, c.flags), mirrored) << Utf8(c.b) << " / " << Utf8(c.a);
    }
}

// Every letter of code page 1252 matches its base letters ignoring case and
// accents, and differs from them otherwise. Python's decomposition judges
// the letters that have one.
TEST(CompareString, EveryCp1252LetterFoldsToItsBase) {
    // Letters that do not split into a base and a mark, such as Æ or ß, take their base from the
    // special table. The micro sign and the thorns have no base letter and are left out.
    std::string judged = RunPythonJudge(R"(
import unicodedata
special = {'Æ': 'AE', 'æ': 'ae', 'Œ': 'OE', 'œ': 'oe', 'ß': 'ss', 'Ø': 'O', 'ø': 'o',
           'Ð': 'D', 'ð': 'd', 'ƒ': 'f', 'ª': 'a', 'º': 'o'}
for b in range(0x80, 0x100):
    try:
        c = bytes([b]).decode('cp1252')
    except UnicodeDecodeError:
        continue
    if unicodedata.category(c) not in ('Lu', 'Ll', 'Lo') or c in 'µÞþ':
        continue
    base = special.get(c) or ''.join(x for x in unicodedata.normalize('NFD', c)
                                    if unicodedata.category(x) != 'Mn')
    print('%02x %s' % (b, base.upper()))
)");
    ASSERT_FALSE(judged.empty());
    int letters = 0;
    for (size_t at = 0; at < judged.size();) {
        size_t end = judged.find('\n', at);
        std::string line = judged.substr(at, end - at);
        at = end + 1;
        char byte = char(std::stoi(line.substr(0, 2), nullptr, 16));
        char16_t letter = 0;
        ASSERT_EQ(MultiByteToWideChar(1252, 0, &byte, 1, &letter, 1), 1);
        // A line such as "c9 E" has the byte in its first two characters and the base from the
        // fourth on. The base is plain ASCII, so each char widens directly to one unit.
        std::u16string base(line.begin() + 3, line.end());
        std::u16string text(1, letter);
        EXPECT_EQ(Compare(text, base, kNoCaseNoAccent), CSTR_EQUAL) << line;
        // Case is still ignored here because the script prints capitals; only the accent or the
        // ligature may make the difference.
        EXPECT_NE(Compare(text, base, NORM_IGNORECASE), CSTR_EQUAL) << line;
        ++letters;
    }
    // The fixed count fails the test if the script silently leaves letters out.
    EXPECT_EQ(letters, 70);
}

TEST(CompareString, LengthsAndBadArguments) {
    // The lengths cut both texts to "ab", so the differing third letters are never compared.
    EXPECT_EQ(CompareStringW(LOCALE_USER_DEFAULT, 0, u"abc", 2, u"abd", 2), CSTR_EQUAL);
    // Zero units at the end carry no weight, so texts of length 2 and 4 can be equal.
    EXPECT_EQ(CompareStringW(0, 0, u"ab", 2, u"ab\0\0", 4), CSTR_EQUAL);
    SetLastError(0);
    EXPECT_EQ(CompareStringW(LOCALE_FRENCH, 0, nullptr, -1, u"a", -1), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // An unknown flag bit and an unknown locale are told apart by their error codes.
    EXPECT_EQ(CompareStringW(LOCALE_FRENCH, 0x40000000, u"a", -1, u"a", -1), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
    EXPECT_EQ(CompareStringW(0x12345, 0, u"a", -1, u"a", -1), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

TEST_F(LocaleSwitches, AFailingLocaleFailsAloneAndOnlyWhenNamed) {
    device_locale::SetLocaleFailing(LOCALE_FRENCH, true);
    SetLastError(0);
    EXPECT_EQ(Compare(u"a", u"b", 0, LOCALE_FRENCH), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // The failure belongs to the locale id as passed, so the user default still works while
    // LOCALE_FRENCH fails by name.
    EXPECT_EQ(Compare(u"a", u"b", 0, LOCALE_USER_DEFAULT), CSTR_LESS_THAN);
    char16_t out[4];
    EXPECT_EQ(LCMapStringW(LOCALE_FRENCH, LCMAP_UPPERCASE, u"a", 1, out, 4), 0);
    device_locale::SetLocaleFailing(LOCALE_FRENCH, false);
    EXPECT_EQ(Compare(u"a", u"b", 0, LOCALE_FRENCH), CSTR_LESS_THAN);
}

TEST(LCMapString, CaseSymbolsAndAccents) {
    // The ß stays because its capital form is two letters, and this mapping replaces unit by unit.
    EXPECT_EQ(Map(LCMAP_UPPERCASE, u"élève œuf ÿ straße"), u"ÉLÈVE ŒUF Ÿ STRAßE");
    EXPECT_EQ(Map(LCMAP_LOWERCASE, u"ÀÉÎÕÜ Ç ŠŽ"), u"àéîõü ç šž");
    EXPECT_EQ(Map(NORM_IGNORESYMBOLS, u"a-b c.d'e!"), u"abcde");
    EXPECT_EQ(Map(NORM_IGNORENONSPACE | LCMAP_UPPERCASE, u"Hétérogène"), u"HETEROGENE");
    // Only marks are dropped. The letters œ, ø and ß stay whole, although a comparison that
    // ignores case and accents treats Œ as "oe" and ß as "ss".
    EXPECT_EQ(Map(NORM_IGNORENONSPACE, u"œ ø ß e\u0301"), u"œ ø ß e");

    // -1 keeps the terminator, and 0 asks for the size.
    EXPECT_EQ(LCMapStringW(LOCALE_SYSTEM_DEFAULT, LCMAP_UPPERCASE, u"abc", -1, nullptr, 0), 4);
    // "a b" is 4 units with its terminator, and dropping the space leaves 3.
    EXPECT_EQ(LCMapStringW(LOCALE_USER_DEFAULT, NORM_IGNORESYMBOLS, u"a b", -1, nullptr, 0), 3);
    char16_t text[] = u"mixed Case";
    // Source and destination are the same buffer. The 10 characters and the terminator fill all 11
    // units.
    EXPECT_EQ(LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, text, -1, text, 11), 11);
    EXPECT_EQ(std::u16string(text), u"MIXED CASE");

    char16_t small[3];
    SetLastError(0);
    EXPECT_EQ(LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, u"abc", -1, small, 3), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    // Refused in turn: no operation at all, both case changes together, and a flag value the call
    // does not accept.
    for (DWORD flags : {DWORD(0), LCMAP_UPPERCASE | LCMAP_LOWERCASE, DWORD(0x80)}) {
        EXPECT_EQ(LCMapStringW(LOCALE_USER_DEFAULT, flags, u"abc", -1, small, 3), 0);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);
    }
    // A source length of 0 is an error, not an empty text.
    EXPECT_EQ(LCMapStringW(LOCALE_USER_DEFAULT, LCMAP_UPPERCASE, u"abc", 0, small, 3), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
}

// Dropping non-spacing marks removes exactly what Python's canonical
// decomposition separates as combining marks.
TEST(LCMapString, AccentRemovalMatchesPythonDecomposition) {
    std::u16string all;
    for (char16_t unit = 0x20; unit < 0x180; ++unit) all += unit;
    // Adds combining marks standing alone, which must disappear completely, to the precomposed
    // letters from the first range.
    for (char16_t unit = 0x300; unit < 0x370; ++unit) all += unit;
    std::string judged = RunPythonJudge(R"(
import unicodedata
chars = [chr(c) for c in range(0x20, 0x180)] + [chr(c) for c in range(0x300, 0x370)]
out = ''.join(''.join(x for x in unicodedata.normalize('NFD', c) if unicodedata.category(x) != 'Mn')
              for c in chars)
print(' '.join('%04x' % ord(c) for c in out))
)");
    std::string ours;
    for (char16_t unit : Map(NORM_IGNORENONSPACE, all)) {
        char cell[8];
        std::snprintf(cell, sizeof cell, "%04x ", unsigned(unit));
        ours += cell;
    }
    // Each cell ends in a space, while Python puts spaces only between values and ends with a
    // newline, so the last space is replaced.
    ours.back() = '\n';
    EXPECT_EQ(ours, judged);
}
