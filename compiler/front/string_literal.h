// The text of a quoted string literal as the program means it.
#pragma once
#include <string>

namespace compiler {

// `inner` is the literal without its opening quote and with its closing one:
// the last character is dropped, doubled quotes collapse to one, and leading
// backspace-delimited marker texts are removed.
std::u16string UnquoteStringLiteral(std::u16string inner);

}  // namespace compiler
