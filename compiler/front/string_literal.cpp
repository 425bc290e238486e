#include "compiler/front/string_literal.h"

namespace compiler {

std::u16string UnquoteStringLiteral(std::u16string text) {
    if (!text.empty()) text.pop_back();
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        out.push_back(text[i]);
        if (text[i] == u'"' && i + 1 < text.size() && text[i + 1] == u'"') ++i;
    }
    // Leading marker pairs go in one erase.
    size_t start = 0;
    while (start < out.size() && out[start] == u'\b') {
        const size_t close = out.find(u'\b', start + 1);
        if (close == std::u16string::npos) break;
        start = close + 1;
    }
    out.erase(0, start);
    return out;
}

}  // namespace compiler
