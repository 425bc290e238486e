/*
 * Searches count the length first and compare unit by unit, while extraction returns new strings
 * and leaves the source alone. MatchesAt serves both Find and the field functions; FieldStart
 * finds where a field begins, FindField adds its end, and GetField and SetField read or replace
 * that range. Fields are divided by one whole separator string and may be empty, whereas tokens
 * are divided by runs of characters from a set and are not. The comparisons without regard to case
 * go through the locale comparison, except FindNoCase, which upper-cases single units.
 */
#include <cstring>

#include "frame/text/locale_compare.h"
#include "frame/text/text_copy.h"
#include "frame/text/xstring.h"
#include "platform/text/char_case.h"
#include "platform/text/compare_string.h"

namespace {

bool InSet(const char16_t* set, char16_t unit) {
    for (const char16_t* p = set; p && *p; ++p)
        if (*p == unit) return true;
    return false;
}

// A terminator in text differs from the pattern unit at that place, so the loop stops there and
// does not read past the end. A pattern length of 0 matches anywhere, so callers have to rule it
// out where that matters.
bool MatchesAt(const char16_t* text, const char16_t* pattern, int32_t patternLength) {
    int32_t k = 0;
    while (k < patternLength && text[k] == pattern[k]) ++k;
    return k == patternLength;
}

// Index of the n-th separator's end (the start of field n), or -1.
int32_t FieldStart(const char16_t* text, int32_t n, const char16_t* separator) {
    const int32_t separatorLength = frame::TextLength(separator);
    int32_t start = 0;
    for (int32_t field = 0; field < n; ++field) {
        // Without a separator there is only field 0, the whole text.
        if (separatorLength == 0) return -1;
        const char16_t* p = text + start;
        while (*p && !MatchesAt(p, separator, separatorLength)) ++p;
        if (!*p) return -1;
        // For field 2 of "a;b;c", start goes from 0 to 2 to 4. A text that ends in a separator has
        // a last, empty field starting at its terminator.
        start = int32_t(p - text) + separatorLength;
    }
    return start;
}

}  // namespace

CXString CXString::Mid(int32_t start, int32_t count) const {
    const int32_t length = GetLength();
    if (length == 0 || start < 0 || start > length) return CXString();
    if (count < 0) count = 0;
    // Comparing with length - start instead of adding start and count keeps a huge count from
    // overflowing.
    if (count > length - start) count = length - start;
    return CXString(pszText + start, count);
}

CXString CXString::MidFrom(int32_t start) const {
    const int32_t length = GetLength();
    if (start > length) return CXString();
    return Mid(start, length - start);
}

CXString CXString::Left(int32_t count) const { return Mid(0, count); }

CXString CXString::Right(int32_t count) const {
    const int32_t length = GetLength();
    if (count < 0) count = 0;
    if (count > length) count = length;
    CXString result;
    // GetText stands in for a null buffer, where both length and count are 0. For "abcdef" and a
    // count of 2 the copy starts at index 4 and gives "ef".
    result.AssignBinary(GetText() + length - count, count);
    return result;
}

CXString CXString::SpanIncluding(const char16_t* set) const {
    // Counts the leading units found in set. With a null set nothing matches, so the result is
    // empty here and the whole text in SpanExcluding.
    int32_t run = 0;
    while (GetText()[run] && InSet(set, GetText()[run])) ++run;
    return Left(run);
}

CXString CXString::SpanExcluding(const char16_t* set) const {
    int32_t run = 0;
    while (GetText()[run] && !InSet(set, GetText()[run])) ++run;
    return Left(run);
}

CXString CXString::Concat(const char16_t* text) const {
    CXString result(*this);
    result.Append(text);
    return result;
}

int32_t CXString::FindChar(char16_t unit, int32_t start) const {
    const int32_t length = GetLength();
    for (int32_t i = start < 0 ? 0 : start; i < length; ++i)
        if (pszText[i] == unit) return i;
    return -1;
}

int32_t CXString::ReverseFindChar(char16_t unit) const {
    for (int32_t i = GetLength() - 1; i >= 0; --i)
        if (pszText[i] == unit) return i;
    return -1;
}

int32_t CXString::Find(const char16_t* text, int32_t start) const {
    const int32_t length = GetLength();
    const int32_t patternLength = frame::TextLength(text);
    // An empty pattern is found at the start position as long as that is within the text;
    // ReverseFind, Count and ReplaceAll therefore turn it away beforehand.
    for (int32_t i = start < 0 ? 0 : start; i + patternLength <= length; ++i)
        if (MatchesAt(pszText + i, text, patternLength)) return i;
    return -1;
}

int32_t CXString::ReverseFind(const char16_t* text) const {
    int32_t last = -1;
    if (frame::TextLength(text) == 0) return -1;
    // Steps one unit past each hit so that overlapping matches count: "aa" in "aaa" is found at 0
    // and 1, and 1 is returned.
    for (int32_t hit = Find(text, 0); hit >= 0; hit = Find(text, hit + 1)) last = hit;
    return last;
}

