// The parser's limits: nesting and list length against the stack's largest
// size, long and random input, and memory running out at each allocation.
#include <gtest/gtest.h>

#include <random>

#include "compiler/front/grammar/parser.h"
#include "frame/memory/block_heap.h"
#include "scanner_fixture.h"

namespace {

using namespace compiler;
using namespace scanner_test;

// Sends generated source text through a full scan and parse and judges it by three things: the
// number RunParser returns, whether a tree came out, and the error codes reported. Every test goes
// through ParseText, which opens a new session for each text and checks that no node is left over,
// so the leak check also covers parses that fail.
struct Outcome {
    int32_t result = -1;
    bool rooted = false;
    std::vector<uint32_t> errors;
};

Outcome ParseText(const char16_t* marker, const std::string& text) {
    // Built on the first call and reused, so thousands of parses do not each register the
    // keywords.
    static KeywordTable keywords;
    RecordingOwner owner;
    Outcome outcome;
    {
        // The inner scope ends the session before orphans are counted; the owner, declared outside
        // it, keeps its errors for reading afterwards.
        ScannerSession session(&keywords, &owner);
        const std::u16string wide = Widen(text);
        session.OpenStringSource(wide.c_str(), static_cast<int32_t>(wide.size()), marker);
        outcome.result = RunParser(session);
        // Taking the root leaves its deletion to this function.
        AstNode* root = session.TakeAstRoot();
        outcome.rooted = root != nullptr;
        ScannerSession::DeleteAst(root);
    }
    for (const auto& e : owner.errors) outcome.errors.push_back(e.code);
    EXPECT_EQ(OrphanCount(), 0u);
    return outcome;
}

std::string Repeat(const std::string& piece, int n) {
    std::string out;
    out.reserve(piece.size() * n);
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

// The deepest nesting that parses, found by bisection; one level more
// overflows the stack: error 5, result 2.
void ExpectNestingBoundary(const char16_t* marker, const std::string& open, const std::string& middle,
                           const std::string& close) {
    auto nested = [&](int depth) { return ParseText(marker, Repeat(open, depth) + middle + Repeat(close, depth)); };
    // Throughout the search low parses and high overflows; the two asserts establish this for the
    // starting bounds. From 1 and 9, a parse at 5 gives 5 and 9, an overflow at 7 gives 5 and 7,
    // and the search ends once the bounds are neighbours.
    int low = 1, high = parser::kLargestStack;
    ASSERT_EQ(nested(low).result, 0);
    ASSERT_EQ(nested(high).result, 2);
    while (high - low > 1) {
        // The conditional yields low or high itself, so mid is assigned to the bound it agrees
        // with.
        const int mid = (low + high) / 2;
        (nested(mid).result == 0 ? low : high) = mid;
    }
    const Outcome deepest = nested(low);
    EXPECT_EQ(deepest.result, 0);
    EXPECT_TRUE(deepest.rooted);
    const Outcome beyond = nested(high);
    EXPECT_EQ(beyond.result, 2);
    EXPECT_FALSE(beyond.rooted);
    // Comparing the whole list also rules out a second error after the overflow.
    EXPECT_EQ(beyond.errors, std::vector<uint32_t>{5});
}

TEST(ParserLimits, ParenthesesNestUpToTheStack) {
    ExpectNestingBoundary(marker_keyword::kWatch, "(", "1", ")");
}

TEST(ParserLimits, BracketsNestUpToTheStack) {
    ExpectNestingBoundary(marker_keyword::kWatch, "t[", "1", "]");
}

TEST(ParserLimits, BlocksNestUpToTheStack) {
    ExpectNestingBoundary(marker_keyword::kDynamic, "BOUCLE\n", "", "FIN\n");
}

// A list takes two stack entries per statement.
TEST(ParserLimits, OneListHoldsUnderFiftyThousandStatements) {
    // At two entries each, 49990 statements take 99980 entries and 50010 take 100020, which
    // brackets the limit.
    EXPECT_EQ(ParseText(marker_keyword::kDynamic, Repeat("x = 1\n", 49990)).result, 0);
    const Outcome beyond = ParseText(marker_keyword::kDynamic, Repeat("x = 1\n", 50010));
    EXPECT_EQ(beyond.result, 2);
    EXPECT_EQ(beyond.errors, std::vector<uint32_t>{5});
}

TEST(ParserLimits, AMegabyteLineAndRandomBytesEndInAResult) {
    EXPECT_EQ(ParseText(marker_keyword::kDynamic, "x = " + std::string(1 << 20, 'a') + "\n").result, 0);
    EXPECT_EQ(ParseText(marker_keyword::kDynamic, "x = \"" + std::string(1 << 20, 'a')).result, 1);
    EXPECT_EQ(ParseText(marker_keyword::kWatch, Repeat("(", 1 << 20)).result, 2);
    // A fixed seed gives the same inputs on each run; lengths go from 0 to 299, so empty text is
    // possible.
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) {
        std::string bytes(random() % 300, '\0');
        for (char& c : bytes) c = static_cast<char>(random() % 256);
        const Outcome outcome = ParseText(i % 2 ? marker_keyword::kDynamic : marker_keyword::kWatch, bytes);
        EXPECT_GE(outcome.result, 0);
        EXPECT_LE(outcome.result, 2);
    }
}

// Each allocation of a parse fails in turn: null stands in and the parse
// goes on or ends, leaking nothing.
TEST(ParserLimits, EveryAllocationMayFail) {
    const std::string text = "PROCEDURE p(v est entier)\nSI v ALORS\n t[1] = \"a\" + f(2, 0x10)\nFIN\n" +
                             Repeat("POUR TOUT ELEMENT x DE t\n y.m = -1.5 * z\nFIN\n", 3) +
                             "w = " + Repeat("(", 120) + "1" + Repeat(")", 120) + "\n";  // grows the stacks
    for (int calls = 0; calls < 4000; ++calls) {
        frame::FailHeapAfter(calls);
        const Outcome outcome = ParseText(marker_keyword::kDynamic, text);
        // Switched off before the assert, which could otherwise leave the test with the heap still
        // failing.
        frame::FailHeapAfter(-1);
        ASSERT_GE(outcome.result, 0);
        // A parse can survive a failed allocation with result 0 and a root, so success ends the
        // loop only after round 3000.
        if (outcome.result == 0 && outcome.rooted && calls > 3000) break;
    }
}

}  // namespace
