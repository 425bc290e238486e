// ScannerSession: one compile of one text or file. It holds the scanner's
// state, reads its input source, builds the leaves of names and comments,
// turns literal tokens into values and reports the first syntax error.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/front/input_source.h"
#include "compiler/front/token_text.h"
#include "compiler/symbols/record_stack.h"
#include "compiler/symbols/source_span.h"

namespace compiler {

class AstLeaf;
class AstNode;
class CountedValue;
class NameHashTable;
class TreeArena;

// A syntax error ready for the compile's error list.
struct SyntaxErrorReport {
    uint32_t code = 0;
    uint32_t positionKind = 2;  // 2 lines and columns, 1 lines only
    Position position;
    std::u16string insert;  // %1, may be empty
};

// What the session needs of the compile services that own it.
class ScannerOwner {
public:
    // Builds the error object of the report, gives it the target value and lists it.
    virtual void AddSyntaxError(const SyntaxErrorReport& report, uint32_t targetValue) = 0;

protected:
    ~ScannerOwner() = default;
};

// Pushed by the parser when a block opens.
struct BlockRecord {
    int32_t word0 = 0;
    int32_t firstLine = 0;
    int32_t firstColumn = 0;
    int32_t lastLine = 0;
    int32_t lastColumn = 0;
    int32_t word5 = 0;
    int32_t kind = 0;
};
static_assert(sizeof(BlockRecord) == 28);

class ScannerSession {
public:
    static constexpr uint32_t kCommentCapacity = 1004;  // 1003 characters and a NUL
    static constexpr uint32_t kReadChunk = 8192;

    ScannerSession(NameHashTable* keywords, ScannerOwner* owner);
    ScannerSession(const ScannerSession&) = delete;
    ScannerSession& operator=(const ScannerSession&) = delete;
    ~ScannerSession();

    void OpenStringSource(const char16_t* text, int32_t length, const char16_t* marker);
    bool OpenFileSource(const char16_t* name, const char16_t* firstDirectory, const char16_t* secondDirectory,
                        const char16_t* marker);
    // Reads from a source made by the caller (a compile job's input).
    void SetSource(std::unique_ptr<InputSource> source) { source_ = std::move(source); }

    int32_t NextToken();
    bool ContinuedAfterPlus();

    // Current token.
    int32_t TokenCode() const { return static_cast<int32_t>(span_.code); }
    const TokenText& GetTokenText() const { return text_; }
    const SourceSpan& GetTokenSpan() const { return span_; }
    // The leaf-bearing node the last token left (names, comments, marker values), or null.
    AstNode* TokenNode() const { return tokenNode_; }
    // The parser's value and location slots, which every token fills.
    void SetValueSlot(AstNode** slot) { valueSlot_ = slot; }
    void SetLocationSlot(Location* slot) { locationSlot_ = slot; }

    // Literal values of the token just read; null when no value could be made.
    CountedValue* StringValue();
    CountedValue* MultiLineValue();
    CountedValue* IntegerValue();
    CountedValue* HexValue();
    CountedValue* ByteValue();
    CountedValue* HexByteValue();
    CountedValue* RealValue();
    CountedValue* NumericValue();

    // Only the first syntax error of a session is reported.
    void SyntaxError(const char* word);
    bool ReportSyntaxError(const char* word, SyntaxErrorReport& out);
    void DeliverError(const SyntaxErrorReport& report);
    // When set, the first error delivered is kept there instead of going to the owner.
    void SetErrorSlot(SyntaxErrorReport* slot) { errorSlot_ = slot, errorSlotFilled_ = false; }
    bool ErrorReported() const { return errorReported_; }

    void ParserError(const char* text) { SyntaxError(text); }

