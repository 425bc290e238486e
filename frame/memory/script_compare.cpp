// The collation-based comparisons of VM strings and byte buffers.
#include <cstring>
#include <string>
#include <type_traits>

#include "frame/memory/script_block.h"
#include "frame/text/collation.h"
#include "frame/text/text_mapping.h"
#include "platform/text/code_pages.h"

namespace frame {
namespace {

// Folded sizes and maps with this same set of flags. If the two calls differed, the measured size
// would no longer match what gets written.
constexpr uint32_t kFoldMode = kMapCase | kMapAccentFree | kMapDropIgnorable;

// The content up to its first zero unit, never past its length.
template <typename Unit>
std::u16string WideContent(const ScriptBlock<Unit>& block) {
    if constexpr (std::is_same_v<Unit, char16_t>) {
        // A null block is read as u"" so that the constructor never gets a null pointer.
        std::u16string text(block.Units() ? block.Units() : u"", block.Length());
        return text.substr(0, text.find(u'\0'));
    } else {
        // Here the bytes are raw UTF-16 units, and an odd last byte is dropped: a length of 7
        // gives 3 units.
        std::u16string text(block.Length() / 2, u'\0');
        if (!text.empty()) std::memcpy(text.data(), block.Units(), text.size() * 2);
        return text.substr(0, text.find(u'\0'));
    }
}

std::u16string Folded(const std::u16string& text) {
    int32_t size = nMappedLength(kFoldMode, text.c_str(), -1) + 1;
    std::u16string out(size_t(size), u'\0');
    int32_t written = nMapText(kFoldMode, out.data(), size, text.c_str(), -1, 1);
    // A failed mapping leaves an empty text, which then compares like empty content.
    out.resize(size_t(written > 0 ? written : 0));
    return out.substr(0, out.find(u'\0'));
}

char16_t Widen(char16_t unit) { return unit; }
char16_t Widen(uint8_t byte) {
    char in = char(byte);
    // Preset so that a failed conversion falls back to the byte's own value.
    char16_t out = byte;
    MultiByteToWideChar(1252, 0, &in, 1, &out, 1);
    return out;
}

template <typename Unit>
void TrimBlanks(const Unit*& begin, const Unit*& end) {
    while (begin < end && begin[0] == Unit(' ')) ++begin;
    while (end > begin && end[-1] == Unit(' ')) --end;
}

}  // namespace

template <typename Unit>
int32_t ScriptBlock<Unit>::CompareFolded(const ScriptBlock& other) const {
    if constexpr (std::is_same_v<Unit, uint8_t>) {
        // Byte buffers are ranked by emptiness first, so a buffer that merely starts with a zero
        // unit still sorts after an empty one. Strings skip this step and count as equal there.
        if (IsEmpty() || other.IsEmpty()) return IsEmpty() == other.IsEmpty() ? 0 : (IsEmpty() ? -1 : 1);
    }
    int order = Folded(WideContent(*this)).compare(Folded(WideContent(other)));
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// Unlike CompareFolded, this runs to the full length, zero units included, and takes a byte buffer
// as single 1252 characters, not as UTF-16. Only plain spaces are trimmed, by moving pointers.
template <typename Unit>
int32_t ScriptBlock<Unit>::CompareTrimmed(const ScriptBlock& other) const {
    const Unit* a = Units();
    const Unit* aEnd = a + Length();
    const Unit* b = other.Units();
    const Unit* bEnd = b + other.Length();
    TrimBlanks(a, aEnd);
    TrimBlanks(b, bEnd);
    for (; a < aEnd && b < bEnd; ++a, ++b) {
        int32_t order = nCompareCharWeight(Widen(*a), Widen(*b), 0);
        if (order) return order < 0 ? -1 : 1;
    }
    if (a == aEnd && b == bEnd) return 0;
    // With no difference found, the shorter text sorts first: "ab" against "abc" gives -1.
    return a == aEnd ? -1 : 1;
}

template int32_t ScriptBlock<char16_t>::CompareFolded(const ScriptBlock&) const;
template int32_t ScriptBlock<uint8_t>::CompareFolded(const ScriptBlock&) const;
template int32_t ScriptBlock<char16_t>::CompareTrimmed(const ScriptBlock&) const;
template int32_t ScriptBlock<uint8_t>::CompareTrimmed(const ScriptBlock&) const;

}  // namespace frame
