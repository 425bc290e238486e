// The limits of the grammar's tables, which bison gives at build time
// (grammar_limits.h, made beside the tables, holds kLimits).
#pragma once
#include <cstdint>

namespace compiler::grammar {

struct Limits {
    int32_t finalState;
    int32_t last;  // highest index of table and check
    int32_t pactNinf;
    int32_t tableNinf;
    int32_t tokens;        // terminal symbols
    int32_t nonterminals;  // with the start symbol
    int32_t rules;         // with the start rule
    int32_t states;
    int32_t maxCode;
};

}  // namespace compiler::grammar
