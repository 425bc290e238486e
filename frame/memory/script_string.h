// CXScriptString: a VM string of UTF-16 units, terminated by a zero unit at
// its length. Sizes and positions count characters. Operations that can
// fail answer 0 or 100, 105, 108 (script_block.h) and leave a valid value.
#pragma once
#include <cstdint>

#include "frame/memory/script_block.h"

namespace frame {

class CXScriptBuffer;

class CXScriptString : public ScriptBlock<char16_t> {
public:
    static constexpr char16_t kEndMarker = 0xFFFF;

    CXScriptString() = default;
    CXScriptString(const CXScriptString& other) = default;  // CXScriptStringCopy
    explicit CXScriptString(const char16_t* text);           // CXScriptStringText
    CXScriptString(const char16_t* text, uint32_t count);    // CXScriptStringChars
    CXScriptString& operator=(const CXScriptString& other) { AssignShared(other); return *this; }

    // The text; a static empty text for the empty string.
    const char16_t* Text() const;

    void Assign(const CXScriptString& other, uint32_t count);
    uint32_t SetChars(const char16_t* text, uint32_t count);
    uint32_t SetText(const char16_t* text);
    uint32_t SetMultiByte(const char* bytes, uint32_t count, uint32_t codePage, uint32_t flags, uint32_t extra);
    uint32_t SetFromBuffer(const CXScriptBuffer& buffer, uint32_t codePage, uint32_t flags);

    uint32_t AppendString(const CXScriptString& other);
    uint32_t AppendChars(const char16_t* text, uint32_t count);
    uint32_t AppendWithSeparator(const char16_t* separator, const char16_t* piece, bool noSeparatorWhenEmpty);

    uint32_t Truncate(uint32_t n);
    uint32_t TrimRight();
    uint32_t PadRight(uint32_t n, char16_t fill);
    uint32_t FillRange(uint32_t from, uint32_t to, char16_t fill);
    uint32_t Reserve(uint32_t n);
    uint32_t EnsureCapacity(uint32_t n);
    void SetLength(uint32_t n, bool releaseWhenZero);
    uint32_t CopyChars(const char16_t* source, uint32_t count, uint32_t index);

    uint32_t MidInto(CXScriptString& target, uint32_t start, uint32_t count) const;
    CXScriptString Mid(uint32_t start, uint32_t count) const;

    int32_t FindString(const CXScriptString& other, uint32_t from) const;
    int32_t FindText(const char16_t* text, uint32_t from) const;
    int32_t ReverseFindString(const CXScriptString& other, uint32_t from) const;
    uint32_t CountText(const char16_t* text) const;

    int32_t CompareText(const char16_t* text) const;
    static int32_t CompareTexts(const char16_t* a, const char16_t* b);
};

}  // namespace frame
