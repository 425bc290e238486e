// CXString: the component's own UTF-16 text. One field, a pointer to a
// NUL-terminated C-heap buffer or null; null and an empty buffer are both
// the empty string. No length or capacity is stored: the length is counted
// again by every operation. Building operations resize the buffer to exactly
// length + 1 units; shortening ones only move the terminator. Copies copy
// the characters.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <type_traits>

class CXString {
public:
    CXString() = default;
    CXString(const CXString& other);
    CXString(const char16_t* text);
    CXString(const char16_t* text, int32_t count);
    explicit CXString(const char* text);  // code page 1252
    ~CXString();

    CXString& operator=(const CXString& other);
    CXString& operator=(const char16_t* text);
    CXString& operator=(char16_t unit);

    void Assign(const char16_t* text);
    void AssignN(const char16_t* text, int32_t count);
    void AssignBinary(const char16_t* text, int32_t count);
    void AssignChar(char16_t unit);
    void AssignMultiByte(const char* text, uint32_t codePage);
    const char16_t* AssignBefore(const char16_t* text, char16_t unit);
    const char16_t* AssignBeforeLast(const char16_t* text, char16_t unit);
    CXString& AssignText(const char16_t* text);
    CXString& SetText(const char16_t* text);
    void Attach(char16_t* block);
    void Reserve(int32_t count);
    void Empty();

    int32_t IsEmpty() const { return !pszText || !*pszText; }
    int32_t GetLength() const;
    const char16_t* GetText() const { return pszText ? pszText : u""; }
    char16_t* GetBuffer() const { return pszText; }
    // The caller keeps the index within the buffer (a binary text may hold
    // zeros before its end).
    char16_t GetAt(int32_t index) const { return pszText && index >= 0 ? pszText[index] : 0; }
    void SetAt(int32_t index, char16_t unit);

    // Editing in place.
    void Append(const char16_t* text);
    void AppendN(const char16_t* text, int32_t count);
    void AppendChar(char16_t unit);
    void PrependChar(char16_t unit);
    void Prepend(const char16_t* text);
    void Delete(int32_t start, int32_t count);
    void Truncate(int32_t index);
    void SetLength(int32_t count, char16_t fill);
    void MakeUpper();
    void MakeLower();
    void TrimTrailingSpaces();
    void Trim();
    void TrimChar(char16_t unit);
    void RemoveAccents();
    void MapInPlace(uint32_t mode);
    void Reverse();
    void ReplaceAll(const char16_t* before, const char16_t* after);
    // ReplaceAll, finding `before` regardless of case when ignoreCase is set.
    void ReplaceAllEx(const char16_t* before, const char16_t* after, int32_t ignoreCase);
    void ReplaceChar(char16_t before, char16_t after);
    void ReplaceRange(int32_t start, int32_t count, const char16_t* text);
    void SpacesToNonBreaking();

    // Extraction and search.
    CXString Mid(int32_t start, int32_t count) const;
    CXString MidFrom(int32_t start) const;
    CXString Left(int32_t count) const;
    CXString Right(int32_t count) const;
    CXString SpanIncluding(const char16_t* set) const;
    CXString SpanExcluding(const char16_t* set) const;
    CXString Concat(const char16_t* text) const;
    int32_t FindChar(char16_t unit, int32_t start = 0) const;
    int32_t ReverseFindChar(char16_t unit) const;
    int32_t Find(const char16_t* text, int32_t start = 0) const;
    int32_t ReverseFind(const char16_t* text) const;
    int32_t FindNoCase(const char16_t* text, int32_t start = 0) const;
    int32_t FindOneOf(const char16_t* set) const;
    int32_t Count(const char16_t* text) const;
    int32_t Equals(const CXString& other) const;
    int32_t NotEquals(const CXString& other) const { return !Equals(other); }
    int32_t EqualsNoCase(const CXString& other) const;
    int32_t EqualsNoCaseText(const char16_t* text) const;
    int32_t StartsWith(const char16_t* text) const;
    int32_t StartsWithNoCase(const char16_t* text) const;
    int32_t GetField(int32_t n, const char16_t* separator, CXString& out) const;
    int32_t SetField(int32_t n, const char16_t* separator, const char16_t* text);
    int32_t FindField(int32_t n, const char16_t* separator, int32_t* index, int32_t* length) const;
    int32_t GetToken(int32_t n, const char16_t* delimiters, CXString& out) const;
    uint64_t ParseInteger(uint32_t radix, int32_t start, int32_t count) const;

    // Formatting ("%s" is a UTF-16 text, "%S" an 8-bit one) and system texts.
    void Format(const char16_t* format, ...);
    void FormatV(const char16_t* format, va_list args);
    static CXString FromFormat(const char16_t* format, ...);
    // Inserts %1, %2!d!... from the arguments (integers or pointers); an
    // insert beyond them stays as it is. On failure the string is unchanged.
    template <typename... Args>
    int32_t FormatMessage(const char16_t* format, Args... args) {
        const uintptr_t inserts[] = {0, InsertWord(args)...};
        return FormatMessageArray(format, inserts + 1, sizeof...(Args));
    }
    int32_t FormatMessageArray(const char16_t* format, const uintptr_t* inserts, uint32_t count);
    int32_t MakeTempFileName(const char16_t* prefix);

private:
    template <typename T>
    static uintptr_t InsertWord(T value) {
        if constexpr (std::is_pointer_v<T>) return reinterpret_cast<uintptr_t>(value);
        else return uintptr_t(value);
    }
    void Resize(int32_t length);  // exactly length + 1 units
    // The units the buffer's block has room for.
    size_t HeldUnits() const;
    bool HoldsWell(int32_t units) const;
    static constexpr size_t kSpareUnits = 32;

    char16_t* pszText = nullptr;
};
