/*
 * The string lives in one malloc block that Resize grows or shrinks in place or moves. Methods
 * that build their result elsewhere, such as AssignBinary and ReplaceRange, hand the finished
 * block to Attach, which frees the old one. Assign, AppendN and Prepend accept a text inside the
 * string's own buffer, because they move or copy it before resizing. A failed allocation in Resize
 * or in the assignments aborts, so callers have no error to check. A pointer taken from GetBuffer
 * must be fetched again after an edit that can move the block.
 */
#include "frame/text/xstring.h"

#include <malloc.h>

#include <cstdlib>
#include <cstring>

#include "frame/text/character_tables.h"
#include "frame/text/text_copy.h"
#include "frame/text/text_edit.h"
#include "frame/text/text_mapping.h"
#include "platform/text/char_case.h"
#include "platform/text/code_pages.h"

using frame::CopyUnits;

CXString::CXString(const CXString& other) { Assign(other.pszText); }
CXString::CXString(const char16_t* text) { Assign(text); }
CXString::CXString(const char16_t* text, int32_t count) { AssignN(text, count); }
CXString::CXString(const char* text) { AssignMultiByte(text, 1252); }
CXString::~CXString() { std::free(pszText); }

CXString& CXString::operator=(const CXString& other) {
    if (this != &other) Assign(other.pszText);
    return *this;
}

CXString& CXString::operator=(const char16_t* text) {
    Assign(text);
    return *this;
}

CXString& CXString::operator=(char16_t unit) {
    AssignChar(unit);
    return *this;
}

// Keeps the old units up to the new size but writes no terminator, so the caller has to place one
// when the length changes. With a null pszText, realloc acts as malloc.
void CXString::Resize(int32_t length) {
    void* block = std::realloc(pszText, (size_t(length) + 1) * sizeof(char16_t));
    if (!block) std::abort();
    pszText = static_cast<char16_t*>(block);
}

int32_t CXString::GetLength() const { return frame::TextLength(pszText); }

void CXString::Empty() {
    std::free(pszText);
    pszText = nullptr;
}

// A text assigned again and again keeps its buffer while the buffer holds
// it and is not so much larger that it should shrink.
bool CXString::HoldsWell(int32_t units) const {
    // For a text of 9 characters, units is 10, and a block with room for 10 to 52 units (2 * 10 +
    // 32) is kept. A null string holds 0 units and so is resized.
    const size_t held = HeldUnits();
    return size_t(units) <= held && held <= 2 * size_t(units) + kSpareUnits;
}

size_t CXString::HeldUnits() const { return pszText ? malloc_usable_size(pszText) / sizeof(char16_t) : 0; }

void CXString::Assign(const char16_t* text) {
    if (!text) return Empty();
    if (text == pszText) return;
    const int32_t length = frame::TextLength(text);
    // A text inside the buffer moves down before the buffer is resized.
    const bool inside = pszText && text > pszText && text < pszText + HeldUnits();
    // Assigning "abcdef" from its own index 2 moves "cdef" and its terminator, 5 units, to the
    // front. Resizing first could cut them off or leave text pointing into a freed block.
    if (inside) CopyUnits(pszText, text, length + 1);
    if (!HoldsWell(length + 1)) Resize(length);
    if (!inside) CopyUnits(pszText, text, length + 1);
}

void CXString::AssignN(const char16_t* text, int32_t count) {
    if (!text) return Empty();
    // A negative count is taken as 0, which yields an allocated empty text, whereas a null text
    // leaves no buffer at all.
    AssignBinary(text, frame::nTextLengthMax(text, count < 0 ? 0 : count));
}

void CXString::AssignBinary(const char16_t* text, int32_t count) {
    if (!text || count < 0) return Empty();
    // The new block is filled before Attach frees the old one, so text may lie in this string's
    // own buffer. A zero among the units does not stop the copy, but GetLength will count only up
    // to it.
    char16_t* buffer = static_cast<char16_t*>(std::malloc((size_t(count) + 1) * sizeof(char16_t)));
    if (!buffer) std::abort();
    CopyUnits(buffer, text, count);
    buffer[count] = 0;
    Attach(buffer);
}

void CXString::AssignChar(char16_t unit) {
    if (!unit) return Empty();
    Resize(1);
    pszText[0] = unit;
    pszText[1] = 0;
}

