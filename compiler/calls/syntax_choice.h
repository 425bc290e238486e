// The matching state of each syntax of a built-in function, and the choice
// among the syntaxes that remain: the fewest run-time conversions, then the
// fewest conversions.
#pragma once
#include <cstdint>
#include <span>

#include "abi/component_tables.h"

namespace compiler {

inline constexpr uint32_t kNoSyntax = 255;

struct SyntaxState {
    bool candidate = true;
    uint32_t atRunTime = 0;    // grade-2 conversions
    uint32_t convertible = 0;  // grade-3 conversions
};

struct SyntaxChoice {
    bool matched = false;
    uint32_t syntax = kNoSyntax;  // kNoSyntax: ambiguous, chosen at run time
    uint16_t type = 50;
};

// The most parameters a syntax record counts.
inline constexpr uint32_t kMaxSyntaxParameters = 0x7F;
inline uint32_t SyntaxParameterCount(const cabi::SyntaxRecord& syntax) { return syntax.count & kMaxSyntaxParameters; }
// Parameter k's code; past the record's eleven, the variant.
inline uint16_t SyntaxParameter(const cabi::SyntaxRecord& syntax, uint32_t k) {
    constexpr uint32_t kRecordParameters = sizeof(syntax.params) / sizeof(syntax.params[0]);
    return k < kRecordParameters ? syntax.params[k] : uint16_t(50);
}
// Further arguments past the parameters are taken.
bool SyntaxTakesMore(const cabi::SyntaxRecord& syntax);

// Drops the candidates with more parameters than `argumentCount`, then chooses.
SyntaxChoice ChooseSyntax(const cabi::SyntaxRecord* syntaxes, std::span<SyntaxState> states,
                          uint32_t argumentCount);

}  // namespace compiler

