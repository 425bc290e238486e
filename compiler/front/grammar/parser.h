// RunParser: the LALR(1) driver over the grammar's tables. It parses the
// token stream of one session and leaves the syntax tree as its root.
#pragma once
#include <cstdint>

namespace compiler {

class ScannerSession;

namespace parser {
inline constexpr int32_t kInitialStack = 200;
inline constexpr int32_t kLargestStack = 100000;
inline constexpr const char* kParseError = "parse error";
inline constexpr const char* kStackOverflow = "parser stack overflow";
}  // namespace parser

// The grammar's terminal for a scanner code: end of input for 0 and below,
// the error token for 256, the undefined terminal for a code the grammar
// does not know.
int32_t TerminalOf(int32_t code);

// What a parse received and reduced, for tests and tools.
class ParseTrace {
public:
    virtual void Token(int32_t code) = 0;
    virtual void Reduce(int32_t rule) = 0;  // rule numbers of the tables

protected:
    ~ParseTrace() = default;
};

// 0 accepted (the session holds the root); 1 abandoned after a syntax error;
// 2 the stack would pass its largest size. On 1 and 2 the partial trees
// go with the parse's arena; nodes made without one stay on the orphan list.
int32_t RunParser(ScannerSession& session, ParseTrace* trace = nullptr);

}  // namespace compiler
