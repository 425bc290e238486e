/*
 * Feeds ChooseSyntax hand-made match states, with no source text or registry, and checks the
 * syntax and type it settles on. A second test reads the parameter count and the parameters back
 * from a syntax record.
 */
#include "compiler/calls/syntax_choice.h"

#include <gtest/gtest.h>

#include <vector>

using namespace compiler;

namespace {

struct Row {
    const char* what;
    std::vector<SyntaxState> states;
    std::vector<uint8_t> counts;  // parameters of each syntax
    uint32_t arguments;
    bool matched;
    uint32_t syntax;
    uint16_t type;  // the syntax's result is 10 + its number
};

TEST(SyntaxChoiceTest, FewestRunTimeConversionsThenFewestConversions) {
    // The two numbers of a state are its run-time conversions, then its other conversions. A tie
    // still counts as matched although no syntax is named, unlike the rows where none fits. With
    // counts 2 and 1 and a single argument, the exact syntax 0 is dropped and syntax 1 wins.
    const Row rows[] = {
        {"one exact", {{true, 0, 0}}, {1}, 1, true, 0, 10},
        {"none left", {{false, 0, 0}, {false, 0, 0}}, {1, 1}, 1, false, kNoSyntax, 50},
        {"fewer run-time conversions win", {{true, 1, 0}, {true, 0, 2}}, {1, 1}, 1, true, 1, 11},
        {"then fewer conversions", {{true, 0, 2}, {true, 0, 1}}, {1, 1}, 1, true, 1, 11},
        {"the first of two unequal stays", {{true, 0, 1}, {true, 0, 2}}, {1, 1}, 1, true, 0, 10},
        {"a tie is ambiguous", {{true, 0, 1}, {true, 0, 1}}, {1, 1}, 1, true, kNoSyntax, 50},
        {"a later better one clears the tie", {{true, 0, 2}, {true, 0, 2}, {true, 0, 1}}, {1, 1, 1}, 1, true, 2, 12},
        {"a tie after a better one", {{true, 0, 1}, {true, 0, 2}, {true, 0, 1}}, {1, 1, 1}, 1, true, kNoSyntax, 50},
        {"too few arguments drop a syntax", {{true, 0, 0}, {true, 0, 1}}, {2, 1}, 1, true, 1, 11},
        {"optional parameters count", {{true, 0, 0}}, {3}, 2, false, kNoSyntax, 50},
    };
    for (const Row& row : rows) {
        std::vector<cabi::SyntaxRecord> syntaxes;
        for (size_t s = 0; s < row.counts.size(); ++s) syntaxes.push_back({nullptr, {}, row.counts[s], uint8_t(10 + s)});
        std::vector<SyntaxState> states = row.states;
        const SyntaxChoice choice = ChooseSyntax(syntaxes.data(), states, row.arguments);
        EXPECT_EQ(choice.matched, row.matched) << row.what;
        EXPECT_EQ(choice.syntax, row.syntax) << row.what;
        EXPECT_EQ(choice.type, row.type) << row.what;
    }
}

// The count byte 0x80 | 12 is twelve parameters plus the flag for further ones; index 11, the
// twelfth, lies past the record's array and reads as 50.
TEST(SyntaxChoiceTest, ParametersPastTheRecordAreVariants) {
    const cabi::SyntaxRecord syntax{nullptr, {8, 19}, 0x80 | 12, 0};
    EXPECT_EQ(SyntaxParameterCount(syntax), 12u);
    EXPECT_TRUE(SyntaxTakesMore(syntax));
    EXPECT_EQ(SyntaxParameter(syntax, 1), 19);
    EXPECT_EQ(SyntaxParameter(syntax, 11), 50);
}

}  // namespace
