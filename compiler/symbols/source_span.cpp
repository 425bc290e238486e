#include "compiler/symbols/source_span.h"

#include <cstring>

#include "platform/text/code_page_1252.h"

namespace compiler {

char16_t* NewWideFrom1252(const char* text, int32_t length) {
    if (!text) return nullptr;
    const size_t n = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
    auto* out = new char16_t[n + 1];
    for (size_t i = 0; i < n; ++i) out[i] = Cp1252ToUnicode(static_cast<uint8_t>(text[i]));
    out[n] = 0;
    return out;
}

std::u16string WideFrom1252(std::string_view text) {
    std::u16string out(text.size(), u'\0');
    for (size_t i = 0; i < text.size(); ++i) out[i] = Cp1252ToUnicode(static_cast<uint8_t>(text[i]));
    return out;
}

char16_t* NewWideCopy(const char16_t* text) {
    if (!text) return nullptr;
    size_t n = 0;
    while (text[n]) ++n;
    auto* out = new char16_t[n + 1];
    std::memcpy(out, text, (n + 1) * sizeof(char16_t));
    return out;
}

void SourceSpan::Clear() {
    Set(0, 0, 0, 0);
    ClearText();
    code = 0;
}

void SourceSpan::Set(uint16_t l, uint16_t c, uint16_t el, uint16_t ec) {
    line = l;
    column = c;
    endLine = el;
    endColumn = ec;
}

void SourceSpan::SetEnd(const SourceSpan& other) {
    endLine = other.endLine;
    endColumn = other.endColumn;
}

Position SourceSpan::ToPosition() const { return {column, line, endColumn, endLine}; }

void SourceSpan::Copy(const SourceSpan& other) {
    if (&other == this) return;
    Set(other.line, other.column, other.endLine, other.endColumn);
    AdoptText(NewWideCopy(other.text));
    code = other.code;
}

void SourceSpan::CopyPosition(const SourceSpan* other) {
    if (!other) return;
    ClearText();
    Set(other->line, other->column, other->endLine, other->endColumn);
}

void SourceSpan::SetText(const char* t) { AdoptText(NewWideFrom1252(t)); }

void SourceSpan::SetText(const char* t, int32_t length) { AdoptText(NewWideFrom1252(t, length)); }

void SourceSpan::SetWideText(const char16_t* t) { AdoptText(NewWideCopy(t)); }

void SourceSpan::AdoptText(char16_t* t) {
    delete[] text;
    text = t;
}

void SourceSpan::ClearText() { AdoptText(nullptr); }

}  // namespace compiler
