// SourceSpan: the lines and columns a token, node or error covers, with an
// owned UTF-16 text and the token or node code. Columns are 0-based, the end
// column inclusive. Texts are blocks of the syntax tree's pool, or of its
// arena for the leaves of a parse: spans live in the tree's leaves and the
// scanner, under the compile lock.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/code_page_1252.h"

namespace compiler {

// The widened form of error reports.
struct Position {
    int32_t column = 0;
    int32_t line = 0;
    int32_t endColumn = 0;
    int32_t endLine = 0;
};

// The parser's location record.
struct Location {
    int32_t firstLine = 0;
    int32_t firstColumn = 0;
    int32_t lastLine = 0;
    int32_t lastColumn = 0;
};

class SourceSpan {
public:
    SourceSpan() = default;
    SourceSpan(const SourceSpan&) = delete;
    SourceSpan& operator=(const SourceSpan&) = delete;
    ~SourceSpan() { ClearText(); }

    void Clear();
    void Set(uint16_t l, uint16_t c, uint16_t el, uint16_t ec) {
        line = l;
        column = c;
        endLine = el;
        endColumn = ec;
    }
    void SetEnd(const SourceSpan& other);
    Position ToPosition() const;
    Location ToLocation() const { return {line, column, endLine, endColumn}; }
    void Copy(const SourceSpan& other) {
        if (&other == this) return;
        Set(other.line, other.column, other.endLine, other.endColumn);
        // Most spans copied (a token's) have no text, nor have the spans they go to.
        if (other.text || text) SetWideText(other.text);
        code = other.code;
    }
    // Null leaves this span as it is; otherwise the text is dropped and the position copied.
    void CopyPosition(const SourceSpan* other);
    // Code page 1252 text, converted; null leaves no text.
    void SetText(const char* text);
    void SetText(const char* text, int32_t length);
    void SetWideText(const char16_t* text);
    // Bytes that widen as they are: no NUL and none in 0x80-0x9F (a name's).
    void SetLatin1Text(std::string_view text);
    void ClearText();
    const char16_t* Text() const { return text; }

    uint16_t line = 0;
    uint16_t endLine = 0;
    uint16_t column = 0;
    uint16_t endColumn = 0;
    char16_t* text = nullptr;
    uint32_t code = 0;
    // The span lies in a tree arena, which holds its texts and frees them with the tree.
    bool textInArena = false;

private:
    // A block for a text of `length` units and its NUL, from the arena or the pool.
    inline char16_t* NewText(size_t length);
    // The span's own copy of `length` units; null text for a null source.
    template <class Unit, class Convert>
    void Store(const Unit* source, size_t length, Convert convert);
};

// Bytes that widen as they are, copied to `out` with a NUL after them; returns `out`.
inline char16_t* WidenLatin1(std::string_view bytes, char16_t* out) {
    for (size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<uint8_t>(bytes[i]);
    out[bytes.size()] = 0;
    return out;
}

// The UTF-16 unit of a code page 1252 byte.
inline char16_t WideOf1252(char byte) { return Cp1252ToUnicode(static_cast<uint8_t>(byte)); }

// A new[] UTF-16 copy of code page 1252 bytes (length -1: up to the NUL).
char16_t* NewWideFrom1252(const char* text, int32_t length = -1);
char16_t* NewWideCopy(const char16_t* text);
std::u16string WideFrom1252(std::string_view text);

}  // namespace compiler
