#include "compiler/symbols/source_span.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

#include "compiler/front/block_pool.h"
#include "compiler/front/tree_arena.h"

namespace compiler {

char16_t* NewWideFrom1252(const char* text, int32_t length) {
    if (!text) return nullptr;
    const size_t n = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
    auto* out = new char16_t[n + 1];
    for (size_t i = 0; i < n; ++i) out[i] = WideOf1252(text[i]);
    out[n] = 0;
    return out;
}

std::u16string WideFrom1252(std::string_view text) {
    std::u16string out(text.size(), u'\0');
    for (size_t i = 0; i < text.size(); ++i) out[i] = WideOf1252(text[i]);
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

void SourceSpan::SetEnd(const SourceSpan& other) {
    endLine = other.endLine;
    endColumn = other.endColumn;
}

Position SourceSpan::ToPosition() const { return {column, line, endColumn, endLine}; }

void SourceSpan::CopyPosition(const SourceSpan* other) {
    if (!other) return;
    ClearText();
    Set(other->line, other->column, other->endLine, other->endColumn);
}

namespace {
constexpr auto From1252 = [](char byte) { return WideOf1252(byte); };
constexpr auto Same = [](char16_t unit) { return unit; };
}  // namespace

inline char16_t* SourceSpan::NewText(size_t length) {
    const size_t bytes = (length + 1) * sizeof(char16_t);
    void* block = textInArena ? TreeArena::Of(this)->Allocate(bytes) : PoolAllocateBlock(bytes);
    if (!block) throw std::bad_alloc();
    return static_cast<char16_t*>(block);
}

template <class Unit, class Convert>
void SourceSpan::Store(const Unit* source, size_t length, Convert convert) {
    if (!source) {
        ClearText();
        return;
    }
    // A text ends at its first NUL, as every reader and the block's size see it.
    length = static_cast<size_t>(std::find(source, source + length, Unit{0}) - source);
    char16_t* copy = NewText(length);
    if constexpr (std::is_same_v<Convert, decltype(Same)>) std::memcpy(copy, source, length * sizeof(char16_t));
    else
        for (size_t i = 0; i < length; ++i) copy[i] = convert(source[i]);
    copy[length] = 0;
    ClearText();  // after the copy: the source may be this span's own text
    text = copy;
}

namespace {
size_t LengthOf(const char* t) { return t ? std::strlen(t) : 0; }
size_t LengthOf(const char16_t* t) { return t ? std::char_traits<char16_t>::length(t) : 0; }
}  // namespace

void SourceSpan::SetText(const char* t) { Store(t, LengthOf(t), From1252); }

void SourceSpan::SetText(const char* t, int32_t length) {
    Store(t, length < 0 ? LengthOf(t) : static_cast<size_t>(length), From1252);
}

void SourceSpan::SetWideText(const char16_t* t) { Store(t, LengthOf(t), Same); }

void SourceSpan::SetLatin1Text(std::string_view t) {
    char16_t* copy = WidenLatin1(t, NewText(t.size()));
    ClearText();
    text = copy;
}

void SourceSpan::ClearText() {
    if (!text) return;
    if (!textInArena) PoolFree(text, (LengthOf(text) + 1) * sizeof(char16_t));
    text = nullptr;
}

}  // namespace compiler