    // Syntax-tree builders; every new node starts on the orphan list.
    static AstNode* Track(AstNode* node);
    // A tracked node with an empty leaf in its block; null when memory is short.
    static AstNode* NewLeafNode();
    // A tracked leaf node at the span holding the value, if any; null when
    // memory is short, the value freed when it had no reference yet.
    static AstNode* NewValueNode(const SourceSpan& span, CountedValue* value);
    AstNode* MakeTokenNode(uint32_t code);
    AstNode* MakeTextNode(const char* text);
    // The same for bytes without a NUL after them.
    AstNode* MakeTextNode(std::string_view text);
    AstNode* MakeNamePath(const char* text);
    AstNode* MakeNameValue(const char* text);
    // The root replaced, if any, is deleted.
    void SetAstRoot(AstNode* node);
    // The root keeps the parse's arena until DeleteAst lets it go.
    AstNode* TakeAstRoot();
    static void DeleteAst(AstNode* node);

    // Hooks of the grammar's actions.
    void PushBlock(const Location& at, int32_t kind);
    void PopBlock();
    // The previous statement line takes the current one, which becomes `line`.
    void NoteStatementLine(int32_t line) { previousLine_ = currentLine_, currentLine_ = line; }
    void ApplyLineDirective(const AstNode* literal);
    void RecordTarget(const AstNode* literal);
    void EnableKeywords() { keywordsOn_ = true; }
    void DisableKeywords() { keywordsOn_ = false; }
    void SetTypeContext() { typeContext_ = true; }
    void ClearTypeContext() { typeContext_ = false; }
    void SetEachContext() { inEachClause_ = true; }
    void ClearForContext() { afterFor_ = inEachClause_ = false; }
    void SetTargetContext() { targetContext_ = true; }
    void ClearTargetContext() { targetContext_ = false, targetValue_ = 0; }
    void SetErrorCaseContext() { errorContext_ = true; }
    void ClearErrorCaseContext() { errorContext_ = false; }
    void SetCaseColonCheck() { colonCheck_ = true; }
    void ClearCaseColonCheck() { colonCheck_ = false; }

    // Flags and fields the parser and the compile entry set.
    RecordStack& BlockRecords() { return blocks_; }
    void SetLinePair(int32_t previous, int32_t current) { previousLine_ = previous, currentLine_ = current; }
    void SetLineCounter(int32_t line) { lineCounter_ = line; }
    // Run right after the marker keyword, so that the user's text starts at line 1.
    void ResetLineCounter();
    int32_t LineCounter() const { return lineCounter_; }
    int32_t MarkedLine() const { return markedLine_; }
    bool EndOfInput() const { return endOfInput_; }

    // Set by the compile entry for texts whose strings may hold line ends.
    void SetStringsMaySpanLines(bool on) { stringsMaySpanLines_ = on; }
    void SetTargetValue(uint32_t value) { targetValue_ = value; }
    uint32_t TargetValue() const { return targetValue_; }

private:
    enum class State : uint8_t { Normal, String, MultiLine, Marker };
    static constexpr int32_t kContinue = -1;
    static constexpr int32_t kNoMatch = -2;

    // The byte `offset` places ahead, or -1 at the end of input.
    int Peek(size_t offset) {
        const size_t at = read_ + offset;
        return at < input_.size() ? static_cast<unsigned char>(input_[at]) : Fill(offset);
    }
    int Fill(size_t offset);
    __attribute__((always_inline)) inline void Match(size_t length);
    // Match when the text is kept, a prefix is pending or the token follows
    // a multi-line string.
    void MatchGeneral(size_t length);
    // A fresh text that starts its line or follows the previous token on it.
    __attribute__((always_inline)) inline void MatchFresh(size_t length);
    // The per-token path (Match, MatchFresh, PerTokenStep, ScanNormal, SkipBlanks,
    // RunOfClass) is inline in the scanner.
    inline void PerTokenStep(bool kept, size_t newBytes);
    // The counters that run a few tokens count one more.
    void CountToken() {
        if (afterReal_ > 0) --afterReal_;
        if (afterPlus_ > 0) --afterPlus_;
        if (afterString_ > 0) --afterString_;
    }
    // A token of `length` bytes at the start of the counted line.
    void StartLine(size_t length) {
        span_.line = span_.endLine = static_cast<uint16_t>(lineCounter_ - 1);
        span_.column = 0;
        span_.endColumn = static_cast<uint16_t>(length - 1);
        newLine_ = false;
    }
    // A token of `length` bytes, `newBytes` of them read now, after the previous one on its line.
    void FollowOnLine(size_t length, size_t newBytes) {
        span_.line = span_.endLine;
        span_.endColumn = static_cast<uint16_t>(span_.endColumn + newBytes);
        span_.column = static_cast<uint16_t>(span_.endColumn + 1 - length);
    }
    void CountLines(int32_t n);
    int32_t Finish(int32_t code);