int32_t CXString::FindNoCase(const char16_t* text, int32_t start) const {
    const int32_t length = GetLength();
    const int32_t patternLength = frame::TextLength(text);
    for (int32_t i = start < 0 ? 0 : start; i + patternLength <= length; ++i) {
        int32_t k = 0;
        while (k < patternLength && UpperChar16(pszText[i + k]) == UpperChar16(text[k])) ++k;
        if (k == patternLength) return i;
    }
    return -1;
}

int32_t CXString::FindOneOf(const char16_t* set) const {
    const int32_t length = GetLength();
    for (int32_t i = 0; i < length; ++i)
        if (InSet(set, pszText[i])) return i;
    return -1;
}

int32_t CXString::Count(const char16_t* text) const {
    const int32_t patternLength = frame::TextLength(text);
    if (IsEmpty() || patternLength == 0) return 0;
    int32_t count = 0;
    // Continues behind the whole match, so "aa" occurs twice in "aaaa". An empty pattern would
    // find the same place forever, hence the test above.
    for (int32_t hit = Find(text, 0); hit >= 0; hit = Find(text, hit + patternLength)) ++count;
    return count;
}

int32_t CXString::Equals(const CXString& other) const {
    const char16_t* a = GetText();
    const char16_t* b = other.GetText();
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

int32_t CXString::EqualsNoCase(const CXString& other) const {
    return frame::nCompareText(GetText(), other.GetText(), NORM_IGNORECASE | NORM_IGNORENONSPACE) ==
           0;
}

int32_t CXString::EqualsNoCaseText(const char16_t* text) const {
    if (IsEmpty()) return frame::TextLength(text) == 0;
    return frame::nCompareText(GetText(), text ? text : u"",
                               NORM_IGNORECASE | NORM_IGNORENONSPACE) == 0;
}

int32_t CXString::StartsWith(const char16_t* text) const {
    // A string shorter than text gives a shorter piece that cannot be equal. An empty text is a
    // prefix of any string.
    return Left(frame::TextLength(text)).Equals(CXString(text));
}

int32_t CXString::StartsWithNoCase(const char16_t* text) const {
    return Left(frame::TextLength(text)).EqualsNoCaseText(text);
}

int32_t CXString::FindField(int32_t n, const char16_t* separator, int32_t* index,
                            int32_t* length) const {
    const char16_t* text = GetText();
    const int32_t start = FieldStart(text, n < 0 ? 0 : n, separator);
    if (start < 0) return 0;
    const int32_t separatorLength = frame::TextLength(separator);
    int32_t end = start;
    // The last field runs to the end of the text. In "a;bc;d" field 1 starts at 2 and ends at 4,
    // giving index 2 and length 2.
    while (text[end] && !(separatorLength && MatchesAt(text + end, separator, separatorLength)))
        ++end;
    if (index) *index = start;
    if (length) *length = end - start;
    return 1;
}

int32_t CXString::GetField(int32_t n, const char16_t* separator, CXString& out) const {
    int32_t index = 0;
    int32_t length = 0;
    if (!pszText || !FindField(n, separator, &index, &length)) return 0;
    // AssignBinary copies before it frees, so out may be this string itself.
    out.AssignBinary(pszText + index, length);
    return 1;
}

int32_t CXString::SetField(int32_t n, const char16_t* separator, const char16_t* text) {
    int32_t index = 0;
    int32_t length = 0;
    if (!FindField(n, separator, &index, &length)) return 0;
    // ReplaceRange leaves an empty string unchanged, so a field that starts at the end of the text
    // is filled by appending.
    if (index >= GetLength()) {
        Append(text);
        return 1;
    }
    ReplaceRange(index, length, text ? text : u"");
    return 1;
}

int32_t CXString::GetToken(int32_t n, const char16_t* delimiters, CXString& out) const {
    const char16_t* p = GetText();
    // Delimiter runs are skipped before a token is taken, so with " ," as the set, token 1 of "a,
    // b" is "b". A negative n matches no token and ends in 0.
    for (int32_t token = 0;; ++token) {
        while (*p && InSet(delimiters, *p)) ++p;
        if (!*p) return 0;
        const char16_t* start = p;
        while (*p && !InSet(delimiters, *p)) ++p;
        if (token == n) {
            out.AssignBinary(start, int32_t(p - start));
            return 1;
        }
    }
}

uint64_t CXString::ParseInteger(uint32_t radix, int32_t start, int32_t count) const {
    const CXString digits = count < 0 ? MidFrom(start) : Mid(start, count);
    uint64_t value = 0;
    for (const char16_t* p = digits.GetText(); *p; ++p) {
        // A character that is no digit keeps the worth 36 and ends the number for any radix up to
        // 36.
        uint32_t worth = 36;
        if (*p >= u'0' && *p <= u'9') worth = *p - u'0';
        else if (*p >= u'a' && *p <= u'z') worth = *p - u'a' + 10;
        else if (*p >= u'A' && *p <= u'Z') worth = *p - u'A' + 10;
        if (worth >= radix) break;
        // In radix 16 "1Fg" gives 1, then 1 * 16 + 15 = 31, and 'g' with worth 16 stops it. Signs
        // and prefixes are not recognised, and a value beyond 64 bits wraps around.
        value = value * radix + worth;
    }
    return value;
}
