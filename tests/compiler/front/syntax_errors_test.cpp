// Syntax errors as the parser and the scanner report them: the word and the
// last token decide the code, the position and the insert.
#include <gtest/gtest.h>

#include <string>

#include "compiler/front/counted_value.h"
#include "compiler/front/token_codes.h"
#include "scanner_fixture.h"

namespace {

using namespace compiler;
using namespace scanner_test;

class SyntaxErrors : public ::testing::Test {
protected:
    // Reads through the end of the marker line, so the next token a test asks for is the first one
    // of its own text.
    void Open(const std::string& text) {
        const std::u16string wide = Widen(text);
        session_.OpenStringSource(wide.c_str(), static_cast<int32_t>(wide.size()), kMarker);
        while (session_.NextToken() != token::kLineEnd) {
        }
    }
    // Scans n tokens of the user's text, then reports a parse error.
    SyntaxErrorReport ParseErrorAfter(int tokens) {
        for (int i = 0; i < tokens; ++i) session_.NextToken();
        // The report is built from the token read last, so the number of tokens scanned before
        // this call chooses the error.
        session_.SyntaxError("parse error");
        EXPECT_EQ(owner_.errors.size(), 1u);
        // The ASSERT macros of googletest return without a value and cannot be used in this
        // function. A missing report therefore only fails the expectation above, and an empty
        // report is returned instead of reading from an empty vector.
        return owner_.errors.empty() ? SyntaxErrorReport{} : owner_.errors.back();
    }

