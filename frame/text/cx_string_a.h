// CXStringA: the 8-bit twin of CXString. One field, a pointer to a
// NUL-terminated C-heap buffer or null; null and an empty buffer are both
// empty. The length is counted again on every use, and every change of
// length resizes the buffer to exactly length + 1 bytes.
#pragma once
#include <cstdarg>
#include <cstdint>

class CXStringA {
public:
    CXStringA() = default;
    CXStringA(const CXStringA& other);
    CXStringA(const char* text);
    explicit CXStringA(const char16_t* text); // through the default code page
    ~CXStringA();

    CXStringA& operator=(const CXStringA& other);
    CXStringA& operator=(const char* text);
    CXStringA& operator=(char byte);

    void Assign(const char* text);
    void AssignN(const char* text, int32_t count);
    void AssignChar(char byte);
    void AssignWide(const char16_t* text);
    CXStringA& SetText(const char* text);
    void Attach(char* block);
    void Reserve(int32_t count);
    void Empty();

    int32_t IsEmpty() const { return !text_ || !*text_; }
    int32_t GetLength() const;
    const char* GetText() const { return text_ ? text_ : ""; }
    // The byte as a signed value; 0 without a buffer.
    int8_t GetAt(int32_t index) const { return text_ ? int8_t(text_[index]) : 0; }
    void SetAt(int32_t index, char byte);

    void Append(const char* text);
    void AppendN(const char* text, int32_t count);
    void AppendChar(char byte);
    void PrependChar(char byte);
    void Truncate(int32_t index);
    void TrimTrailingSpaces();
    void Trim();
    void MakeUpper();
    void MakeLower();
    void ReplaceAll(const char* before, const char* after);

    CXStringA Mid(int32_t start, int32_t count) const;
    CXStringA MidFrom(int32_t start) const;
    CXStringA Left(int32_t count) const;
    CXStringA Right(int32_t count) const;
    int32_t FindChar(char byte, int32_t start = 0) const;
    int32_t ReverseFindChar(char byte) const;
    int32_t Find(const char* text, int32_t start = 0) const;
    int32_t FindNoCase(const char* text, int32_t start = 0) const;
    int32_t Count(const char* text) const;
    int32_t EqualsNoCaseText(const char* text) const;

    void Format(const char* format, ...);
    void FormatV(const char* format, va_list arguments);

private:
    void Resize(int32_t length);

    char* text_ = nullptr;
};

// White space of the C library's space class, removed in place.
char* TrimRightSpace8(char* text);
char* TrimLeftSpace8(char* text);
