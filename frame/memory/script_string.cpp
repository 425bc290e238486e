/*
 * Builds the string operations on the unit-level primitives inherited from ScriptBlock.
 * Zero-terminated arguments are measured by TextLength first, which makes null the same as empty
 * text, and then passed on with their count. Assignment shares the other string's block, so code
 * that writes units directly calls MakePrivate beforehand. Appending also keeps the end marker
 * flag in step with the last unit.
 */
#include "frame/memory/script_string.h"

#include <algorithm>

namespace frame {
namespace {

uint32_t TextLength(const char16_t* text) {
    if (!text) return 0;
    uint32_t n = 0;
    while (text[n]) ++n;
    return n;
}

}  // namespace

CXScriptString::CXScriptString(const char16_t* text) { SetText(text); }

CXScriptString::CXScriptString(const char16_t* text, uint32_t count) { SetChars(text, count); }

const char16_t* CXScriptString::Text() const {
    static const char16_t kEmpty[1] = {0};
    return Data() ? Units() : kEmpty;
}

// Shares the whole value first and then cuts it. A count past the end keeps everything, and a
// count of 0 drops the block just taken.
void CXScriptString::Assign(const CXScriptString& other, uint32_t count) {
    AssignShared(other);
    if (count == 0) {
        Release();
        return;
    }
    Truncate(count);
}

uint32_t CXScriptString::SetChars(const char16_t* text, uint32_t count) { return SetUnits(text, count); }

uint32_t CXScriptString::SetText(const char16_t* text) { return SetUnits(text, TextLength(text)); }

uint32_t CXScriptString::AppendString(const CXScriptString& other) {
    if (other.IsEmpty()) return kScriptOk;
    if (IsEmpty()) {
        AssignShared(other);
        return kScriptOk;
    }
    // The second handle holds on to the source units while appending changes this string's block,
    // as in s.AppendString(s).
    CXScriptString keep(other);  // `other` may be this string
    uint32_t code = AppendUnits(keep.Units(), keep.Length());
    if (code != kScriptOk) return code;
    // The flag speaks of the last unit, which now comes from the appended piece, so that piece
    // alone decides it.
    SetFlagsRaw((Flags() & ~kEndMarkerFlag) | (keep.Flags() & kEndMarkerFlag));
    return kScriptOk;
}

uint32_t CXScriptString::AppendChars(const char16_t* text, uint32_t count) {
    if (IsEmpty()) return SetChars(text, count);
    uint32_t code = AppendUnits(text, count);
    // Appending nothing leaves the last unit as it was, so the flag must stay too.
    if (code != kScriptOk || count == 0) return code;
    SetFlagsRaw(Flags() & ~kEndMarkerFlag);
    return kScriptOk;
}

uint32_t CXScriptString::AppendWithSeparator(const char16_t* separator, const char16_t* piece,
                                             bool noSeparatorWhenEmpty) {
    return AppendSeparated(separator, TextLength(separator), piece, TextLength(piece), noSeparatorWhenEmpty, true);
}

// Answers the resulting length, not a status code, and never lengthens the string.
uint32_t CXScriptString::Truncate(uint32_t n) {
    if (n >= Length()) return Length();
    Cut(n);
    return Length();
}

uint32_t CXScriptString::TrimRight() {
    uint32_t n = Length();
    const char16_t* text = Text();
    while (n && text[n - 1] == u' ') --n;
    return Truncate(n);
}

// Sets the length to exactly n: with n = 5 a text of 2 gets units 2 to 4 filled, while a text of 8
// is cut to 5.
uint32_t CXScriptString::PadRight(uint32_t n, char16_t fill) {
    uint32_t length = Length();
    if (n <= length) {
        Truncate(n);
        return kScriptOk;
    }
    return FillRange(length, n, fill);
}

// Also makes `to` the new end of the string: with length 10, from 2 and to 5, the text is cut to 5
// and units 2 to 4 are filled.
uint32_t CXScriptString::FillRange(uint32_t from, uint32_t to, char16_t fill) {
    uint32_t length = Length();
    // A start beyond the end would leave units in between unset, so such a range is ignored and
    // still answers kScriptOk.
    if (from > length || from > to) return kScriptOk;
    if (to >= kScriptLengthLimit) return kScriptTooLong;
    if (length > to) {
        uint32_t code = Cut(to);
        if (code != kScriptOk) return code;
    }
    // Has to come before the fill, or other holders of a shared block would see their text change.
    uint32_t code = MakePrivate(to);
    if (code != kScriptOk) return code;
    std::fill(Mutable() + from, Mutable() + to, fill);
    SetLengthRaw(to);
    return kScriptOk;
}

uint32_t CXScriptString::Reserve(uint32_t n) {
    // A shared block is made private first: growing it in place would move
    // it under the other holders.
    return EnsureCapacity(n);
}

uint32_t CXScriptString::EnsureCapacity(uint32_t n) {
    if (n >= kScriptLengthLimit) return kScriptTooLong;
    if (!Data()) return n ? AllocateUnits(n) : kScriptOk;
    return MakePrivate(n);
}

void CXScriptString::SetLength(uint32_t n, bool releaseWhenZero) {
    if (n == 0 && releaseWhenZero) {
        Release();
        return;
    }
    SetLengthWithin(n);
}

uint32_t CXScriptString::CopyChars(const char16_t* source, uint32_t count, uint32_t index) {
    return CopyUnits(source, count, index);
}

uint32_t CXScriptString::MidInto(CXScriptString& target, uint32_t start, uint32_t count) const {
    return MidUnits(target, start, count);
}

CXScriptString CXScriptString::Mid(uint32_t start, uint32_t count) const {
    CXScriptString result;
    if (MidInto(result, start, count) != kScriptOk) result.Release();
    return result;
}

int32_t CXScriptString::FindString(const CXScriptString& other, uint32_t from) const {
    return FindUnits(other.Units(), other.Length(), from);
}

int32_t CXScriptString::FindText(const char16_t* text, uint32_t from) const {
    return FindUnits(text, TextLength(text), from);
}

int32_t CXScriptString::ReverseFindString(const CXScriptString& other, uint32_t from) const {
    uint32_t length = Length();
    uint32_t count = other.Length();
    if (count == 0 || count > length) return -1;
    // `from` is the highest start position tried, lowered to the last place where the text fits:
    // length 10 and count 3 start at 7 at most.
    uint32_t start = std::min(from, length - count);
    // A signed 64-bit index can fall to -1 and end the loop; an unsigned one would wrap around.
    for (int64_t i = start; i >= 0; --i) {
        if (CompareUnits(Units() + i, count, other.Units(), count) == 0) return int32_t(i);
    }
    return -1;
}

uint32_t CXScriptString::CountText(const char16_t* text) const {
    uint32_t count = TextLength(text);
    uint32_t found = 0;
    // Each search resumes behind the previous hit, so matches do not overlap: "aa" is counted
    // twice in "aaaa", at 0 and 2.
    for (int32_t at = FindUnits(text, count, 0); at >= 0; at = FindUnits(text, count, uint32_t(at) + count)) ++found;
    return found;
}

int32_t CXScriptString::CompareText(const char16_t* text) const {
    return CompareUnits(Units(), Length(), text, TextLength(text));
}

int32_t CXScriptString::CompareTexts(const char16_t* a, const char16_t* b) {
    return CompareUnits(a, TextLength(a), b, TextLength(b));
}

}  // namespace frame
