#include "compiler/front/string_literal.h"

namespace compiler {

std::u16string UnquoteStringLiteral(std::u16string text) {
    if (!text.empty()) text.pop_back();
    // A doubled quote becomes one, in place: what is kept never passes what is read.
    size_t kept = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        text[kept++] = text[i];
        if (text[i] == u'"' && i + 1 < text.size() && text[i + 1] == u'"') ++i;
    }
    text.resize(kept);
    // Leading marker pairs go in one erase.
    size_t start = 0;
    while (start < text.size() && text[start] == u'\b') {
        const size_t close = text.find(u'\b', start + 1);
        if (close == std::u16string::npos) break;
        start = close + 1;
    }
    text.erase(0, start);
    return text;
}

}  // namespace compiler
