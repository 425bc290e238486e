// Long tokens, long lines and bad input: the scanner ends with errors,
// never with a crash or a hang.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "compiler/front/token_codes.h"
#include "scanner_fixture.h"

namespace {

using namespace compiler;
using namespace scanner_test;

struct Scanned {
    std::vector<std::pair<int32_t, std::string>> tokens;
    std::vector<std::u16string> leafTexts;
    std::u16string lastString;
    size_t errors = 0;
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
            out.tokens.emplace_back(code, session.TokenText().substr(0, 64));
            if (session.TokenNode()) out.leafTexts.push_back(session.TokenNode()->GetText());
            if (code == token::kString) {
                CountedValue* v = session.StringValue();
                v->AddRef();
                out.lastString = ValueText(v->value);
                v->Release();
            }
            if (code == 0) {
                out.ended = true;
                break;
            }
        }
    }
    out.errors = owner.errors.size();
    return out;
}

TEST(ScannerLimits, LongCommentCutAtTheBuffer) {
    const std::string body(3000, 'c');
    const Scanned s = ScanAll("// " + body + "\nx", 100);
    ASSERT_TRUE(s.ended);
    ASSERT_FALSE(s.leafTexts.empty());
    EXPECT_EQ(s.leafTexts[0].size(), 1003u);
    EXPECT_EQ(s.tokens.back().first, 0);
    EXPECT_EQ(s.leafTexts.back(), u"x");
}

TEST(ScannerLimits, LongStringsGrowTheTokenBuffer) {
    std::string body;
    for (int i = 0; i < 40000; ++i) body += i % 100 == 0 ? "\"\"" : "ab";
    const Scanned s = ScanAll("x = \"" + body + "\" y", 100);
    ASSERT_TRUE(s.ended);
    EXPECT_EQ(s.errors, 0u);
    EXPECT_EQ(s.lastString.size(), 80000u - 400u);
    EXPECT_EQ(s.lastString.substr(0, 3), u"\"ab");
}

TEST(ScannerLimits, OneMegabyteLine) {
    std::string line;
    while (line.size() < (1u << 20)) line += "name_" + std::to_string(line.size()) + " + ";
    const Scanned names = ScanAll(line + "\n", 1u << 20);
    EXPECT_TRUE(names.ended);
    EXPECT_EQ(names.errors, 0u);
    const Scanned one = ScanAll(std::string(1u << 20, 'z'), 10);
    EXPECT_TRUE(one.ended);
    EXPECT_EQ(one.tokens[2].first, token::kName);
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
        EXPECT_LE(s.errors, 1u);
    }
}

TEST(ScannerLimits, RandomBytesEnd) {
    std::mt19937 random(12);
    for (int round = 0; round < 300; ++round) {
        std::string text(1 + random() % 3000, '\0');
        for (char& c : text) c = static_cast<char>(random() % 4 == 0 ? "\"[]\b\n\r/.+ 0x"[random() % 13] : random());
        const Scanned s = ScanAll(text, text.size() * 2 + 10);
        ASSERT_TRUE(s.ended) << "round " << round;
    }
}

}  // namespace
