/*
 * Verifies the built-in tables for sorting, case, accents and character classes, and the mapping
 * functions for text. Selected codes are compared with fixed rows. The mapping modes are compared
 * with a table printed by a Python script, first one character at a time and then as a whole text
 * joined from those same results.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "frame/text/character_tables.h"
#include "frame/text/text_mapping.h"
#include "tests/support/python_judge.h"

namespace {

using frame::BuiltInCollationSet;

TEST(CharacterTables, WeightsArePermutationWithLowerBeforeCapital) {
    const auto& set = BuiltInCollationSet();
    // 256 distinct weights with a highest value of 255 can only be the numbers 0 to 255, each used
    // once.
    std::set<int> weights(set.weights, set.weights + 256);
    EXPECT_EQ(weights.size(), 256u);
    EXPECT_EQ(*weights.rbegin(), 255);
    for (int c = 'a'; c <= 'z'; ++c) EXPECT_EQ(set.weights[c] + 1, set.weights[c - 32]) << c;
    // Accented forms after the plain letter.
    EXPECT_LT(set.weights['E'], set.weights[0xE9]);
    // Together with the check before it, this places the accented letter after both plain forms of
    // e and before f.
    EXPECT_LT(set.weights[0xE9], set.weights['f']);
}

TEST(CharacterTables, StatedPairs) {
    const auto& set = BuiltInCollationSet();
    struct Case { int code, upper, lower, accentFree, classes; };
    // Classes are sums of bits: 0xFF has 6, the 2 of a plain small letter plus the 4 that 0x9F
    // has. Letters without a partner in the code page, such as 0xDF and 0xB5, map to themselves,
    // and 0xC6 keeps its form while 0xD8 becomes O.
    const Case cases[] = {
        {'a', 'A', 'a', 'a', 2},     {'A', 'A', 'a', 'A', 0},      {0xFF, 0x9F, 0xFF, 'y', 6},
        {0x9F, 0x9F, 0xFF, 'Y', 4},  {0xDF, 0xDF, 0xDF, 0xDF, 0},  {0xB5, 0xB5, 0xB5, 0xB5, 8},
        {0xF7, 0xF7, 0xF7, 0xF7, 8}, {0xD7, 0xD7, 0xD7, 0xD7, 8},  {0xE9, 0xC9, 0xE9, 'e', 6},
        {0xC6, 0xC6, 0xE6, 0xC6, 0}, {0xE6, 0xC6, 0xE6, 0xE6, 2},  {0xD8, 0xD8, 0xF8, 'O', 4},
        {0x9A, 0x8A, 0x9A, 's', 6},  {0x20, 0x20, 0x20, 0x20, 24}, {0xA0, 0xA0, 0xA0, 0xA0, 24},
        {0x0B, 0x0B, 0x0B, 0x0B, 8}, {'5', '5', '5', '5', 1},      {0x83, 0x83, 0x83, 0x83, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(set.upper[c.code], c.upper) << c.code;
        EXPECT_EQ(set.lower[c.code], c.lower) << c.code;
        EXPECT_EQ(set.accentFree[c.code], c.accentFree) << c.code;
        EXPECT_EQ(set.classes[c.code], c.classes) << c.code;
    }
    EXPECT_EQ(set.locale, 1024u);
}

// Every mode over the whole range against a table built by Python from its
// cp1252 codec and Unicode data.
TEST(CharacterTables, MappingModesAgreeWithPython) {
    const judge::Run run = judge::RunPythonFile("tests/frame/text/mapping_judge.py");
    ASSERT_EQ(run.status, 0);
    std::istringstream judged(run.out);
    char16_t all[256];
    // Holds codes 1 to 255 and then a terminator. Code 0 would end the text, so it is tested by
    // itself.
    for (int c = 1; c < 256; ++c) all[c - 1] = char16_t(c);
    all[255] = 0;
    std::u16string expected[8][2];
    int mode = 0, upper = 0, code = 0, result = 0, lines = 0;
    while (judged >> mode >> upper >> code >> result) {
        ++lines;
        char16_t out = 0xFFFF;
        const int32_t written = frame::bMapChar(uint32_t(mode), &out, char16_t(code), upper);
        // A negative result means the mode drops the character: bMapChar returns 0 and nothing is
        // added to the expected text.
        if (result < 0) {
            EXPECT_EQ(written, 0) << mode << " " << code;
            continue;
        }
        EXPECT_EQ(written, 1);
        EXPECT_EQ(out, result) << "mode " << mode << " upper " << upper << " code " << code;
        if (code) expected[mode][upper] += char16_t(result);
    }
    // The reading loop ends quietly on malformed output, so the count of 4096 lines proves that
    // nothing was missed.
    ASSERT_EQ(lines, 8 * 2 * 256);
    for (int m = 0; m < 8; ++m)
        for (int u = 0; u < 2; ++u) {
            char16_t out[300];
            // A length of -1 reads up to the terminator. The count returned leaves the terminator
            // out.
            const int32_t count = frame::nMapText(uint32_t(m), out, 300, all, -1, u);
            EXPECT_EQ(std::u16string(out), expected[m][u]) << "mode " << m;
            EXPECT_EQ(count, int32_t(expected[m][u].size()));
        }
}

}  // namespace
