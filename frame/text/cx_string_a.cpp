/*
 * An 8-bit string that owns one C-heap block, or holds a null pointer that reads as empty. The
 * length is not stored but measured up to the terminator each time, so a text cannot contain a
 * zero byte. Assigning and appending meet in AssignN and AppendN, which size the block through
 * Resize and then fill it. Positions and counts are in bytes, and case and whitespace are judged
 * byte by byte.
 */
#include "frame/text/cx_string_a.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/text/code_pages.h"
#include "platform/text/format_print.h"

namespace {

// The cast is needed because the C character functions are undefined for negative values other
// than EOF.
bool IsSpace8(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
char Upper8(char c) { return char(std::toupper(static_cast<unsigned char>(c))); }

} // namespace

CXStringA::CXStringA(const CXStringA& other) { Assign(other.text_); }
CXStringA::CXStringA(const char* text) { Assign(text); }
CXStringA::CXStringA(const char16_t* text) { AssignWide(text); }
CXStringA::~CXStringA() { std::free(text_); }

CXStringA& CXStringA::operator=(const CXStringA& other) {
    if (this != &other)
        Assign(other.text_);
    return *this;
}

CXStringA& CXStringA::operator=(const char* text) {
    Assign(text);
    return *this;
}

CXStringA& CXStringA::operator=(char byte) {
    AssignChar(byte);
    return *this;
}

int32_t CXStringA::GetLength() const { return text_ ? int32_t(std::strlen(text_)) : 0; }

void CXStringA::Resize(int32_t length) {
    // realloc accepts null, so this also makes the first block. When the text grows, the bytes
    // between its old end and the new terminator are undefined until the caller fills them.
    char* grown = static_cast<char*>(std::realloc(text_, size_t(length) + 1));
    if (!grown)
        return;
    text_ = grown;
    text_[length] = 0;
}

void CXStringA::Assign(const char* text) {
    if (!text)
        return Empty();
    AssignN(text, int32_t(std::strlen(text)));
}

void CXStringA::AssignN(const char* text, int32_t count) {
    if (!text || count <= 0)
        return Empty();
    // Copied before Resize because text may point into this string's own block, which realloc can
    // move. An earlier terminator shortens the count.
    std::string copy(text, strnlen(text, size_t(count)));
    Resize(int32_t(copy.size()));
    if (text_)
        std::memcpy(text_, copy.data(), copy.size());
}

void CXStringA::AssignChar(char byte) {
    char text[2] = {byte, 0};
    Assign(text);
}

void CXStringA::AssignWide(const char16_t* text) {
    if (!text)
        return Empty();
    int units = int(std::char_traits<char16_t>::length(text));
    std::free(text_);
    // The zeroed block has room for the converted text, its terminator and the extra zero set
    // below.
    text_ = static_cast<char*>(std::calloc(size_t(units) + 2, 1));
    if (!text_)
        return;
    WideCharToMultiByte(CP_ACP, 0, text, units + 1, text_, units + 1, nullptr, nullptr);
    text_[units + 1] = 0;
}

CXStringA& CXStringA::SetText(const char* text) {
    Assign(text);
    return *this;
}

void CXStringA::Attach(char* block) {
    // Takes ownership of block, which must come from the C heap, since it is later passed to free
    // or realloc. It must not be the block already held, which is released here.
    std::free(text_);
    text_ = block;
}

// Only enlarges the block; the text and its length stay the same. The extra room lasts until the
// next Resize, which fits the block to its text again.
void CXStringA::Reserve(int32_t count) {
    int32_t length = GetLength();
    if (count <= length)
        return;
    char* grown = static_cast<char*>(std::realloc(text_, size_t(count) + 1));
    if (!grown)
        return;
    // A first block holds no text yet and needs a terminator before GetLength can measure it.
    if (!text_)
        grown[0] = 0;
    text_ = grown;
}

void CXStringA::Empty() {
    std::free(text_);
    text_ = nullptr;
}

void CXStringA::SetAt(int32_t index, char byte) {
    // The terminator itself cannot be overwritten. Writing a zero byte shortens the text, since
    // the length is measured.
    if (text_ && index >= 0 && index < GetLength())
        text_[index] = byte;
}

void CXStringA::Append(const char* text) {
    if (text)
        AppendN(text, int32_t(std::strlen(text)));
}

void CXStringA::AppendN(const char* text, int32_t count) {
    if (!text || count <= 0)
        return;
    // The copy lets a string be appended to itself, although Resize may move the block.
    std::string add(text, strnlen(text, size_t(count)));
    // Must be measured before Resize, which moves the terminator to the new end.
    int32_t length = GetLength();
    Resize(length + int32_t(add.size()));
    if (text_)
        std::memcpy(text_ + length, add.data(), add.size());
}

// The byte has no terminator after it, so the count of 1 bounds the read. A zero byte adds
// nothing.
void CXStringA::AppendChar(char byte) { AppendN(&byte, 1); }

void CXStringA::PrependChar(char byte) {
    std::string all = std::string(1, byte) + GetText();
    Assign(all.c_str());
}

void CXStringA::Truncate(int32_t index) {
    if (index >= 0 && index < GetLength())
        Resize(index);
}

void CXStringA::TrimTrailingSpaces() {
    int32_t n = GetLength();
    // Removes only blanks, whereas Trim takes other whitespace too, such as tabs and line ends.
    while (n > 0 && text_[n - 1] == ' ')
        --n;
    Truncate(n);
}

void CXStringA::Trim() {
    if (!text_)
        return;
    std::string t = text_;
    size_t start = 0, end = t.size();
    while (start < end && IsSpace8(t[start]))
        ++start;
    while (end > start && IsSpace8(t[end - 1]))
        --end;
    // A text of whitespace alone gives a count of 0, and AssignN then releases the block.
    AssignN(t.data() + start, int32_t(end - start));
}

void CXStringA::MakeUpper() {
    for (char* p = text_; p && *p; ++p)
        *p = Upper8(*p);
}

void CXStringA::MakeLower() {
    for (char* p = text_; p && *p; ++p)
        *p = char(std::tolower(static_cast<unsigned char>(*p)));
}

void CXStringA::ReplaceAll(const char* before, const char* after) {
    if (IsEmpty() || !before || !*before)
        return;
    std::string in = text_, out, with = after ? after : "";
    size_t n = std::strlen(before);
    for (size_t at = 0;;) {
        size_t hit = in.find(before, at);
        if (hit == std::string::npos) {
            out.append(in, at);
            break;
        }
        out.append(in, at, hit - at).append(with);
        // The search goes on behind the hit in the input, so inserted text is not searched again:
        // replacing "aa" by "b" turns "aaa" into "ba".
        at = hit + n;
    }
    Assign(out.c_str());
}

CXStringA CXStringA::Mid(int32_t start, int32_t count) const {
    int32_t length = GetLength();
    if (start < 0)
        start = 0;
    if (start >= length || count <= 0)
        return CXStringA();
    CXStringA out;
    // Comparing count with length - start avoids the overflow that start + count could cause.
    out.AssignN(text_ + start, count < length - start ? count : length - start);
    return out;
}

// The whole length is more than enough as a count; Mid cuts it to what remains.
CXStringA CXStringA::MidFrom(int32_t start) const { return Mid(start, GetLength()); }
CXStringA CXStringA::Left(int32_t count) const { return Mid(0, count); }

CXStringA CXStringA::Right(int32_t count) const {
    int32_t length = GetLength();
    // A count beyond the length takes the whole text; a negative one puts the start past the end,
    // which gives an empty string.
    return Mid(count >= length ? 0 : length - count, count);
}

int32_t CXStringA::FindChar(char byte, int32_t start) const {
    int32_t length = GetLength();
    // A negative start is taken as 0 here, whereas Find and FindNoCase answer -1 for it.
    for (int32_t i = start < 0 ? 0 : start; i < length; ++i) {
        if (text_[i] == byte)
            return i;
    }
    return -1;
}

int32_t CXStringA::ReverseFindChar(char byte) const {
    for (int32_t i = GetLength() - 1; i >= 0; --i) {
        if (text_[i] == byte)
            return i;
    }
    return -1;
}

int32_t CXStringA::Find(const char* text, int32_t start) const {
    // A start equal to the length is allowed: searching for an empty text there answers the
    // length.
    if (!text || start < 0 || start > GetLength())
        return -1;
    const char* hit = std::strstr(GetText() + start, text);
    return hit ? int32_t(hit - GetText()) : -1;
}

int32_t CXStringA::FindNoCase(const char* text, int32_t start) const {
    if (!text || start < 0 || start > GetLength())
        return -1;
    // Both copies are folded byte for byte, so a position in hay is also valid in the original
    // text.
    std::string hay = GetText(), needle = text;
    for (char& c : hay)
        c = Upper8(c);
    for (char& c : needle)
        c = Upper8(c);
    size_t hit = hay.find(needle, size_t(start));
    return hit == std::string::npos ? -1 : int32_t(hit);
}

int32_t CXStringA::Count(const char* text) const {
    if (!text || !*text)
        return 0;
    int32_t n = 0;
    size_t step = std::strlen(text);
    // Steps over each whole hit, so overlapping ones do not count: "aaaa" holds "aa" twice.
    for (const char* p = std::strstr(GetText(), text); p; p = std::strstr(p + step, text))
        ++n;
    return n;
}

int32_t CXStringA::EqualsNoCaseText(const char* text) const {
    // An empty string equals both a null and an empty argument.
    if (IsEmpty())
        return !text || !*text;
    if (!text)
        return 0;
    return strcasecmp(text_, text) == 0;
}

void CXStringA::Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    FormatV(format, arguments);
    va_end(arguments);
}

// Sized by the bounded formatter itself, then filled by it.
void CXStringA::FormatV(const char* format, va_list arguments) {
    va_list sizing;
    // Formatting uses up a va_list, so the sizing pass runs on a copy and leaves arguments for the
    // second pass.
    va_copy(sizing, arguments);
    int length = _vscprintf(format, sizing);
    va_end(sizing);
    // A negative length reports a formatting error; the old text is kept.
    if (length < 0)
        return;
    std::free(text_);
    text_ = static_cast<char*>(std::malloc(size_t(length) + 1));
    if (!text_)
        return;
    _vsnprintf(text_, size_t(length) + 1, format, arguments);
    text_[length] = 0;
}

char* TrimRightSpace8(char* text) {
    size_t n = std::strlen(text);
    while (n > 0 && IsSpace8(text[n - 1]))
        text[--n] = 0;
    return text;
}

char* TrimLeftSpace8(char* text) {
    size_t start = 0;
    while (text[start] && IsSpace8(text[start]))
        ++start;
    // The text slides to the front of its buffer, so the answered address is the one passed in.
    // The ranges can overlap, which memmove allows, and the + 1 takes the terminator along.
    std::memmove(text, text + start, std::strlen(text + start) + 1);
    return text;
}