    KeywordTable keywords_;
    RecordingOwner owner_;
    ScannerSession session_{&keywords_, &owner_};
};

// One text, how many of its tokens to read, and the report expected then. Lines count from 1,
// columns from 0 with endColumn inclusive: in "x zz" the second token covers columns 2 to 3. After
// a closed string the position is its closing quote, column 4 of "abc" with its quotes, and the
// insert is the word that follows.
struct Case {
    const char* text;
    int tokens;
    uint32_t code;
    uint32_t kind;
    int32_t line, column, endColumn;
    const char16_t* insert;
};

TEST_F(SyntaxErrors, TokenDecidesTheError) {
    const Case cases[] = {
        {"x zz", 2, 1, 2, 1, 2, 3, u"zz"},
        {"x SI", 2, 7, 2, 1, 2, 3, u"SI"},
        {"x _et_", 2, 6, 2, 1, 2, 5, u"_ET_"},
        {"x #SI", 2, 9, 2, 1, 2, 4, u""},
        {"x [ y", 2, 8, 2, 1, 2, 2, u""},
        {"\"abc\"def", 2, 10, 2, 1, 4, 4, u"def"},
        {"\"abc\" def", 2, 10, 2, 1, 4, 4, u"def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        KeywordTable keywords;
        RecordingOwner owner;
        // Each row needs its own session, since a session passes on only its first parse error.
        ScannerSession session(&keywords, &owner);
        const std::u16string wide = Widen(c.text);
        session.OpenStringSource(wide.c_str(), static_cast<int32_t>(wide.size()), kMarker);
        while (session.NextToken() != token::kLineEnd) {
        }
        for (int i = 0; i < c.tokens; ++i) session.NextToken();
        session.SyntaxError("parse error");
        ASSERT_EQ(owner.errors.size(), 1u);
        const SyntaxErrorReport& e = owner.errors[0];
        EXPECT_EQ(e.code, c.code);
        EXPECT_EQ(e.positionKind, c.kind);
        EXPECT_EQ(e.position.line, c.line);
        EXPECT_EQ(e.position.column, c.column);
        EXPECT_EQ(e.position.endColumn, c.endColumn);
        EXPECT_EQ(e.insert, c.insert);
    }
}

TEST_F(SyntaxErrors, KeywordInTargetCode) {
    // The same text gives code 7 in the table above. Only the target context turns it into 50.
    session_.SetTargetContext();
    Open("x SI");
    EXPECT_EQ(ParseErrorAfter(2).code, 50u);
}

TEST_F(SyntaxErrors, LineEndGivesIncompleteLineAtThePreviousStatement) {
    Open("x =\ny");
    session_.SetLinePair(4, 5);
    const SyntaxErrorReport e = ParseErrorAfter(3);
    EXPECT_EQ(e.code, 2u);
    EXPECT_EQ(e.positionKind, 1u);
    EXPECT_EQ(e.position.line, 4);
    EXPECT_EQ(e.position.column, 0);
}

TEST_F(SyntaxErrors, OpenBlockAtEndOfInputNamesTheBlock) {
    Open("POUR i = 1 A 2\n x");
    BlockRecord pour{0, 1, 0, 1, 3, 0, 1};
    session_.BlockRecords().Push(&pour);
    for (int code = session_.NextToken(); code != 0; code = session_.NextToken()) {
    }
    session_.SyntaxError("parse error");
    ASSERT_EQ(owner_.errors.size(), 1u);
    EXPECT_EQ(owner_.errors[0].code, 22u);
    EXPECT_EQ(owner_.errors[0].position.line, 1);
    EXPECT_EQ(owner_.errors[0].position.endColumn, 3);
    // Reporting the error also takes the open block off the stack.
    EXPECT_EQ(session_.BlockRecords().Count(), 0u);
}

TEST_F(SyntaxErrors, BlockKindsAtFin) {
    // Pairs of block kind and expected error code. Kinds 7 and 3 give 2 and 7, codes that also
    // occur without an open block: the incomplete line and the misplaced keyword.
    const std::pair<int32_t, uint32_t> kinds[] = {{2, 25}, {4, 24}, {5, 23}, {6, 29}, {7, 2}, {8, 26}, {9, 27},
                                                  {10, 28}, {12, 41}, {13, 38}, {14, 40}, {15, 39}, {3, 7}};
    for (auto [kind, code] : kinds) {
        KeywordTable keywords;
        RecordingOwner owner;
        ScannerSession session(&keywords, &owner);
        session.OpenStringSource(u"FIN", 3, kMarker);
        BlockRecord block{0, 2, 4, 2, 8, 0, kind};
        session.BlockRecords().Push(&block);
        while (session.NextToken() != token::kFin) {
        }
        session.SyntaxError("parse error");
        ASSERT_EQ(owner.errors.size(), 1u);
        EXPECT_EQ(owner.errors[0].code, code) << kind;
        EXPECT_EQ(owner.errors[0].position.line, 2) << kind;
    }
}

TEST_F(SyntaxErrors, ColonNamesUnderTheColonCheck) {
    session_.SetCaseColonCheck();
    Open("x ::y");
    const SyntaxErrorReport e = ParseErrorAfter(2);
    EXPECT_EQ(e.code, 4u);
    EXPECT_EQ(e.position.column, 2);
}

// The unterminated string is reported while scanning. The rest of the text and the explicit
// overflow report add nothing after it, and the target value set before travels with the one
// report.
TEST_F(SyntaxErrors, OnlyTheFirstErrorAndTheTargetValue) {
    session_.SetTargetValue(77);
    Open("x \"abc\ny %");
    for (int code = session_.NextToken(); code != 0; code = session_.NextToken()) {
    }
    session_.SyntaxError("parser stack overflow");
    ASSERT_EQ(owner_.errors.size(), 1u);
    EXPECT_EQ(owner_.errors[0].code, 3u);
    EXPECT_EQ(owner_.errors[0].insert, u"\"");
    EXPECT_EQ(owner_.targets[0], 77u);
    EXPECT_TRUE(session_.ErrorReported());
}

TEST_F(SyntaxErrors, ErrorSlotTakesTheFirstError) {
    SyntaxErrorReport slot;
    // Both literals exceed 255. The slot is filled by the first error, and the next one goes to
    // the owner, which therefore sees only 0c300.
    session_.SetErrorSlot(&slot);
    Open("0c999 0c300");
    session_.NextToken();
    delete session_.ByteValue();
    session_.NextToken();
    delete session_.ByteValue();
    EXPECT_EQ(slot.insert, u"0c999");
    ASSERT_EQ(owner_.errors.size(), 1u);
    EXPECT_EQ(owner_.errors[0].insert, u"0c300");
}

TEST_F(SyntaxErrors, StackOverflowAndUnterminatedMultiLine) {
    Open("x");
    SyntaxErrorReport e;
    // Here the word alone decides the error. Both calls succeed on one session, so this entry does
    // not stop after a first report.
    ASSERT_TRUE(session_.ReportSyntaxError("parser stack overflow", e));
    EXPECT_EQ(e.code, 5u);
    ASSERT_TRUE(session_.ReportSyntaxError("CHAINE MULTI SANS FIN", e));
    EXPECT_EQ(e.insert, u"]");
}

}  // namespace