    // Inlined into NextToken: the usual state and its commonest tokens,
    // names and operators, cost no call a token.
    __attribute__((always_inline)) inline int32_t ScanNormal();
    __attribute__((always_inline)) inline int32_t ScanName();
    __attribute__((always_inline)) inline int32_t ScanOperator();
    inline void SkipBlanks();
    int32_t ScanString();
    int32_t ScanMultiLine();
    int32_t ScanMarker();
    int32_t ScanNumber();
    int32_t ScanComment();
    int32_t ScanColonName(size_t colons);
    int32_t Continuation();
    bool AnyContext() const { return typeContext_ || targetContext_ || errorContext_ || inEachClause_ || afterFor_; }
    // The code of a word the active contexts make a keyword, else 0.
    int32_t ContextualWord(std::string_view word);
    inline size_t LineEndLength(size_t offset);
    void Push(State state);
    void Pop();
    State Top() const { return states_.back(); }
    void SetLeafNode(AstNode* node);
    void StartMultiLine(int32_t lines);
    void LeaveInnerState();
    int32_t MarkerEnd();
    // The offset of the first byte from `from` on that `keep` refuses.
    template <class Keep>
    size_t Run(size_t from, Keep keep);
    // The same for the bytes of the character classes `classes` (a mask of the scanner's classes).
    inline size_t RunOfClass(size_t from, uint8_t classes);
    // The offset of the first CR or LF from `from` on, or of the end of input.
    size_t RunToLineEnd(size_t from);

    CountedValue* IntegerOrLong(int64_t value, bool small);
    void ReportLiteralError();

    NameHashTable* keywords_;
    ScannerOwner* owner_;
    std::unique_ptr<InputSource> source_;

    // Input: the unread bytes are input_[read_..].
    std::string input_;
    size_t read_ = 0;
    bool inputEnded_ = false;

    std::vector<State> states_;
    TokenText text_;            // current token text
    bool prefixPending_ = false;  // text_ holds unknown characters that lead the next token
    bool keepText_ = false;
    bool freshText_ = false;  // the next kept match starts a new text
    size_t markerStart_ = 0;  // the opening backspace in text_
    size_t keptLineStart_ = 0;  // where the last line of a string spanning lines starts in text_
    SourceSpan span_;
    SourceSpan multiLineStart_;
    SourceSpan stringSpan_;
    int32_t lineCounter_ = 1;
    bool newLine_ = true;
    bool afterMultiLine_ = false;
    bool atLineStart_ = false;
    int32_t leadingTabs_ = 0;
    bool tabCounting_ = false;

    TreeArena* arena_ = nullptr;  // the parse's nodes, leaves and texts
    AstNode* root_ = nullptr;
    AstNode* tokenNode_ = nullptr;
    AstNode** valueSlot_ = nullptr;
    Location* locationSlot_ = nullptr;

    RecordStack blocks_{sizeof(BlockRecord)};
    int32_t previousLine_ = 0;
    int32_t currentLine_ = 1;
    bool endOfInput_ = false;
    bool errorReported_ = false;
    SyntaxErrorReport* errorSlot_ = nullptr;
    bool errorSlotFilled_ = false;
    bool emptyStrings_ = false;
    int32_t afterReal_ = 0;
    int32_t afterString_ = 0;
    int32_t afterPlus_ = 0;
    bool continuedPlus_ = false;
    int32_t plusNesting_ = 0;
    int32_t markedLine_ = -1;

    // Scanner contexts, changed by the grammar's actions.
    bool keywordsOn_ = true;
    bool afterFor_ = false;
    bool inEachClause_ = false;
    bool typeContext_ = false;
    bool targetContext_ = false;
    bool errorContext_ = false;
    bool stringsMaySpanLines_ = false;
    bool colonCheck_ = false;
    uint32_t targetValue_ = 0;
};

}  // namespace compiler
