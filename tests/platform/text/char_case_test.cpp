/*
 * Checks case mapping, the white space class and case-blind comparison of UTF-16 text. Python
 * judges the mapping over whole blocks, while fixed samples cover the string calls. The mapping
 * test writes its results in the same line format as the script, so one string comparison covers
 * every unit and a difference shows which unit is wrong.
 */
#include "platform/text/char_case.h"

#include "tests/support/python_judge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// The blocks the case tables cover, as Python sees them.
const char* kCaseJudge = R"(
ranges = [(0x20, 0x180), (0x386, 0x3cf), (0x400, 0x482), (0x48a, 0x4c0), (0x4d0, 0x500),
          (0x1e00, 0x1e96), (0x1ea0, 0x1f00), (0xff21, 0xff3b), (0xff41, 0xff5b)]
# Kept as they are: the micro sign stays a code page 1252 letter, long s has no
# capital of its own; characters whose other case is not one character keep theirs.
kept = {0xb5, 0x17f}
for lo, hi in ranges:
    for u in range(lo, hi):
        c = chr(u)
        up, low = c.upper(), c.lower()
        up = c if len(up) != 1 or u in kept else up
        low = c if len(low) != 1 or u in kept else low
        if u == 0x130:
            low = 'i'  # the simple mapping; Python gives the full one (two characters)
        print('%04x %04x %04x' % (u, ord(up), ord(low)))
)";

}  // namespace

TEST(CharCase, MappingMatchesPythonOnTheCoveredBlocks) {
    std::string judged = RunPythonJudge(kCaseJudge);
    ASSERT_FALSE(judged.empty());
    std::string ours;
    for (size_t at = 0; at < judged.size();) {
        // The first four digits of a judged line choose the unit, so the script alone decides what
        // is covered. For "0041 0041 0061" the unit is 0x41, and both mappings are then computed
        // here.
        unsigned unit = unsigned(std::stoul(judged.substr(at, 4), nullptr, 16));
        at = judged.find('\n', at) + 1;
        char line[32];
        std::snprintf(line, sizeof line, "%04x %04x %04x\n", unit, unsigned(UpperChar16(char16_t(unit))),
                      unsigned(LowerChar16(char16_t(unit))));
        ours += line;
    }
    EXPECT_EQ(ours, judged);
}

TEST(CharCase, BufferAndSingleCharacterForms) {
    char16_t text[] = u"Ça déjà ŒUVRE ÿ";
    EXPECT_EQ(CharUpperW(text), text);
    EXPECT_EQ(std::u16string(text), u"ÇA DÉJÀ ŒUVRE Ÿ");
    EXPECT_EQ(CharLowerW(text), text);
    EXPECT_EQ(std::u16string(text), u"ça déjà œuvre ÿ");
    char16_t part[] = u"abcd";
    // Only the first 2 units change, and the return value is the number of units processed.
    EXPECT_EQ(CharUpperBuffW(part, 2), 2u);
    EXPECT_EQ(std::u16string(part), u"ABcd");

    // A pointer whose high bits are zero carries one character.
    auto asPointer = [](char16_t unit) { return reinterpret_cast<LPWSTR>(uintptr_t(unit)); };
    // The mapped character also comes back as the pointer's value, so the result must not be
    // dereferenced.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(CharUpperW(asPointer(u'é'))), uintptr_t(u'É'));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(CharLowerW(asPointer(u'Ÿ'))), uintptr_t(u'ÿ'));
}

TEST(CharCase, SpaceClass) {
    for (char16_t unit : {u' ', u'\t', u'\n', u'\v', u'\f', u'\r', char16_t(0xA0), char16_t(0x3000)})
        EXPECT_TRUE(IsSpaceChar16(unit)) << unsigned(unit);
    for (char16_t unit : {u'a', u'0', u'_', char16_t(0), char16_t(0x1F), char16_t(0xAD)})
        EXPECT_FALSE(IsSpaceChar16(unit)) << unsigned(unit);
}

TEST(CharCase, CaseBlindComparisons) {
    EXPECT_EQ(_wcsicmp(u"Élève", u"éLÈVE"), 0);
    // Shows that folding comes before ordering: unfolded, 'a' (0x61) would sort after 'A' (0x41)
    // and the result would be positive.
    EXPECT_LT(_wcsicmp(u"abc", u"ABD"), 0);
    EXPECT_GT(_wcsicmp(u"abcd", u"ABC"), 0);
    // The limit of 5 stops the comparison before the differing digits.
    EXPECT_EQ(_wcsnicmp(u"TRACE 1", u"trace 2", 5), 0);
    EXPECT_EQ(_stricmp("Courier New", "COURIER NEW"), 0);
    EXPECT_NE(_stricmp("\xC9", "\xE9"), 0);  // the C locale folds A-Z only
    EXPECT_LT(_strnicmp("ab", "AC", 2), 0);
}
