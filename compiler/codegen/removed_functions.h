// Functions the language no longer has, each with the code reported for it
// and, for some, the function that replaces it.
#pragma once
#include <cstdint>

namespace compiler {

struct RemovedFunction {
    const char16_t* french;
    const char16_t* english;
    uint32_t code;
    const char16_t* replacementFrench;  // null when there is none
    const char16_t* replacementEnglish;
};

extern const RemovedFunction kRemovedFunctions[];
extern const uint32_t kRemovedFunctionCount;

// The row whose French or English name equals `name` ignoring case; null when none.
const RemovedFunction* FindRemovedFunction(const char16_t* name);

}  // namespace compiler
