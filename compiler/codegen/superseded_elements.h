// The built-in elements kept for compatibility or renamed, with the names
// that replace them in French and English.
#pragma once
#include <cstdint>

namespace compiler {

struct SupersededRow {
    const char16_t* oldName;
    const char16_t* french;
    const char16_t* english;
};

extern const SupersededRow kSupersededElements[];
extern const uint32_t kSupersededRows;

// The first row whose old name equals `name` without case or accents, or null.
const SupersededRow* FindSuperseded(const char16_t* name);

}  // namespace compiler
