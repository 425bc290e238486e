#include "compiler/calls/syntax_choice.h"

namespace compiler {

bool SyntaxTakesMore(const cabi::SyntaxRecord& syntax) { return syntax.count & cabi::kSyntaxVariadic; }

SyntaxChoice ChooseSyntax(const cabi::SyntaxRecord* syntaxes, std::span<SyntaxState> states,
                          uint32_t argumentCount) {
    constexpr uint32_t kNoneYet = 999;
    uint32_t fewest = kNoneYet;
    for (uint32_t s = 0; s < states.size(); ++s) {
        SyntaxState& state = states[s];
        if (state.candidate && SyntaxParameterCount(syntaxes[s]) > argumentCount) state.candidate = false;
        if (state.candidate && state.atRunTime < fewest) fewest = state.atRunTime;
    }
    SyntaxChoice choice;
    const SyntaxState* best = nullptr;
    for (uint32_t s = 0; s < states.size(); ++s) {
        const SyntaxState& state = states[s];
        if (!state.candidate || state.atRunTime != fewest) continue;
        // An equal one makes the call ambiguous; the one it ties with stays the
        // measure, so a later better one still wins.
        if (!best || state.convertible < best->convertible) {
            best = &state;
            choice.syntax = s;
            choice.type = syntaxes[s].result;
        } else if (state.convertible == best->convertible) {
            choice.syntax = kNoSyntax;
            choice.type = 50;
        }
    }
    choice.matched = best != nullptr;
    return choice;
}

}  // namespace compiler
