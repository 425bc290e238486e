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
    while (!out.empty() && out[0] == u'\b') {
        const size_t close = out.find(u'\b', 1);
        if (close == std::u16string::npos) break;
        out.erase(0, close + 1);
    }
    return out;
}

}  // namespace compiler
