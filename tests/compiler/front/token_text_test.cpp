// The token's text buffer holds exactly the bytes last given to it, ending
// in a NUL, while it moves from its inline part to the heap and back to
// short texts.
#include "compiler/front/token_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TokenText, HoldsTheLastTextAcrossGrowth) {
    struct Step {
        bool assign;
        std::string bytes;
    };
    const Step steps[] = {
        {true, "x"},  {false, "yz"},  {false, std::string(61, 'a')},  // exactly at the inline size
        {false, "b"}, {true, "q"},    {false, std::string(300, 'c')}, {true, ""},
        {false, "d"}, {true, std::string(17, 'e')},                   // the first length copied whole
    };
    compiler::TokenText text;
    std::string expected;
    for (const Step& step : steps) {
        if (step.assign) {
            text.Assign(step.bytes.data(), step.bytes.size());
            expected = step.bytes;
        } else {
            text.Append(step.bytes.data(), step.bytes.size());
            expected += step.bytes;
        }
        EXPECT_EQ(text.View(), expected) << expected.size();
        EXPECT_EQ(std::string(text.c_str()), expected);
    }
    text.Clear();
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(std::string(text.c_str()), "");
}

// Short texts are copied in overlapping pieces: each length up to the whole
// copy, assigned and appended, keeps every byte in its place.
TEST(TokenText, CopiesEachShortLengthByteForByte) {
    const std::string source = "0123456789abcdefgh";
    compiler::TokenText text;
    for (size_t n = 0; n < source.size(); ++n) {
        text.Assign(source.data(), n);
        text.Append(source.data() + 1, n);
        EXPECT_EQ(text.View(), source.substr(0, n) + source.substr(1, n)) << n;
    }
}

}  // namespace
