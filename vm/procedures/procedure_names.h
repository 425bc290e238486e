// How the evaluator compares and shows names: keywords, variables and
// functions match ignoring ASCII case; messages show names in ASCII.
#pragma once
#include <string>
#include <string_view>

namespace vm::procedures {

inline char16_t FoldedUnit(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; }
bool SameWord(std::u16string_view a, std::u16string_view b);
// Non-ASCII units become "?".
std::string Narrow(const std::u16string& text);
void AppendNarrow(std::string& out, std::u16string_view text);

}  // namespace vm::procedures
