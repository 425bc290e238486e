/*
 * Maps case and accents and drops units by looking each code up in a collation set. The text forms
 * check their arguments, choose a set and a class to drop, and run MapUnits, which calls MapCode
 * for each unit it keeps; the single-character forms call MapCode directly. The allocating forms
 * measure with nMappedLength first, so that the block fits the mapped text and its terminator.
 */
#include "frame/text/text_mapping.h"

#include <cstdlib>
#include <type_traits>

#include "frame/text/character_tables.h"
#include "frame/text/collation_settings.h"

namespace frame {
namespace {

constexpr uint32_t kModeMask = ~kUseCurrentSet;

// Maps one code by the case and accent bits (accent-free first, then case).
uint16_t MapCode(const cabi::CollationSet& set, uint32_t mode, uint32_t code, bool upper) {
    uint32_t mapped = code;
    if (mode & kMapAccentFree) mapped = AccentFreeOf(set, mapped);
    if (mode & kMapCase) mapped = upper ? UpperOf(set, mapped) : LowerOf(set, mapped);
    return uint16_t(mapped);
}

bool Ended(int32_t index, int32_t length, uint32_t code) {
    // A zero code ends the text even before an explicit length is reached; a negative length
    // leaves the terminator as the only end.
    return code == 0 || (length >= 0 && index >= length);
}

// The mapping loop shared by the UTF-16 and 8-bit forms. Units whose class in
// `classSet` has `drop` are dropped; without dropping, at most size - 1 units
// are read, with dropping writing stops when the count reaches the size.
template <typename Unit>
int32_t MapUnits(const cabi::CollationSet& set, uint32_t mode, Unit* out, int32_t size,
                 const Unit* text, int32_t length, bool upper,
                 const cabi::CollationSet& classSet, uint8_t drop) {
    // With size 4 and "abcdef", no dropping stops at 3 and answers 3. With dropping, if no unit is
    // dropped, the count reaches 4, the terminator replaces the fourth unit and the answer is 4.
    const int32_t limit = drop ? size : size - 1;
    int32_t count = 0;
    for (int32_t i = 0; count < limit; ++i) {
        // Going through the unsigned type keeps an 8-bit code in 0 to 255; a signed char of -23
        // becomes 233 instead of a huge table index.
        const uint32_t code = uint32_t(std::make_unsigned_t<Unit>(text[i]));
        if (Ended(i, length, code)) break;
        if (ClassOf(classSet, code) & drop) continue;
        out[count++] = Unit(MapCode(set, mode, code, upper));
    }
    out[count < size - 1 ? count : size - 1] = 0;
    return count;
}

template <typename Unit>
int32_t MapText(uint32_t mode, Unit* out, int32_t size, const Unit* text, int32_t length,
                int32_t upper) {
    if (size <= 0 || !out) return 0;
    // The set is chosen while mode still holds kUseCurrentSet; the mask then removes it so that
    // the range test sees only the three mapping bits.
    const cabi::CollationSet& set = CollationSetFor(mode);
    mode &= kModeMask;
    if (mode > 7 || !text) {
        out[0] = 0;
        return 0;
    }
    // With drop 0 the class test in MapUnits is never true, so all units are kept.
    const uint8_t drop = (mode & kMapDropIgnorable) ? kClassIgnorable : 0;
    return MapUnits(set, mode, out, size, text, length, upper != 0, set, drop);
}

}  // namespace

int32_t nMapText(uint32_t mode, char16_t* out, int32_t size, const char16_t* text,
                 int32_t length, int32_t upper) {
    return MapText(mode, out, size, text, length, upper);
}

int32_t nMapText8(uint32_t mode, char* out, int32_t size, const char* text, int32_t length,
                  int32_t upper) {
    return MapText(mode, out, size, text, length, upper);
}

int32_t nMapTextEx(uint32_t mode, char16_t* out, int32_t size, const char16_t* text,
                   int32_t length) {
    // Only 2048 to 2051 drop white space here; the low two bits carry case and accent, so 2049
    // upper-cases and drops spaces.
    if (mode < kMapDropSpaces || mode > kMapDropSpaces + 3)
        return nMapText(mode, out, size, text, length, 1);
    if (size <= 0 || !out) return 0;
    if (!text) {
        out[0] = 0;
        return 0;
    }
    const cabi::CollationSet& set = BuiltInCollationSet();
    return MapUnits(set, mode & 3, out, size, text, length, true, set, kClassSpace);
}

int32_t bMapChar(uint32_t mode, char16_t* out, char16_t unit, int32_t upper) {
    const cabi::CollationSet& set = CollationSetFor(mode);
    mode &= kModeMask;
    if (mode > 7) return 1;
    // A dropped unit answers 0 and leaves *out untouched, so callers must check the answer before
    // using it.
    if ((mode & kMapDropIgnorable) && (ClassOf(set, unit) & kClassIgnorable)) return 0;
    *out = MapCode(set, mode, unit, upper != 0);
    return 1;
}

int32_t bMapChar8(uint32_t mode, char* out, char byte, int32_t upper) {
    // The 8-bit form stays with the built-in set even when kUseCurrentSet is given.
    const cabi::CollationSet& set = BuiltInCollationSet();
    mode &= kModeMask;
    if (mode > 7) return 1;
    const uint32_t code = uint8_t(byte);
    if ((mode & kMapDropIgnorable) && (ClassOf(set, code) & kClassIgnorable)) return 0;
    *out = char(MapCode(set, mode, code, upper != 0));
    return 1;
}

char16_t nSortFormChar(char16_t* out, char16_t unit) {
    const char16_t form = MapCode(BuiltInCollationSet(), kMapCase | kMapAccentFree, unit, true);
    if (out) *out = form;
    return form;
}

int32_t nMappedLength(uint32_t mode, const char16_t* text, int32_t length) {
    // The answer includes the terminator, so null needs 1 unit, enough for an empty text.
    if (!text) return 1;
    const bool drop = (mode & kModeMask & kMapDropIgnorable) != 0;
    int32_t count = 0;
    for (int32_t i = 0; !Ended(i, length, text[i]); ++i)
        if (!drop || !(ClassOf(BuiltInCollationSet(), text[i]) & kClassIgnorable)) ++count;
    return count + 1;
}

int32_t nMapTextAlloc(uint32_t mode, char16_t** out, const char16_t* text) {
    const int32_t size = nMappedLength(mode, text, -1);
    *out = static_cast<char16_t*>(std::malloc(size_t(size) * sizeof(char16_t)));
    // An empty result answers 0 as well, so a failed allocation shows only in *out being null.
    if (!*out) return 0;
    return nMapText(mode, *out, size, text, -1, 1);
}

char16_t* pDupTextSortForm(const char16_t* text) {
    // A null text gives an empty block rather than null, unlike pDupText; null here means that the
    // allocation failed.
    char16_t* copy = nullptr;
    nMapTextAlloc(kMapCase | kMapAccentFree, &copy, text);
    return copy;
}

// The mask keeps the index within 0 to 255 whatever the caller passes.
uint32_t nUpperCase8(uint32_t character) { return BuiltInCollationSet().upper[character & 0xFF]; }

uint32_t nLowerCase8(uint32_t character) { return BuiltInCollationSet().lower[character & 0xFF]; }

char* nUpperCase8(char* text) {
    // The uint8_t argument selects the single-character overload, not this one. A null text skips
    // the loop and is returned as null.
    for (char* p = text; p && *p; ++p) *p = char(nUpperCase8(uint8_t(*p)));
    return text;
}

char* nLowerCase8(char* text) {
    for (char* p = text; p && *p; ++p) *p = char(nLowerCase8(uint8_t(*p)));
    return text;
}

}  // namespace frame
