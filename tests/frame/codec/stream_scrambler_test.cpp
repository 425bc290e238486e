#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "frame/codec/scrambler_constants.h"
#include "frame/codec/stream_scrambler.h"

namespace {

const uint8_t kKey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};

TEST(StreamScramblerTest, UnscrambleUndoesScrambleForEveryLength) {
    CXStreamScrambler s;
    for (uint32_t n = 0; n <= 40; ++n) {
        std::vector<uint8_t> original(n);
        for (uint32_t i = 0; i < n; ++i)
            original[i] = uint8_t(i * 37 + 11);
        std::vector<uint8_t> b = original;
        s.Scramble(b.data(), n, kKey);
        if (n >= 2) {
            EXPECT_NE(b, original) << n;
        }
        s.Unscramble(b.data(), n, kKey);
        EXPECT_EQ(b, original) << n;
    }
}

TEST(StreamScramblerTest, OneByteDependsOnTheKeyOnlyThroughItsFold) {
    CXStreamScrambler s;
    uint8_t a[16], b[16];
    std::memcpy(a, kKey, 16);
    std::memcpy(b, kKey, 16);
    b[0] += 1; // the word sum moves by 1 ...
    b[4] -= 1; // ... and back: same fold, different key
    uint8_t x = 0x42, y = 0x42;
    s.Scramble(&x, 1, a);
    s.Scramble(&y, 1, b);
    EXPECT_EQ(x, y);
    uint8_t z = 0x42;
    b[4] += 1;
    s.Scramble(&z, 1, b);
    EXPECT_NE(x, z);
}

TEST(StreamScramblerTest, DerivedKeys) {
    CXStreamScrambler s;
    uint8_t d[16];
    s.DeriveKey(d, nullptr, 0);
    EXPECT_EQ(0, std::memcmp(d, scrambler::kInitialKeyTable, 16));
    uint8_t unchanged[16] = {9};
    s.DeriveKeyFromText(unchanged, u"");
    EXPECT_EQ(unchanged[0], 9);
    // From a text: the same text always gives the same key, another text another.
    uint8_t k1[16], k2[16], k3[16];
    s.DeriveKeyFromText(k1, u"secret");
    s.DeriveKeyFromText(k2, u"secret");
    s.DeriveKeyFromText(k3, u"secreu");
    EXPECT_EQ(0, std::memcmp(k1, k2, 16));
    EXPECT_NE(0, std::memcmp(k1, k3, 16));
    // A one-byte text: modulus, scramble with the mixing key, 16 mixing steps.
    uint8_t expected[16];
    std::memcpy(expected, scrambler::kInitialKeyTable, 16);
    uint8_t w = uint8_t(int8_t('Z') % scrambler::kTextModulus);
    CXStreamScrambler().Scramble(&w, 1, scrambler::kMixingKey);
    uint8_t c = 0;
    for (int i = 0; i < 16; ++i) {
        expected[i] = uint8_t((w + expected[(i + 1) % 16]) ^ c);
        c = uint8_t(c + 16);
    }
    uint8_t got[16];
    s.DeriveKeyFromText(got, u"Z");
    EXPECT_EQ(0, std::memcmp(got, expected, 16));
    // A negative first byte keeps its sign in the remainder (C's %).
    uint8_t e9[16], e9Expected[16];
    std::memcpy(e9Expected, scrambler::kInitialKeyTable, 16);
    uint8_t v = uint8_t(int8_t(0xE9) % scrambler::kTextModulus);
    CXStreamScrambler().Scramble(&v, 1, scrambler::kMixingKey);
    c = 0;
    for (int i = 0; i < 16; ++i) {
        e9Expected[i] = uint8_t((v + e9Expected[(i + 1) % 16]) ^ c);
        c = uint8_t(c + 16);
    }
    s.DeriveKeyFromText(e9, u"\u00E9");
    EXPECT_EQ(0, std::memcmp(e9, e9Expected, 16));
}

TEST(StreamScramblerTest, HolderKeysLoadAndPad) {
    CXStreamScrambler s;
    EXPECT_EQ(s.LoadKeyBytes(kKey, 3), 1);
    EXPECT_EQ(s.Key()[2], 3);
    EXPECT_EQ(s.Key()[3], 0);
    s.LoadKey(kKey);
    std::vector<uint8_t> a = {1, 2, 3, 4, 5}, b = a;
    s.Scramble(a.data(), 5, nullptr);
    s.Scramble(b.data(), 5, kKey);
    EXPECT_EQ(a, b);
}

} // namespace
