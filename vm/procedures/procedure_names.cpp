#include "vm/procedures/procedure_names.h"

namespace vm::procedures {

bool SameWord(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldedUnit(a[i]) != FoldedUnit(b[i])) return false;
    return true;
}

std::string Narrow(const std::u16string& text) {
    std::string out;
    AppendNarrow(out, text);
    return out;
}

void AppendNarrow(std::string& out, std::u16string_view text) {
    for (char16_t c : text) out += c < 0x80 ? char(c) : '?';
}

}  // namespace vm::procedures
