// The first syntax error of a session, turned into a compile error with a
// position and an insert.
#include <algorithm>
#include <cstring>

#include "compiler/front/scanner_session.h"
#include "compiler/front/token_codes.h"
#include "compiler/front/keyword_table.h"

namespace compiler {
namespace {

// Open block kinds and the error a block left open gives; lines-only rows report no columns.
struct BlockError {
    // Matched against the kind of the record taken off blocks_. A kind with no row, such as 3 or
    // 11, gives no block error.
    int32_t kind;
    uint32_t code;
    bool linesOnly;
};
// Searched from front to back, so the row order doesn't matter, but a second row for the same kind
// would never be reached.
constexpr BlockError kBlockErrors[] = {
    {1, 22, false}, {2, 25, false}, {4, 24, false}, {5, 23, false}, {6, 29, false},
    {7, 2, true},   {8, 26, false}, {9, 27, false}, {10, 28, false}, {12, 41, true},
    {13, 38, false}, {14, 40, false}, {15, 39, false},
};

// Keywords new to the language, which old projects may use as names.
constexpr int32_t kNewKeywords[] = {token::kAndThen,      token::kOrElse,        token::kInStrict,   token::kUnicode,
                                    token::kAnsi,         token::kNumericType,   token::kEndTarget,  token::kLineDirective,
                                    token::kElseIfTarget, token::kAction,        token::kToStrict,   token::kStepStrict};

namespace syntax {
// What goes into the insert depends on the code. kWord and kAfterString carry the token's text,
// kUnterminatedString the missing closing character, and kNewKeyword, kMisplacedKeyword and
// kTargetKeyword the keyword found. The other codes here leave the insert empty.
constexpr uint32_t kWord = 1;
// The same number as the row for block kind 7 above, so the two cases give one error code.
constexpr uint32_t kIncompleteLine = 2;
constexpr uint32_t kUnterminatedString = 3;
constexpr uint32_t kSpaceAfterColon = 4;
constexpr uint32_t kTooLong = 5;
constexpr uint32_t kNewKeyword = 6;
constexpr uint32_t kMisplacedKeyword = 7;
constexpr uint32_t kMultiLineStart = 8;
constexpr uint32_t kTargetCode = 9;
constexpr uint32_t kAfterString = 10;
constexpr uint32_t kTargetKeyword = 50;
}  // namespace syntax

// Cuts at the first CR or LF, so "abc\r\ndef" gives "abc". Without a line break the search returns
// npos and the whole text is kept.
std::u16string FirstLine(std::string_view text) {
    return WideFrom1252(text.substr(0, text.find_first_of("\r\n")));
}

// Zero in both columns stands for no column; callers set positionKind to 1 along with it.
Position LinesOnly(int32_t line) { return {0, line, 0, line}; }

}  // namespace

// Acts once per session: after the first call errorReported_ makes later ones return before the
// state is touched, so errors that follow from the first are dropped and emptyStrings_ keeps the
// value the first one gave it. The flag is set whether or not a report was delivered.
void ScannerSession::SyntaxError(const char* word) {
    if (errorReported_) return;
    SyntaxErrorReport report;
    if (ReportSyntaxError(word, report)) DeliverError(report);
    errorReported_ = true;
}

// The slot takes precedence over the owner, but only for one report. With the slot already filled
// or absent, the report goes to owner_, and with neither it is dropped.
void ScannerSession::DeliverError(const SyntaxErrorReport& report) {
    if (errorSlot_ && !errorSlotFilled_) {
        *errorSlot_ = report;
        errorSlotFilled_ = true;
        return;
    }
    if (owner_) owner_->AddSyntaxError(report, targetValue_);
}

// The tests run from the most specific cause to the least: first the parser's or scanner's
// message, then the current token's code, then an open block, and last the token's text as a
// keyword or plain word. The first match decides, so moving a test changes which error the user
// sees. The position starts as the current token's span, and a branch replaces it only where the
// error belongs elsewhere.
bool ScannerSession::ReportSyntaxError(const char* word, SyntaxErrorReport& out) {
    const std::u16string tokenText = FirstLine(text_);
    emptyStrings_ = false;
    out = {};
    out.position = span_.ToPosition();
    // The messages are compared as whole strings, so their spelling must stay the same as in the
    // code that passes them. A changed one would fall through to the token tests and give another
    // error.
    if (std::strcmp(word, "CHAINE SANS FIN") == 0) {
        emptyStrings_ = true;
        out.code = syntax::kUnterminatedString;
        out.insert = u"\"";
        return true;
    }
    if (std::strcmp(word, "CHAINE MULTI SANS FIN") == 0) {
        emptyStrings_ = true;
        out.code = syntax::kUnterminatedString;
        out.insert = u"]";
        // The current span is not where the string began, so the report points at the remembered
        // start instead.
        out.position = multiLineStart_.ToPosition();
        return true;
    }
    if (std::strcmp(word, "parser stack overflow") == 0) {
        out.code = syntax::kTooLong;
        return true;
    }
    const auto code = static_cast<int32_t>(span_.code);
    if (code == token::kLeftBracket) {
        out.code = syntax::kMultiLineStart;
        return true;
    }
    if (colonCheck_ && (code == token::kColonName || code == token::kDoubleColonName)) {
        // Steps back over the colons in front of the name: a token at column 8 reports column 7
        // for :name and 6 for ::name. Start and end columns are then made equal, which marks a
        // point and not a range.
        const int32_t column = out.position.column - (code == token::kColonName ? 1 : 2);
        out.code = syntax::kSpaceAfterColon;
        out.position.column = out.position.endColumn = column;
        return true;
    }
    // Tokens that close something, or the end of input, suggest that the real cause is a block
    // still open.
    const bool closing = endOfInput_ || code == token::kEnd || code == token::kFin || code == token::kEndTarget ||
                         code == token::kElseIfTarget;
    BlockRecord block;
    // Pop runs only for a closing token, because of the short circuit; otherwise an unrelated
    // error would take a record off the stack. If there is no open block, control goes on to the
    // line-end test below.
    if (closing && blocks_.Pop(&block)) {
        // Both lines are firstLine, so the report covers the opening of the block and not its
        // body. A block kind without a row leaves this position in place for the keyword tests
        // further down.
        out.position = {block.firstColumn, block.firstLine, block.lastColumn, block.firstLine};
        const auto* row = std::find_if(std::begin(kBlockErrors), std::end(kBlockErrors),
                                       [&](const BlockError& e) { return e.kind == block.kind; });
        if (row != std::end(kBlockErrors)) {
            out.code = row->code;
            // The comma joins both assignments under the one condition; split into two statements
            // without braces, the second would run for each row.
            if (row->linesOnly) out.positionKind = 1, out.position = LinesOnly(block.firstLine);
            return true;
        }
    } else if (code == token::kLineEnd || code == token::kMarkerValue || code == token::kComment) {
        out.code = syntax::kIncompleteLine;
        out.positionKind = 1;
        // The incomplete line is taken from previousLine_, not from the span of the current token.
        out.position = LinesOnly(previousLine_);
        return true;
    }
    int32_t keywordCode = 0;
    const char16_t* keyword = keywords_ ? KeywordLookup(keywords_, tokenText.c_str(), &keywordCode) : nullptr;
    // Zero means "not a keyword" in the tests below, so it is forced here whatever a failed lookup
    // left in the variable. It is also the result when there is no keyword table.
    if (!keyword) keywordCode = 0;
    if (keywordCode == token::kIfTarget) {
        out.code = syntax::kTargetCode;
        return true;
    }
    // A zero keywordCode can't match here, since the list holds no zero; plain words go on to the
    // next test.
    if (std::find(std::begin(kNewKeywords), std::end(kNewKeywords), keywordCode) != std::end(kNewKeywords)) {
        out.code = syntax::kNewKeyword;
        out.insert = keyword;
        return true;
    }
    if (keywordCode == 0) {
        out.insert = tokenText;
        out.code = syntax::kWord;
        // A word right after a string is reported at the end of that string: with a string over
        // columns 4 to 9, both columns become 9. The insert is still the word itself.
        if (afterString_ > 0) {
            out.code = syntax::kAfterString;
            out.position = stringSpan_.ToPosition();
            out.position.column = out.position.endColumn;
        }
        return true;
    }
    // Reached only by a known keyword that is neither #SI nor one of the new ones. The context
    // changes just the code, 50 or 7; the insert is the keyword in both cases.
    out.code = targetContext_ ? syntax::kTargetKeyword : syntax::kMisplacedKeyword;
    out.insert = keyword;
    return true;
}

}  // namespace compiler
