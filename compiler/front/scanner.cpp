// The scanner's rules: the longest match in the current state wins, the
// rule listed first on a tie. Each match runs the per-token step (counters
// and position) before its action.
#include <algorithm>
#include <array>
#include <new>
#include <string_view>

#include "compiler/front/ast_node.h"
#include "compiler/front/counted_value.h"
#include "compiler/front/keyword_table.h"
#include "compiler/front/scanner_session.h"
#include "compiler/front/token_codes.h"
#include "compiler/symbols/name_folding.h"
#include "compiler/symbols/source_span.h"
#include "platform/text/code_page_1252.h"

namespace compiler {
namespace {

enum CharClass : uint8_t { kNameChar = 1, kDigit = 2, kBlank = 4, kHexDigit = 8 };

constexpr std::array<uint8_t, 256> MakeClasses() {
    std::array<uint8_t, 256> c{};
    for (int i = 'A'; i <= 'Z'; ++i) c[i] |= kNameChar;
    for (int i = 'a'; i <= 'z'; ++i) c[i] |= kNameChar;
    for (int i : {int{'_'}, int{'!'}, int{'#'}, int{'$'}, int{'@'}, 0xB0}) c[i] |= kNameChar;
    for (int i : {0xC0, 0xC2, 0xC4, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCE, 0xCF, 0xD4, 0xD6, 0xD9, 0xDB, 0xDC,
                  0xE0, 0xE2, 0xE4, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEE, 0xEF, 0xF4, 0xF6, 0xF9, 0xFB, 0xFC})
        c[i] |= kNameChar;
    for (int i = '0'; i <= '9'; ++i) c[i] |= kDigit | kHexDigit;
    for (int i = 'A'; i <= 'F'; ++i) c[i] |= kHexDigit;
    for (int i = 'a'; i <= 'f'; ++i) c[i] |= kHexDigit;
    for (int i : {int{' '}, int{'\t'}, 0xA0}) c[i] |= kBlank;
    return c;
}

constexpr std::array<uint8_t, 256> kClasses = MakeClasses();
static_assert(kClasses[0] == 0, "a run of a class stops at the input's terminating NUL");
// A name's bytes widen as they are.
static_assert(std::none_of(kClasses.begin() + 0x80, kClasses.begin() + 0xA0, [](uint8_t c) { return c != 0; }));

// A byte's classes; the end of the input, -1, is in none.
uint8_t ClassOf(int c) { return c >= 0 ? kClasses[c] : 0; }
bool Is(int c, uint8_t cls) { return (ClassOf(c) & cls) != 0; }
bool IsNameOrDigit(int c) { return Is(c, kNameChar | kDigit); }

// Operators and punctuation, grouped by their first character and longest
// first within a group, so that the first hit is the longest match.
struct Operator {
    std::string_view text;
    int32_t code;
};
constexpr Operator kOperators[] = {
    {"<=>", token::kCompare}, {"<>", token::kNotEqual}, {"<=", token::kLessEqual}, {"<", token::kLess},
    {"...", -1}, {"..", token::kDoubleDot}, {".", token::kDot},
    {"[[", token::kDoubleLeftBracket}, {"[=", token::kBracketEqual}, {"[", token::kLeftBracket},
    {"+=", token::kPlusAssign}, {"++", token::kIncrement}, {"+", token::kPlus},
    {"-=", token::kMinusAssign}, {"--", token::kDecrement}, {"-", token::kMinus},
    {"~=", token::kTildeEqual}, {"~~", token::kDoubleTilde},
    {">>", token::kShiftRight}, {">=", token::kGreaterEqual}, {">", token::kGreater},
    {"::", token::kDoubleColon}, {":", token::kColon},
    {"(", token::kLeftParen}, {")", token::kRightParen}, {"]", token::kRightBracket},
    {"{", token::kLeftBrace}, {"}", token::kRightBrace}, {"=", token::kEqual}, {"?", token::kQuestion},
    {"/", token::kSlash}, {"*", token::kStar}, {"&", token::kAmpersand}, {",", token::kComma},
    {";", token::kSemicolon},
};
constexpr int kOperatorCount = static_cast<int>(sizeof(kOperators) / sizeof(kOperators[0]));

// Per first character, the index of its group in kOperators, or -1.
constexpr std::array<int8_t, 256> MakeOperatorGroups() {
    std::array<int8_t, 256> groups{};
    for (int8_t& g : groups) g = -1;
    for (int i = kOperatorCount - 1; i >= 0; --i)
        groups[static_cast<unsigned char>(kOperators[i].text[0])] = static_cast<int8_t>(i);
    return groups;
}
constexpr std::array<int8_t, 256> kOperatorGroups = MakeOperatorGroups();

// Per first character, the code of the operator that is its group's only
// one, or 0.
constexpr std::array<int32_t, 256> MakeLoneOperators() {
    std::array<int32_t, 256> codes{};
    for (int i = 0; i < kOperatorCount; ++i) {
        const auto first = static_cast<unsigned char>(kOperators[i].text[0]);
        const bool alone = kOperatorGroups[first] == i &&
                           (i + 1 == kOperatorCount || static_cast<unsigned char>(kOperators[i + 1].text[0]) != first);
        if (alone) codes[first] = kOperators[i].code;
    }
    return codes;
}
constexpr std::array<int32_t, 256> kLoneOperators = MakeLoneOperators();
// A lone operator is one character long and needs none of the checks of
// the longer ones.
static_assert(std::all_of(std::begin(kOperators), std::end(kOperators), [](const Operator& op) {
    const int32_t lone = kLoneOperators[static_cast<unsigned char>(op.text[0])];
    return lone == 0 || (op.text.size() == 1 && lone > 0 && lone != token::kPlus && lone != token::kDoubleDot);
}));

enum Context : uint8_t { kTypeContext, kTargetContext, kErrorContext, kEachContext, kForContext };

// Words that are keywords only in a context the parser announces.
struct ContextWord {
    Context context;
    std::u16string_view word;
    bool accentFolded;
    int32_t code;
};
constexpr ContextWord kContextualWords[] = {
    {kTypeContext, u"syst\u00E8me", true, token::kSystemFr},
    {kTypeContext, u"system", false, token::kSystem},
    {kTypeContext, u"associatif", false, token::kAssociative},
    {kTypeContext, u"associatifs", false, token::kAssociative},
    {kTypeContext, u"associative", false, token::kAssociativeFeminine},
    {kTargetContext, u"cible", false, token::kTarget},
    {kTargetContext, u"target", false, token::kTarget},
    {kErrorContext, u"erreur", false, token::kError},
    {kErrorContext, u"error", false, token::kError},
    {kEachContext, u"ELEMENT", true, token::kElement},
    {kEachContext, u"LIGNE", false, token::kLine},
    {kEachContext, u"ROW", false, token::kRow},
    {kEachContext, u"SELECTIONNEE", true, token::kSelectedFr},
    {kEachContext, u"SELECTED", false, token::kSelected},
    {kEachContext, u"SEPAREE", true, token::kSeparatedFr},
    {kEachContext, u"SEPARATED", false, token::kSeparated},
    {kEachContext, u"POSITION", false, token::kPosition},
    {kEachContext, u"FROM", false, token::kOf},
    {kForContext, u"CHAQUE", false, token::kEachFr},
    {kForContext, u"EACH", false, token::kEach},
};

// A bit per length of the contextual words, which are all shorter than 64.
constexpr uint64_t kContextualLengths = [] {
    uint64_t lengths = 0;
    for (const ContextWord& w : kContextualWords) lengths |= uint64_t{1} << w.word.size();
    return lengths;
}();
static_assert(std::all_of(std::begin(kContextualWords), std::end(kContextualWords),
                          [](const ContextWord& w) { return w.word.size() < 64; }));

char16_t UpperAscii(char16_t c) { return c >= 'a' && c <= 'z' ? static_cast<char16_t>(c - 32) : c; }

// The word's code page bytes against the UTF-16 spelling, widened as the leaf would hold them.
bool WordEquals(std::string_view word, std::u16string_view expected, bool accentFolded) {
    if (word.size() != expected.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        const char16_t c = WideOf1252(word[i]);
        const bool same = accentFolded ? FoldNameChar(c) == FoldNameChar(expected[i])
                                       : UpperAscii(c) == UpperAscii(expected[i]);
        if (!same) return false;
    }
    return true;
}

}  // namespace

int ScannerSession::Fill(size_t offset) {
    while (read_ + offset >= input_.size()) {
        if (inputEnded_ || !source_) return -1;
        if (read_ > 2 * kReadChunk) {
            input_.erase(0, read_);
            read_ = 0;
        }
        char chunk[kReadChunk];
        const int32_t n = source_->Read(chunk, kReadChunk);
        if (n <= 0) {
            inputEnded_ = true;
            return -1;
        }
        input_.append(chunk, static_cast<size_t>(n));
    }
    return static_cast<unsigned char>(input_[read_ + offset]);
}

template <class Keep>
size_t ScannerSession::Run(size_t from, Keep keep) {
    size_t k = from;
    while (keep(Peek(k))) ++k;
    return k;
}

size_t ScannerSession::RunToLineEnd(size_t from) {
    size_t k = from;
    while (Peek(k) >= 0) {
        const char* data = input_.data() + read_;
        const size_t buffered = input_.size() - read_;
        while (k < buffered && data[k] != '\r' && data[k] != '\n') ++k;
        if (k < buffered) break;
    }
    return k;
}

// The input's terminating NUL, in no class, ends the scan of each buffered stretch.
inline size_t ScannerSession::RunOfClass(size_t from, uint8_t classes) {
    size_t k = from;
    while (Peek(k) >= 0) {
        const auto* data = reinterpret_cast<const unsigned char*>(input_.data() + read_);
        while (kClasses[data[k]] & classes) ++k;
        if (read_ + k < input_.size()) break;
    }
    return k;
}

inline size_t ScannerSession::LineEndLength(size_t offset) {
    const int c = Peek(offset);
    if (c == '\n') return 1;
    return c == '\r' && Peek(offset + 1) == '\n' ? 2 : 0;
}

// The usual token, a fresh text, takes the general step's plain branches
// alone: the counters count it, its text is the match, and it starts its
// line or follows the previous token.
inline void ScannerSession::Match(size_t length) {
    if (keepText_ || prefixPending_ || afterMultiLine_) {
        MatchGeneral(length);
        return;
    }
    if (afterReal_ | afterPlus_ | afterString_) CountToken();
    MatchFresh(length);
}

inline void ScannerSession::MatchFresh(size_t length) {
    text_.Assign(input_.data() + read_, length);
    freshText_ = false;
    read_ += length;
    if (newLine_) StartLine(length);
    else FollowOnLine(length, length);
    span_.code = 0;
}

void ScannerSession::MatchGeneral(size_t length) {
    const bool kept = keepText_ && !freshText_;
    if (kept || prefixPending_) text_.Append(input_.data() + read_, length);
    else text_.Assign(input_.data() + read_, length);
    prefixPending_ = false;
    freshText_ = false;
    read_ += length;
    PerTokenStep(kept, length);
}

// Counters first, then the position: a token on a new line starts at column
// 0, kept text stretches the current span, and any other token follows the
// previous one. An unknown character kept in front of a token is covered by
// the token's span without moving it.
inline void ScannerSession::PerTokenStep(bool kept, size_t newBytes) {
    CountToken();
    const auto length = static_cast<uint16_t>(text_.size());
    if (afterMultiLine_) {
        span_.line = span_.endLine;
        span_.column = 0;
        span_.endColumn = 1;
        afterMultiLine_ = false;
    } else if (newLine_) {
        StartLine(length);
    } else if (kept && keptLineStart_) {
        // A string that spans lines ends on its last line.
        span_.endLine = static_cast<uint16_t>(lineCounter_ - 1);
        span_.endColumn = static_cast<uint16_t>(length - keptLineStart_ - 1);
    } else if (kept) {
        span_.endColumn = static_cast<uint16_t>(span_.column + length - 1);
    } else {
        FollowOnLine(length, newBytes);
    }
    span_.code = 0;
}

// The token that ends a line keeps its own position; the next token starts the new line.
void ScannerSession::CountLines(int32_t n) {
    lineCounter_ += n;
    newLine_ = true;
}

void ScannerSession::ResetLineCounter() {
    lineCounter_ = 1;
    span_.Set(1, 0, 1, 0);
    newLine_ = true;
    afterMultiLine_ = false;
}

int32_t ScannerSession::NextToken() {
    tokenNode_ = nullptr;
    if (endOfInput_) return Finish(token::kEnd);
    for (;;) {
        int32_t code = kContinue;
        switch (Top()) {
            case State::Normal: code = ScanNormal(); break;
            case State::String: code = ScanString(); break;
            case State::MultiLine: code = ScanMultiLine(); break;
            case State::Marker: code = ScanMarker(); break;
        }
        if (code != kContinue) return Finish(code);
    }
}

int32_t ScannerSession::Finish(int32_t code) {
    span_.code = static_cast<uint32_t>(code);
    if (locationSlot_) *locationSlot_ = span_.ToLocation();
    return code;
}

void ScannerSession::Push(State state) { states_.push_back(state); }

void ScannerSession::Pop() {
    if (states_.size() > 1) states_.pop_back();
}

void ScannerSession::LeaveInnerState() {
    Pop();
    keepText_ = false;
    keptLineStart_ = 0;
}

void ScannerSession::SetLeafNode(AstNode* node) {
    tokenNode_ = node;
    if (valueSlot_) *valueSlot_ = node;
}

void ScannerSession::StartMultiLine(int32_t lines) {
    Push(State::MultiLine);
    keepText_ = true;
    freshText_ = true;
    tabCounting_ = true;
    leadingTabs_ = 0;
    atLineStart_ = false;
    multiLineStart_.CopyPosition(&span_);
    afterFor_ = false;
    CountLines(lines);
}

inline int32_t ScannerSession::ScanNormal() {
    int c = Peek(0);
    uint8_t classes = ClassOf(c);
    // Blanks between the tokens of a line or before a line's first token:
    // the token after them is scanned at once.
    if ((classes & kBlank) && !(afterMultiLine_ || keepText_ || prefixPending_)) {
        SkipBlanks();
        c = Peek(0);
        classes = ClassOf(c);
    }
    // Names and numbers first: no other rule starts with their characters.
    if (classes & kNameChar) return ScanName();
    if (classes & kDigit) return ScanNumber();
    if (c < 0) {
        endOfInput_ = true;
        return token::kEnd;
    }
    if (classes & kBlank) {
        // A run of blanks is one match, as long as each blank would only move
        // the span's end (not the first after a multi-line string).
        const size_t run = afterMultiLine_ || keepText_ ? 1 : RunOfClass(1, kBlank);
        Match(run);
        afterReal_ = std::max(afterReal_ - static_cast<int32_t>(run - 1), 0);
        if (afterString_ > 0) ++afterString_;
        if (afterPlus_ > 0) ++afterPlus_;
        return kContinue;
    }
    if (c == '\b') {
        Match(1);
        Push(State::Marker);
        keepText_ = true;
        markerStart_ = text_.size() - 1;
        return kContinue;
    }
    if (c == '[') {
        if (const size_t end = LineEndLength(1)) {
            Match(1 + end);
            StartMultiLine(1);
            return token::kMultiLineStart;
        }
    }
    if (const size_t end = c == '\r' || c == '\n' ? LineEndLength(0) : 0) {
        // A line end, blanks and "[" with the same line end open a multi-line string at once.
        const size_t bracket = RunOfClass(end, kBlank);
        if (Peek(bracket) == '[' && LineEndLength(bracket + 1) == end) {
            Match(bracket + 1 + end);
            StartMultiLine(2);
            return token::kMultiLineStart;
        }
        Match(end);
        CountLines(1);
        // The line end stands at the counted position, where the next line starts.
        span_.Set(static_cast<uint16_t>(lineCounter_), 0, static_cast<uint16_t>(lineCounter_), 0);
        afterFor_ = inEachClause_ = false;
        return token::kLineEnd;
    }
    if (c == '/' && Peek(1) == '/') return ScanComment();
    if (c == '"') {
        Match(1);
        Push(State::String);
        keepText_ = true;
        return kContinue;
    }
    if (c == ':') {
        if (Peek(1) == ':' && IsNameOrDigit(Peek(2))) return ScanColonName(2);
        if (IsNameOrDigit(Peek(1))) return ScanColonName(1);
    }
    const int32_t code = ScanOperator();
    if (code != kNoMatch) return code;
    Match(1);
    prefixPending_ = true;
    SyntaxError("CARACTERE INCONNU");
    return kContinue;
}

// Blanks between the tokens of a line or at its start, the usual cases,
// take one match without the general step: the span's end moves over the
// run (a line's start opens the span at column 0), and the counters lose
// what one match takes from them. The next token's match replaces the text
// and the rest of the span: only a run that ends the input is matched, to
// become the end's text and span.
inline void ScannerSession::SkipBlanks() {
    const size_t run = RunOfClass(1, kBlank);
    if (Peek(run) < 0) {
        MatchFresh(run);
    } else {
        read_ += run;
        if (newLine_) StartLine(run);
        else span_.endColumn = static_cast<uint16_t>(span_.endColumn + run);
    }
    afterReal_ = std::max(afterReal_ - static_cast<int32_t>(run), 0);
    if (afterString_ == 1) afterString_ = 0;
    if (afterPlus_ == 1) afterPlus_ = 0;
}

int32_t ScannerSession::ScanComment() {
    Match(2);
    const size_t length = RunToLineEnd(0);
    // The leaf keeps the text up to its first NUL, at most the capacity's characters.
    const std::string_view kept(input_.data() + read_, std::min<size_t>(length, kCommentCapacity - 1));
    span_.code = token::kComment;
    SetLeafNode(MakeTextNode(kept));
    read_ += length;
    return token::kComment;
}

int32_t ScannerSession::ScanColonName(size_t colons) {
    Match(RunOfClass(colons, kNameChar | kDigit));
    span_.column = static_cast<uint16_t>(span_.column + colons);
    const int32_t code = colons == 1 ? token::kColonName : token::kDoubleColonName;
    span_.code = static_cast<uint32_t>(code);
    SetLeafNode(MakeTextNode(text_.c_str() + colons));
    return code;
}

inline int32_t ScannerSession::ScanName() {
    const size_t length = RunOfClass(1, kNameChar | kDigit);
    const int c = Peek(0);
    if (length == 1 && (c == 'D' || c == 'd') && Peek(1) == '\'') {
        Match(2);
        afterFor_ = false;
        return token::kOf;
    }
    // Unknown characters may lead the text: it is then widened through the code page.
    const bool nameAlone = !keepText_ && !prefixPending_;
    Match(length);
    const bool keywords = keywordsOn_ && keywords_;
    if (keywords) {
        const int32_t code = KeywordToken(text_.View());
        if (code > 0) {
            afterFor_ = code == token::kFor;
            return code;
        }
    }
    const std::string_view word = text_.View();
    if (keywords && typeContext_ && WordEquals(word, u"an", false)) {
        typeContext_ = afterFor_ = false;
        return token::kAn;
    }
    if (const int32_t code = AnyContext() ? ContextualWord(word) : 0) {
        afterFor_ = false;
        return code;
    }
    afterFor_ = false;
    span_.code = token::kName;
    SetLeafNode(nameAlone ? NewNameNode(span_, word) : MakeTextNode(word));
    return token::kName;
}

int32_t ScannerSession::ContextualWord(std::string_view word) {
    if (word.size() >= 64 || !((kContextualLengths >> word.size()) & 1)) return 0;
    const bool active[] = {typeContext_, targetContext_, errorContext_, inEachClause_, afterFor_};
    for (const ContextWord& w : kContextualWords) {
        if (!active[w.context] || !WordEquals(word, w.word, w.accentFolded)) continue;
        if (w.context == kForContext) inEachClause_ = true;
        return w.code;
    }
    return 0;
}

int32_t ScannerSession::ScanNumber() {
    size_t best = 0;
    int32_t code = 0;
    auto candidate = [&](size_t length, int32_t c) {
        if (length > best) best = length, code = c;
    };
    auto exponent = [this](size_t at) -> size_t {
        if (Peek(at) != 'e' && Peek(at) != 'E') return 0;
        const size_t sign = Peek(at + 1) == '+' || Peek(at + 1) == '-' ? 1 : 0;
        const size_t end = RunOfClass(at + 1 + sign, kDigit);
        return end > at + 1 + sign ? end - at : 0;
    };
    const size_t digits = RunOfClass(0, kDigit);
    // Every longer form goes on with a letter or a point after the digits.
    if (const int next = Peek(digits); next != '.' && !Is(next, kNameChar)) {
        Match(digits);
        afterFor_ = false;
        return token::kInteger;
    }
    candidate(digits, token::kInteger);
    if (Peek(0) == '0') {
        const int p = Peek(1);
        if (p == 'x' || p == 'X') {
            if (const size_t end = RunOfClass(2, kHexDigit); end > 2) candidate(end, token::kHexInteger);
        }
        if (p == 'c' || p == 'C') {
            if (const size_t end = RunOfClass(2, kDigit); end > 2) candidate(end, token::kByte);
            if (Peek(2) == 'x' || Peek(2) == 'X') {
                if (const size_t end = RunOfClass(3, kHexDigit); end > 3) candidate(end, token::kHexByte);
            }
        }
        if (p == 'n' || p == 'N') {
            if (const size_t end = RunOfClass(2, kDigit); end > 2) {
                candidate(end, token::kNumeric);
                if (Peek(end) == '.') candidate(RunOfClass(end + 1, kDigit), token::kNumeric);
            }
        }
    }
    if (Peek(digits) == '.') {
        const size_t end = RunOfClass(digits + 1, kDigit);
        candidate(end, token::kReal);
        if (const size_t e = exponent(end)) candidate(end + e, token::kReal);
    }
    if (const size_t e = exponent(digits)) candidate(digits + e, token::kReal);
    Match(best);
    afterFor_ = false;
    if (code == token::kReal) afterReal_ = 2;
    return code;
}

inline int32_t ScannerSession::ScanOperator() {
    const int first = Peek(0);
    if (first < 0) return kNoMatch;
    if (const int32_t lone = kLoneOperators[first]) {
        Match(1);
        afterFor_ = false;
        return lone;
    }
    // The input starts with the operator when the bytes after its first follow.
    auto follows = [this](std::string_view op) {
        for (size_t i = 1; i < op.size(); ++i)
            if (Peek(i) != static_cast<unsigned char>(op[i])) return false;
        return true;
    };
    for (int at = kOperatorGroups[first]; at >= 0 && at < kOperatorCount; ++at) {
        const Operator& op = kOperators[at];
        if (static_cast<unsigned char>(op.text[0]) != first) break;
        if (!follows(op.text)) continue;
        Match(op.text.size());
        if (op.code < 0 || (op.code == token::kDoubleDot && afterReal_ > 0)) return Continuation();
        afterFor_ = false;
        if (op.code == token::kPlus) {
            if (continuedPlus_) ++plusNesting_;
            else afterPlus_ = 2;
        }
        return op.code;
    }
    return kNoMatch;
}

// The rest of the line is ignored, then every following line that holds only
// spaces, tabs and CRs, optionally ending in a comment.
int32_t ScannerSession::Continuation() {
    const size_t rest = Run(0, [](int b) { return b >= 0 && b != '\n'; });
    if (Peek(rest) < 0) {
        read_ += rest;
        endOfInput_ = true;
        return token::kEnd;
    }
    read_ += rest + 1;
    CountLines(1);
    span_.code = token::kLineEnd;
    if (afterPlus_ > 0) continuedPlus_ = true;
    for (;;) {
        const size_t blanks = Run(0, [](int b) { return b == ' ' || b == '\t' || b == '\r'; });
        size_t end = blanks;
        if (Peek(blanks) == '/' && Peek(blanks + 1) == '/') end = Run(blanks + 2, [](int b) { return b >= 0 && b != '\n'; });
        if (Peek(end) < 0) {
            read_ += end;
            endOfInput_ = true;
            return token::kEnd;
        }
        if (Peek(end) != '\n') return kContinue;
        read_ += end + 1;
        CountLines(1);
    }
}

int32_t ScannerSession::ScanString() {
    const int c = Peek(0);
    if (c < 0) {
        LeaveInnerState();
        return kContinue;
    }
    if (c == '"') {
        if (Peek(1) == '"') {
            Match(2);
            return kContinue;
        }
        Match(1);
        LeaveInnerState();
        afterString_ = 2;
        stringSpan_.CopyPosition(&span_);
        afterFor_ = false;
        return token::kString;
    }
    if (const size_t end = LineEndLength(0)) {
        if (stringsMaySpanLines_) {
            ++lineCounter_;
            keptLineStart_ = text_.size() + end;
            Match(end);
            return kContinue;
        }
        SyntaxError("CHAINE SANS FIN");
        LeaveInnerState();
        afterFor_ = false;
        return token::kString;
    }
    size_t k = 1;
    for (int b = Peek(k); b >= 0 && b != '"' && b != '\n' && !(b == '\r' && Peek(k + 1) == '\n'); b = Peek(k)) ++k;
    Match(k);
    return kContinue;
}

int32_t ScannerSession::ScanMultiLine() {
    const int c = Peek(0);
    if (c < 0) {
        SyntaxError("CHAINE MULTI SANS FIN");
        LeaveInnerState();
        return token::kUnterminatedMultiLine;
    }
    if (const size_t end = LineEndLength(0)) {
        Match(end);
        atLineStart_ = true;
        CountLines(1);
        freshText_ = true;
        return token::kMultiLineLine;
    }
    if (c == ']' && atLineStart_) {
        Match(1);
        LeaveInnerState();
        span_.line = multiLineStart_.line;
        afterMultiLine_ = true;
        return token::kMultiLineEnd;
    }
    if (c == '\t') {
        Match(1);
        if (tabCounting_) ++leadingTabs_;
        return kContinue;
    }
    if (c == ' ' || c == 0xA0) {
        Match(1);
        tabCounting_ = false;
        return kContinue;
    }
    Match(Run(1, [](int b) { return b >= 0 && b != '\t' && b != ' ' && b != 0xA0 && b != '\n' && b != '\r' && b != ']'; }));
    atLineStart_ = tabCounting_ = false;
    return kContinue;
}

int32_t ScannerSession::ScanMarker() {
    const int c = Peek(0);
    if (c < 0 || c == '\n') {
        // A line end is no part of a marker name: the text is dropped.
        LeaveInnerState();
        return kContinue;
    }
    if (c == '\b') {
        Match(1);
        LeaveInnerState();
        return MarkerEnd();
    }
    Match(Run(1, [](int b) { return b >= 0 && b != '\b' && b != '\n'; }));
    return kContinue;
}

int32_t ScannerSession::MarkerEnd() {
    const std::string_view marker = text_.View().substr(markerStart_);
    const char first = marker.size() > 2 ? marker[1] : 0;
    uint32_t kind = 0;
    if (first == '$') kind = token::kMarkerDollar;
    if (first == '?') kind = token::kMarkerQuestion;
    if (first == '@') kind = token::kMarkerAt;
    if (kind) {
        CountedValue* counted = NewCountedValue();
        if (counted) CXValue::SetType18(&counted->value, WideFrom1252(marker.substr(1)).c_str());
        span_.code = kind;
        SetLeafNode(counted ? NewValueNode(span_, counted) : nullptr);
        return token::kMarkerValue;
    }
    if (first == 'v') {
        span_.code = token::kName;
        SetLeafNode(MakeTextNode(text_.View().substr(0, text_.size() - 1)));
        return token::kName;
    }
    if (first == '>') markedLine_ = span_.line;
    return kContinue;
}

}  // namespace compiler