void CXString::AssignMultiByte(const char* text, uint32_t codePage) {
    if (!text) return Empty();
    const int32_t bytes = int32_t(std::strlen(text));
    char16_t* buffer = static_cast<char16_t*>(std::malloc((size_t(bytes) + 1) * sizeof(char16_t)));
    if (!buffer) std::abort();
    // The count of -1 makes the terminator part of the conversion, so the last unit written is at
    // written - 1. A failed conversion returns 0 and leaves the empty text.
    const int written = MultiByteToWideChar(codePage, 0, text, -1, buffer, bytes + 1);
    buffer[written > 0 ? written - 1 : 0] = 0;
    Attach(buffer);
}

const char16_t* CXString::AssignBefore(const char16_t* text, char16_t unit) {
    const char16_t* hit = text;
    while (*hit && *hit != unit) ++hit;
    // Splitting "a=b" at '=' stores "a" and returns a pointer to "b". When the unit does not
    // occur, the string is emptied and text comes back unchanged, so a caller can tell that
    // nothing was consumed.
    if (!*hit) {
        Empty();
        return text;
    }
    AssignBinary(text, int32_t(hit - text));
    return hit + 1;
}

const char16_t* CXString::AssignBeforeLast(const char16_t* text, char16_t unit) {
    const char16_t* hit = nullptr;
    for (const char16_t* p = text; *p; ++p)
        if (*p == unit) hit = p;
    // Like AssignBefore but split at the last occurrence: "a.b.c" at '.' stores "a.b" and returns
    // a pointer to "c".
    if (!hit) {
        Empty();
        return text;
    }
    AssignBinary(text, int32_t(hit - text));
    return hit + 1;
}

CXString& CXString::AssignText(const char16_t* text) { return *this = text; }
CXString& CXString::SetText(const char16_t* text) { return *this = text; }

// Takes ownership of block, which must come from malloc or realloc since it is later passed to
// free or realloc. Attaching the current buffer does nothing; freeing it would leave pszText
// dangling.
void CXString::Attach(char16_t* block) {
    if (block == pszText) return;
    std::free(pszText);
    pszText = block;
}

void CXString::Reserve(int32_t count) {
    if (count < 0) return;
    const bool fresh = pszText == nullptr;
    Resize(count);
    // A new block holds no text yet: without a terminator every later
    // length count would read past it.
    if (fresh) pszText[0] = 0;
}

void CXString::SetAt(int32_t index, char16_t unit) {
    if (pszText && index >= 0) pszText[index] = unit;
}

void CXString::Append(const char16_t* text) {
    if (text) AppendN(text, frame::TextLength(text));
}

void CXString::AppendN(const char16_t* text, int32_t count) {
    if (!text || count < 0) return;
    // Stopping at the terminator also drops a final zero within the count.
    count = frame::nTextLengthMax(text, count);
    if (IsEmpty()) return AssignN(text, count);
    const int32_t length = GetLength();
    // Resize may move the buffer and leave text dangling, so a piece of this string is copied out
    // first. The nested call sees a foreign pointer and does not come back here.
    if (text >= pszText && text <= pszText + length) {
        const CXString copy(text, count);
        return AppendN(copy.pszText, count);
    }
    Resize(length + count);
    CopyUnits(pszText + length, text, count);
    pszText[length + count] = 0;
}

void CXString::AppendChar(char16_t unit) {
    if (IsEmpty()) return AssignChar(unit);
    const char16_t text[2] = {unit, 0};
    AppendN(text, 1);
}

void CXString::PrependChar(char16_t unit) {
    if (IsEmpty()) return AssignChar(unit);
    const char16_t text[2] = {unit, 0};
    Prepend(text);
}

void CXString::Prepend(const char16_t* text) {
    if (IsEmpty()) return Assign(text);
    // The copy keeps the new head intact even when text points into this string, which is about to
    // be resized and shifted.
    const CXString head(text);
    const int32_t headLength = head.GetLength();
    const int32_t length = GetLength();
    Resize(length + headLength);
    // The old text moves up before the head is written: putting "ab" before "cd" shifts "cd" and
    // its terminator to index 2, then fills indexes 0 and 1.
    CopyUnits(pszText + headLength, pszText, length + 1);
    CopyUnits(pszText, head.pszText, headLength);
}

