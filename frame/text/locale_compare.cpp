/*
 * Compares and maps UTF-16 texts through the system's locale functions. The comparison variants
 * settle null or empty arguments or add an ignore flag, then end in nCompareText or nCompareTextN,
 * which shift the system's 1, 2, 3 to -1, 0, 1. nMapTextLocale stands apart: it drops marks or
 * symbols first and upper-cases second, both in the caller's buffer.
 */
#include "frame/text/locale_compare.h"

#include <cstdlib>
#include <cstring>

#include "frame/text/character_tables.h"
#include "frame/text/collation_settings.h"
#include "frame/text/text_copy.h"
#include "platform/text/compare_string.h"

namespace frame {
namespace {

// The locale a comparison uses and the flags it hands to the system.
uint32_t LocaleFor(uint32_t flags, uint32_t fallback) {
    return (flags & kUseCurrentSet) ? pGetCollationSet().locale : fallback;
}

}  // namespace

int32_t nCompareText(const char16_t* a, const char16_t* b, uint32_t flags) {
    // kUseCurrentSet only picks the locale in LocaleFor, so it is removed before the flags reach
    // the system.
    const DWORD systemFlags = flags & ~kUseCurrentSet;
    int answer = CompareStringW(LocaleFor(flags, kFrenchLocale), systemFlags, a, -1, b, -1);
    if (answer == 0) answer = CompareStringW(kUserDefaultLocale, systemFlags, a, -1, b, -1);
    // The system reports failure as 0, which becomes -2; callers must tell it from -1, the answer
    // for less.
    return answer == 0 ? -2 : answer - 2;
}

int32_t nCompareTextN(const char16_t* a, const char16_t* b, int32_t n, uint32_t flags) {
    const DWORD systemFlags = flags & ~kUseCurrentSet;
    const int32_t lengthA = nTextLengthMax(a, n);
    const int32_t lengthB = nTextLengthMax(b, n);
    return CompareStringW(LocaleFor(flags, kUserDefaultLocale), systemFlags, a, lengthA, b,
                          lengthB) - 2;
}

int32_t nCompareTextSafe(const char16_t* a, const char16_t* b, uint32_t flags) {
    // Null sorts before any text, even an empty one; two nulls are equal.
    if (!a) return b ? -1 : 0;
    if (!b) return 1;
    return nCompareText(a, b, flags);
}

int32_t nCompareTextOrEmpty(const char16_t* a, const char16_t* b, uint32_t flags) {
    const bool emptyA = !a || !*a;
    const bool emptyB = !b || !*b;
    // With only a empty this is 0 - 1 = -1; two empty texts give 0, whether null or zero-length.
    if (emptyA || emptyB) return emptyB - emptyA;
    return nCompareText(a, b, flags);
}

int32_t nCompareTextSafeN(const char16_t* a, const char16_t* b, int32_t n, uint32_t flags) {
    if (!a) return b ? -1 : 0;
    if (!b) return 1;
    return nCompareTextN(a, b, n, flags);
}

int32_t nCompareTextNoAccent(const char16_t* a, const char16_t* b, uint32_t flags) {
    return nCompareText(a, b, flags | NORM_IGNORENONSPACE);
}

int32_t nCompareTextNoCase(const char16_t* a, const char16_t* b, uint32_t flags) {
    return nCompareText(a, b, flags | NORM_IGNORECASE);
}

int32_t nMapTextLocale(uint32_t flags, char16_t* out, int32_t size, const char16_t* text,
                       int32_t n) {
    if (size <= 0 || !out) return 0;
    if (!text || !*text || n == 0) {
        out[0] = 0;
        return 0;
    }
    // The terminator is counted in and mapped along with the text: "abc" gives n = 4.
    if (n < 0) n = TextLength(text) + 1;
    const DWORD dropFlags = ((flags & 2) ? NORM_IGNORENONSPACE : 0) |
                            ((flags & 4) ? NORM_IGNORESYMBOLS : 0);
    if (n > size) {
        const int32_t needed =
            (flags & 4) ? LCMapStringW(kUserDefaultLocale, dropFlags, text, n, nullptr, 0) : 0;
        n = (needed > 0 && needed <= size) ? needed : size - 1;
    }
    int32_t count = n;
    const char16_t* source = text;
    if (dropFlags) {
        count = LCMapStringW(kUserDefaultLocale, dropFlags, text, n, out, size);
        if (count == 0) {
            out[0] = 0;
            return 1;
        }
        // Upper-casing needs its own pass because the system refuses to combine it with these
        // ignore flags; it does allow source and target to be the same buffer.
        source = out;
    }
    if (flags & 1) {
        count = LCMapStringW(kUserDefaultLocale, LCMAP_UPPERCASE, source, count, out, size);
    } else if (!dropFlags) {
        std::memmove(out, text, size_t(count) * sizeof(char16_t));
    }
    // A mapped terminator is left out of the answer: a count of 4 for "abc" returns 3.
    if (count > 0 && out[count - 1] == 0) return count - 1;
    if (count < size) out[count] = 0;
    return count;
}

}  // namespace frame
