// Declared names: the editor's backspace form (character 8, one character,
// two groups of 8 hexadecimal digits, then the name) carries the element's
// identifier; other names are taken whole.
#pragma once
#include <cstdint>
#include <string_view>

namespace compiler {

class AstNode;

struct DeclaredIdentifier {
    std::u16string_view name;
    int32_t identifier = -1;
};

// `identifierSwitch` on: the identifier is always -1.
DeclaredIdentifier ParseDeclaredName(const char16_t* text, bool identifierSwitch);

// The text of a name item: a name list's first name, or the node's own text.
const char16_t* NameItemText(const AstNode* item);

}  // namespace compiler