void CXString::Delete(int32_t start, int32_t count) {
    const int32_t length = GetLength();
    if (start < 0 || start > length || count <= 0) return;
    if (start + count > length) {
        pszText[start] = 0;
        return;
    }
    // The extra unit carries the terminator along: deleting 2 units at index 1 of "abcdef" moves 6
    // - 1 - 2 + 1 = 4 units, "def" and the zero.
    CopyUnits(pszText + start, pszText + start + count, length - start - count + 1);
}

void CXString::Truncate(int32_t index) {
    if (pszText && index >= 0 && index <= GetLength()) pszText[index] = 0;
}

void CXString::SetLength(int32_t count, char16_t fill) {
    if (count < 0) return;
    const int32_t length = GetLength();
    Resize(count);
    // Runs only when the text grows: "ab" set to length 4 with 'x' becomes "abxx". For a smaller
    // count the loop is skipped and the terminator cuts the text.
    for (int32_t i = length; i < count; ++i) pszText[i] = fill;
    pszText[count] = 0;
}

void CXString::MakeUpper() {
    if (!IsEmpty()) CharUpperBuffW(pszText, DWORD(GetLength()));
}

void CXString::MakeLower() {
    if (!IsEmpty()) CharLowerBuffW(pszText, DWORD(GetLength()));
}

void CXString::TrimTrailingSpaces() { frame::TrimRightChar(pszText, u' '); }
void CXString::Trim() { frame::TrimSpace(pszText); }
void CXString::TrimChar(char16_t unit) { frame::TrimChar(pszText, unit); }

void CXString::RemoveAccents() {
    for (char16_t* p = pszText; p && *p; ++p) frame::bMapChar(frame::kMapAccentFree, p, *p, 1);
}

void CXString::MapInPlace(uint32_t mode) {
    if (IsEmpty()) return;
    frame::nMapText(mode, pszText, GetLength() + 1, pszText, -1, 1);
}

void CXString::Reverse() {
    const int32_t length = GetLength();
    for (int32_t i = 0, j = length - 1; i < j; ++i, --j) {
        const char16_t unit = pszText[i];
        pszText[i] = pszText[j];
        pszText[j] = unit;
    }
}

void CXString::ReplaceAll(const char16_t* before, const char16_t* after) {
    if (IsEmpty() || frame::TextLength(before) == 0 || Find(before) < 0) return;
    // The replacement is built from the old buffer before Attach frees it. The Find test above
    // spares the allocation when there is nothing to replace.
    Attach(frame::pReplaceAllAlloc(pszText, before, after ? after : u""));
}

void CXString::ReplaceAllEx(const char16_t* before, const char16_t* after, int32_t ignoreCase) {
    if (!ignoreCase) return ReplaceAll(before, after);
    const int32_t findLength = frame::TextLength(before);
    if (IsEmpty() || findLength == 0 || FindNoCase(before) < 0) return;
    CXString result;
    int32_t from = 0;
    // The search resumes behind each match in the original text, so inserted text is never matched
    // again: replacing "x" by "xx" in "aXbx" gives "axxbxx".
    for (int32_t at; (at = FindNoCase(before, from)) >= 0; from = at + findLength) {
        result.AppendN(pszText + from, at - from);
        result.Append(after);
    }
    result.Append(pszText + from);
    *this = result;
}

void CXString::ReplaceChar(char16_t before, char16_t after) {
    for (char16_t* p = pszText; p && *p; ++p)
        if (*p == before) *p = after;
}

void CXString::ReplaceRange(int32_t start, int32_t count, const char16_t* text) {
    const int32_t length = GetLength();
    if (length == 0 || start < 0 || start > length) return;
    // A negative or too large count means up to the end. Replacing 2 units at index 1 of "abcdef"
    // by "XYZ" joins "a", "XYZ" and "def".
    if (count < 0 || start + count > length) count = length - start;
    CXString result(pszText, start);
    result.Append(text);
    result.Append(pszText + start + count);
    Attach(result.pszText ? result.pszText : frame::pDupText(u""));
    // The block now belongs to this string; clearing the pointer keeps the destructor of result
    // from freeing it.
    result.pszText = nullptr;
}

void CXString::SpacesToNonBreaking() { ReplaceAll(u" ", u"\u00A0"); }
