#include "vm/procedures/procedure_names.h"

namespace vm::procedures {

bool SameWord(const std::u16string& a, const char16_t* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (FoldedUnit(a[i]) != FoldedUnit(b[i])) return false;
    return i == a.size() && !b[i];
}

std::string Narrow(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? char(c) : '?';
    return out;
}

}  // namespace vm::procedures
