// What the parser and the compile entry read of a session besides tokens.
#include <gtest/gtest.h>

#include <string>

#include "compiler/front/token_codes.h"
#include "scanner_fixture.h"
#include "tests/platform/files/file_root_fixture.h"

namespace {

using namespace compiler;
using namespace scanner_test;

// The session gets the addresses of the keyword table and the owner, so both are declared before
// it. Members are destroyed in reverse order, so the session goes first.
class Session : public ::testing::Test {
protected:
    void Open(const char16_t* text) {
        session_.OpenStringSource(text, static_cast<int32_t>(std::char_traits<char16_t>::length(text)), kMarker);
    }
    int32_t Next() { return session_.NextToken(); }

    KeywordTable keywords_;
    RecordingOwner owner_;
    ScannerSession session_{&keywords_, &owner_};
};

// Only the outer plus is followed by a continuation. A parser reduces b + c before the addition
// around it, so the first answer belongs to the inner plus (false) and the second to the outer one
// (true). Each call uses up an answer, which is why the third is false again.
TEST_F(Session, ContinuedPlusPairsWithTheParser) {
    Open(u"a + ...\n  (b + c) + d");
    while (Next() != token::kPlus) {
    }
    Next();  // b: the continuation was skipped
    EXPECT_EQ(session_.TokenCode(), token::kLeftParen);
    Next();
    Next();  // the inner +
    Next();
    // The inner addition is built first: the nesting count answers it.
    EXPECT_FALSE(session_.ContinuedAfterPlus());
    EXPECT_TRUE(session_.ContinuedAfterPlus());
    EXPECT_FALSE(session_.ContinuedAfterPlus());
}

TEST_F(Session, ParserSlotsReceiveEveryTokenAndLeaf) {
    AstNode* value = nullptr;
    Location location;
    session_.SetValueSlot(&value);
    session_.SetLocationSlot(&location);
    Open(u"x\n  yz");
    while (Next() != token::kName || location.firstLine != 2) {
    }
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(std::u16string(value->GetText()), u"yz");
    // Columns count from 0 and the last one is inclusive: two blanks, then yz in columns 2 to 3.
    // Lines count from 1.
    EXPECT_EQ(location.firstColumn, 2);
    EXPECT_EQ(location.lastColumn, 3);
    EXPECT_EQ(location.lastLine, 2);
}

// An unknown character kept before a name widens through the code page in
// the leaf; a name alone widens byte for byte.
TEST_F(Session, NameLeavesWidenTheirCodePageText) {
    Open(u"\u20ACx \u00E9t\u00E9");
    while (Next() != token::kName) {
    }
    // The euro sign is byte 0x80 in code page 1252. Widened byte for byte it would be U+0080, so
    // this text shows the code page conversion.
    EXPECT_EQ(std::u16string(session_.TokenNode()->GetText()), u"\u20ACx");
    EXPECT_EQ(Next(), token::kName);
    EXPECT_EQ(std::u16string(session_.TokenNode()->GetText()), u"\u00E9t\u00E9");
}

TEST_F(Session, LineCounterResetAfterTheMarkerKeyword) {
    Open(u"x");
    ASSERT_EQ(Next(), 258);
    session_.ResetLineCounter();
    Next();  // the marker line's end
    ASSERT_EQ(Next(), token::kName);
    EXPECT_EQ(session_.GetTokenSpan().line, 1);
    // Reading past the end is allowed and gives 0 again.
    EXPECT_EQ(Next(), 0);
    EXPECT_EQ(Next(), 0);
    EXPECT_TRUE(session_.EndOfInput());
}

TEST_F(Session, MarkedLineOfTheLastArrowMarker) {
    // Before a source is opened the answer is -1. Afterwards the arrow between two backspaces on
    // the second line gives 2.
    EXPECT_EQ(session_.MarkedLine(), -1);
    Open(u"a\nb \b>\b c");
    while (Next() != 0) {
    }
    EXPECT_EQ(session_.MarkedLine(), 2);
}

TEST_F(Session, LiteralValuesOfTheCurrentToken) {
    Open(u"\"a\"\"b\" 0x10 0c300 7 0n5");
    while (Next() != token::kString) {
    }
    // The caller owns each value it gets here and deletes it. The doubled quote in the literal
    // stands for one quote.
    CountedValue* text = session_.StringValue();
    EXPECT_EQ(ValueText(text->value), u"a\"b");
    delete text;
    Next();
    CountedValue* hex = session_.HexValue();
    EXPECT_EQ(DumpValue(hex->value), "8 \"16\"");
    delete hex;
    Next();
    // 300 does not fit in a byte, so the value is 0 and the owner gets an error naming the
    // literal.
    CountedValue* bad = session_.ByteValue();
    EXPECT_EQ(DumpValue(bad->value), "8 \"0\"");
    delete bad;
    ASSERT_EQ(owner_.errors.size(), 1u);
    EXPECT_EQ(owner_.errors[0].insert, u"0c300");
    // Errors of literal values are not held back by the first-error guard.
    EXPECT_FALSE(session_.ErrorReported());
    Next();
    Next();
    EXPECT_EQ(session_.TokenCode(), token::kNumeric);
    EXPECT_EQ(session_.NumericValue(), nullptr);  // no VM bound: no numeric service
}

class SessionFiles : public FileRootTest {};

TEST_F(SessionFiles, MissingFileYieldsOnlyTheMarkerLine) {
    KeywordTable keywords;
    ScannerSession session(&keywords, nullptr);
    // Opening fails, yet the session can still be read: the marker line comes through, then the
    // end.
    EXPECT_FALSE(session.OpenFileSource(u"absent.txt", u"\\a", u"\\b", kMarker));
    EXPECT_EQ(session.NextToken(), 258);
    EXPECT_EQ(session.NextToken(), token::kLineEnd);
    EXPECT_EQ(session.NextToken(), 0);
}

TEST_F(SessionFiles, FileScannedInCodePage1252) {
    // The hex escape stops at t, which is no hex digit. A letter from a to f there would be taken
    // into the escape.
    PutHostFile("src/p.txt", "\xE9t\xE9 = 1");
    KeywordTable keywords;
    ScannerSession session(&keywords, nullptr);
    ASSERT_TRUE(session.OpenFileSource(u"p.txt", nullptr, u"\\src", kMarker));
    while (session.NextToken() != token::kName) {
    }
    EXPECT_EQ(std::u16string(session.TokenNode()->GetText()), u"\u00E9t\u00E9");
}

}  // namespace
