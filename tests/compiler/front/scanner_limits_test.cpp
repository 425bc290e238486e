// Long tokens, long lines and bad input: the scanner ends with errors,
// never with a crash or a hang.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

#include "compiler/front/token_codes.h"
#include "scanner_fixture.h"

namespace {

using namespace compiler;
using namespace scanner_test;

// Drives the scanner with very long, unterminated and random input and checks that it reaches the
// end token within a bounded number of calls. ScanAll copies what the tests need into a Scanned
// while the session lives, and takes the errors from the owner afterwards. A test looks at ended
// early on, since a scan cut off by the limit says little about the rest. Tokens 0 and 1 come from
// the marker line, so the text under test starts at index 2.
struct Scanned {
    std::vector<std::pair<int32_t, std::string>> tokens;
    // Filled only by tokens that left a node, so its indexes do not match those of tokens.
    std::vector<std::u16string> leafTexts;
    std::u16string lastString;
    size_t lastTextSize = 0;
    size_t errors = 0;
    uint32_t firstError = 0;
    bool ended = false;
};

Scanned ScanAll(const std::string& text, size_t limit) {
    KeywordTable keywords;
    RecordingOwner owner;
    Scanned out;
    {
        ScannerSession session(&keywords, &owner);
        const std::u16string wide = Widen(text);
        session.OpenStringSource(wide.c_str(), static_cast<int32_t>(wide.size()), kMarker);
        for (size_t i = 0; i < limit; ++i) {
            const int32_t code = session.NextToken();
            // Only the first 64 bytes are kept, so a megabyte token is not stored again; its full
            // size goes to lastTextSize, which each later token overwrites.
            out.tokens.emplace_back(code, session.GetTokenText().View().substr(0, 64));
            out.lastTextSize = session.GetTokenText().size();
            if (session.TokenNode()) out.leafTexts.push_back(session.TokenNode()->GetText());
            if (code == token::kString) {
                CountedValue* v = session.StringValue();
                v->AddRef();
                out.lastString = ValueText(v->value);
                v->Release();
            }
            if (code == 0) {
                // Set by code 0 alone; a scan that uses up the limit leaves it false.
                out.ended = true;
                break;
            }
        }
    }
    out.errors = owner.errors.size();
    if (!owner.errors.empty()) out.firstError = owner.errors[0].code;
    return out;
}

TEST(ScannerLimits, LongCommentCutAtTheBuffer) {
    const std::string body(3000, 'c');
    const Scanned s = ScanAll("// " + body + "\nx", 100);
    ASSERT_TRUE(s.ended);
    ASSERT_FALSE(s.leafTexts.empty());
    // Of the 3003 characters in the comment, 1003 reach the leaf. The x on the next line must
    // still scan as a name of its own.
    EXPECT_EQ(s.leafTexts[0].size(), 1003u);
    EXPECT_EQ(s.tokens.back().first, 0);
    EXPECT_EQ(s.leafTexts.back(), u"x");
}

TEST(ScannerLimits, LongStringsGrowTheTokenBuffer) {
    std::string body;
    // Every hundredth piece is a doubled quote, which stands for one quote in the value. The 40000
    // pieces make 80000 characters, and 400 of them lose one, leaving 79600. Piece 0 is such a
    // pair, so the value starts with a quote.
    for (int i = 0; i < 40000; ++i) body += i % 100 == 0 ? "\"\"" : "ab";
    const Scanned s = ScanAll("x = \"" + body + "\" y", 100);
    ASSERT_TRUE(s.ended);
    EXPECT_EQ(s.errors, 0u);
    EXPECT_EQ(s.lastString.size(), 80000u - 400u);
    EXPECT_EQ(s.lastString.substr(0, 3), u"\"ab");
}

TEST(ScannerLimits, OneMegabyteLine) {
    // The growing size makes each name different: name_0 and its plus sign take 9 characters, so
    // name_9 follows.
    std::string line;
    while (line.size() < (1u << 20)) line += "name_" + std::to_string(line.size()) + " + ";
    const Scanned names = ScanAll(line + "\n", 1u << 20);
    EXPECT_TRUE(names.ended);
    EXPECT_EQ(names.errors, 0u);
    const Scanned one = ScanAll(std::string(1u << 20, 'z'), 10);
    EXPECT_TRUE(one.ended);
    EXPECT_EQ(one.tokens[2].first, token::kName);
}

// Adds whole pieces until the size is reached, so it may overshoot: five-byte pieces end at
// 1048580 for a megabyte. Two-byte pieces hit it exactly, which the sizes expected for quote and
// backspace pairs rely on.
std::string Repeat(const std::string& piece, size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += piece;
    return text;
}

// A megabyte in one token, or in a run that a token carries, is scanned in
// linear time: each row ends well within a second.
TEST(ScannerLimits, MegabyteRunsScanInLinearTime) {
    constexpr size_t kMega = 1u << 20;
    using token::kEnd, token::kName, token::kString;
    struct Case {
        const char* what;
        std::string text;
        std::vector<int32_t> codes;  // after the marker line
        uint32_t error;              // the first error's code, 0 for none
        size_t lastTextSize;         // of the last token
        size_t stringSize;           // of the last string's value
    };
    // The last text size is read at the end token, where the expected sizes still reflect the text
    // before it: kMega plus two quotes for a string, 1 for a final y. Doubled quotes halve the
    // string value and backspace pairs leave it empty, though both count in full in the token
    // text.
    const Case cases[] = {
        {"unknown characters", std::string(kMega, '%'), {kEnd}, 1, kMega, 0},
        {"unknown characters and blanks", Repeat("%%% %", kMega), {kEnd}, 1, 1, 0},
        {"unknown characters before a name", std::string(kMega, '%') + "x", {kName, kEnd}, 1, kMega + 1, 0},
        {"string", "\"" + std::string(kMega, 's') + "\"", {kString, kEnd}, 0, kMega + 2, kMega},
        {"string of doubled quotes", "\"" + Repeat("\"\"", kMega) + "\"", {kString, kEnd}, 0, kMega + 2, kMega / 2},
        {"string of backspace pairs", "\"" + Repeat("\b\b", kMega) + "\"", {kString, kEnd}, 0, kMega + 2, 0},
        {"comment", "// " + std::string(kMega, 'c'), {token::kComment, kEnd}, 0, 2, 0},
        {"continued line", "x ..." + std::string(kMega, 'c') + "\ny", {kName, kName, kEnd}, 0, 1, 0},
        {"continuation over blank lines", "x ...\n" + Repeat(" \t\r\n", kMega) + "y", {kName, kName, kEnd}, 0, 1, 0},
        {"marker name", "\b$" + std::string(kMega, 'm') + "\b", {token::kMarkerValue, kEnd}, 0, kMega + 3, 0},
        {"unterminated marker name", "\b" + std::string(kMega, 'm'), {kEnd}, 0, kMega + 1, 0},
        {"multi-line string", "[\n" + Repeat("\tab ", kMega) + "\n]",
         {token::kMultiLineStart, token::kMultiLineLine, token::kMultiLineEnd, kEnd}, 0, 1, 0},
        {"blanks after a line end", "x\n" + std::string(kMega, ' ') + "y",
         {kName, token::kLineEnd, kName, kEnd}, 0, 1, 0},
    };
    for (const Case& c : cases) {
        // The input is already built here, so the time covers ScanAll alone, including its keyword
        // table and widening.
        const auto start = std::chrono::steady_clock::now();
        // No row expects more than six tokens with the marker line, so a long run broken into many
        // tokens hits the limit and fails.
        const Scanned s = ScanAll(c.text, 100);
        const auto elapsed = std::chrono::steady_clock::now() - start;
        EXPECT_LT(elapsed, std::chrono::seconds(1)) << c.what;
        ASSERT_TRUE(s.ended) << c.what;
        std::vector<int32_t> codes;
        for (size_t i = 2; i < s.tokens.size(); ++i) codes.push_back(s.tokens[i].first);
        EXPECT_EQ(codes, c.codes) << c.what;
        EXPECT_EQ(s.firstError, c.error) << c.what;
        EXPECT_EQ(s.lastTextSize, c.lastTextSize) << c.what;
        EXPECT_EQ(s.lastString.size(), c.stringSize) << c.what;
    }
}

TEST(ScannerLimits, UnterminatedInputEnds) {
    const std::string cases[] = {
        "x = \"abc",            // string at the end of input
        "x = [\nline",          // multi-line string at the end of input
        "x // comment",         // comment at the end of input
        "x \b$marker",          // marker name at the end of input
        "x ...",                // continuation at the end of input
        std::string(5000, '%'),  // unknown characters
        "\"" + std::string(20000, '\n'),
    };
    for (const std::string& text : cases) {
        const Scanned s = ScanAll(text, 100000);
        EXPECT_TRUE(s.ended) << text.substr(0, 20);
        // A run of 5000 unknown characters may thus report one error at most, not one for each
        // character.
        EXPECT_LE(s.errors, 1u);
    }
}

TEST(ScannerLimits, RandomBytesEnd) {
    std::mt19937 random(12);
    for (int round = 0; round < 300; ++round) {
        std::string text(1 + random() % 3000, '\0');
        // About a quarter of the bytes come from characters that open, close or join tokens, so
        // that random text gets past the unknown-character path. Index 12 is the literal's
        // terminating zero, which puts zero bytes in the mix.
        for (char& c : text) c = static_cast<char>(random() % 4 == 0 ? "\"[]\b\n\r/.+ 0x"[random() % 13] : random());
        // Allows two tokens per byte and ten more, 6010 for 3000 bytes; a scanner that stops
        // advancing runs out of calls and fails instead of hanging.
        const Scanned s = ScanAll(text, text.size() * 2 + 10);
        ASSERT_TRUE(s.ended) << "round " << round;
    }
}

}  // namespace
