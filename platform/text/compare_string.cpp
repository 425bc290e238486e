#include "platform/text/compare_string.h"

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/text/char_case.h"
#include "platform/text/collation.h"
#include "platform/text/device_locale.h"
#include "platform/text/latin_letters.h"

#include <algorithm>
#include <string>

namespace {

constexpr DWORD kCompareFlags = NORM_IGNORECASE | NORM_IGNORENONSPACE | NORM_IGNORESYMBOLS |
                                SORT_STRINGSORT | NORM_IGNOREKANATYPE | NORM_IGNOREWIDTH;
constexpr DWORD kMapFlags = LCMAP_LOWERCASE | LCMAP_UPPERCASE | NORM_IGNORENONSPACE |
                            NORM_IGNORESYMBOLS | LCMAP_LINGUISTIC_CASING;

int Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

size_t TextLength(LPCWSTR text, int length) {
    if (length >= 0) return size_t(length);
    size_t count = 0;
    while (text[count]) ++count;
    return count;
}

bool AcceptLocale(LCID locale) {
    LCID resolved = 0;
    return device_locale::ResolveLocale(locale, resolved);
}

// The unit without its accent, when the accent is a combining mark.
char16_t WithoutAccent(char16_t unit) {
    const LatinLetter* letter = FindLatinLetter(unit);
    if (!letter || !IsCombiningAccent(letter->accent) || letter->base[1]) return unit;
    return char16_t(letter->base[0]);
}

bool IsSymbolUnit(char16_t unit) {
    UnitClass cls = ClassOfUnit(unit);
    return cls == UnitClass::Symbol || cls == UnitClass::WordMark;
}

std::u16string MapText(LPCWSTR source, size_t length, DWORD flags) {
    std::u16string mapped;
    mapped.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        char16_t unit = source[i];
        // The terminator of a -1 length is kept.
        bool terminator = unit == 0 && i + 1 == length;
        if (!terminator && (flags & NORM_IGNORESYMBOLS) && IsSymbolUnit(unit)) continue;
        if (flags & NORM_IGNORENONSPACE) {
            if (ClassOfUnit(unit) == UnitClass::CombiningMark) continue;
            unit = WithoutAccent(unit);
        }
        if (flags & LCMAP_UPPERCASE) unit = UpperChar16(unit);
        if (flags & LCMAP_LOWERCASE) unit = LowerChar16(unit);
        mapped.push_back(unit);
    }
    return mapped;
}

}  // namespace

int CompareStringW(LCID locale, DWORD flags, LPCWSTR a, int lengthA, LPCWSTR b, int lengthB) {
    if (!a || !b || lengthA < -1 || lengthB < -1) return Fail(ERROR_INVALID_PARAMETER);
    if (flags & ~kCompareFlags) return Fail(ERROR_INVALID_FLAGS);
    if (!AcceptLocale(locale)) return 0;
    CollationKey keyA = BuildCollationKey(a, TextLength(a, lengthA), flags);
    CollationKey keyB = BuildCollationKey(b, TextLength(b, lengthB), flags);
    return CompareCollationKeys(keyA, keyB, flags) + CSTR_EQUAL;
}

int LCMapStringW(LCID locale, DWORD flags, LPCWSTR source, int sourceLength, LPWSTR output,
                 int outputSize) {
    if (!source || sourceLength == 0 || sourceLength < -1 || outputSize < 0 ||
        (outputSize > 0 && !output))
        return Fail(ERROR_INVALID_PARAMETER);
    if (!flags || (flags & ~kMapFlags) ||
        ((flags & LCMAP_LOWERCASE) && (flags & LCMAP_UPPERCASE)))
        return Fail(ERROR_INVALID_FLAGS);
    if (!AcceptLocale(locale)) return 0;
    size_t length = sourceLength == -1 ? TextLength(source, -1) + 1 : size_t(sourceLength);
    std::u16string mapped = MapText(source, length, flags);
    if (outputSize == 0) return int(mapped.size());
    if (mapped.size() > size_t(outputSize)) return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::copy(mapped.begin(), mapped.end(), output);
    return int(mapped.size());
}
