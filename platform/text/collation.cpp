#include "platform/text/collation.h"

#include "platform/text/char_case.h"
#include "platform/text/compare_string.h"
#include "platform/text/latin_letters.h"

#include <algorithm>

namespace {

constexpr uint32_t kSymbolBase = 0x010000;
constexpr uint32_t kDigitBase = 0x100000;
constexpr uint32_t kLatinBase = 0x200000;
constexpr uint32_t kOtherLetterBase = 0x300000;
constexpr uint32_t kThornRank = 26;

constexpr uint8_t kUpperCase = 1;
constexpr uint8_t kFullWidth = 2;

constexpr char16_t kMicroSign = 0xB5;
constexpr char16_t kGreekSmallMu = 0x3BC;

bool Between(char16_t unit, char16_t low, char16_t high) { return unit >= low && unit <= high; }

bool IsAsciiLetter(char16_t unit) { return Between(unit | 0x20, u'a', u'z'); }

bool IsUpper(char16_t unit) { return LowerChar16(unit) != unit; }

int SuperscriptDigit(char16_t unit) {
    switch (unit) {
    case 0xB9: return 1;
    case 0xB2: return 2;
    case 0xB3: return 3;
    default: return -1;
    }
}

uint32_t LatinPrimary(char letter) {
    return kLatinBase + uint32_t((letter | 0x20) - 'a');
}

void AddLetter(char16_t unit, uint8_t width, CollationKey& key) {
    uint8_t tertiary = uint8_t((IsUpper(unit) ? kUpperCase : 0) | width);
    if (IsAsciiLetter(unit)) {
        key.elements.push_back({LatinPrimary(char(unit)), 0, tertiary});
        return;
    }
    if (const LatinLetter* letter = FindLatinLetter(unit)) {
        if (!letter->base[0]) {
            key.elements.push_back({kLatinBase + kThornRank, 0, tertiary});
            return;
        }
        for (const char* base = letter->base; *base; ++base)
            key.elements.push_back({LatinPrimary(*base), uint16_t(letter->accent), tertiary});
        return;
    }
    char16_t folded = unit == kMicroSign ? kGreekSmallMu : LowerChar16(unit);
    key.elements.push_back({kOtherLetterBase + folded, 0, tertiary});
}

void AddMark(char16_t mark, CollationKey& key) {
    if (key.elements.empty()) return;
    uint16_t& secondary = key.elements.back().secondary;
    secondary = uint16_t(secondary * 32 + uint16_t(AccentOfMark(mark)));
}

template <class Field>
int CompareLevel(const CollationKey& a, const CollationKey& b, Field field) {
    size_t common = std::min(a.elements.size(), b.elements.size());
    for (size_t i = 0; i < common; ++i) {
        auto x = field(a.elements[i]);
        auto y = field(b.elements[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.elements.size() == b.elements.size()) return 0;
    return a.elements.size() < b.elements.size() ? -1 : 1;
}

}  // namespace

UnitClass ClassOfUnit(char16_t unit) {
    if (unit < 0x80) {
        if (Between(unit, u'0', u'9')) return UnitClass::Digit;
        if (IsAsciiLetter(unit)) return UnitClass::Letter;
        if (unit == u'-' || unit == u'\'') return UnitClass::WordMark;
        if (unit == 0x20 || Between(unit, 0x09, 0x0D) || Between(unit, 0x21, 0x7E))
            return UnitClass::Symbol;
        return UnitClass::Ignorable;
    }
    if (unit < 0xA0 || unit == 0xAD || Between(unit, 0x200B, 0x200F) || unit == 0xFEFF)
        return UnitClass::Ignorable;
    if (SuperscriptDigit(unit) >= 0 || Between(unit, 0xFF10, 0xFF19)) return UnitClass::Digit;
    if (unit == 0xAA || unit == 0xBA || unit == kMicroSign) return UnitClass::Letter;
    if (unit < 0xC0 || unit == 0xD7 || unit == 0xF7) return UnitClass::Symbol;
    if (Between(unit, 0x0300, 0x036F)) return UnitClass::CombiningMark;
    if (unit == 0x2010 || unit == 0x2011) return UnitClass::WordMark;
    if (Between(unit, 0x2000, 0x2BFF) || Between(unit, 0x3000, 0x303F)) return UnitClass::Symbol;
    if (Between(unit, 0xFF01, 0xFF5E)) return ClassOfUnit(char16_t(unit - 0xFEE0));
    return UnitClass::Letter;
}

CollationKey BuildCollationKey(const char16_t* text, size_t length, DWORD flags) {
    CollationKey key;
    key.elements.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        char16_t unit = text[i];
        uint8_t width = 0;
        if (Between(unit, 0xFF01, 0xFF5E)) {
            unit = char16_t(unit - 0xFEE0);
            width = kFullWidth;
        }
        UnitClass cls = ClassOfUnit(unit);
        if (cls == UnitClass::WordMark && (flags & SORT_STRINGSORT)) cls = UnitClass::Symbol;
        switch (cls) {
        case UnitClass::Ignorable: break;
        case UnitClass::CombiningMark: AddMark(unit, key); break;
        case UnitClass::WordMark:
            if (!(flags & NORM_IGNORESYMBOLS)) key.wordMarks.push_back(unit);
            break;
        case UnitClass::Symbol:
            if (!(flags & NORM_IGNORESYMBOLS))
                key.elements.push_back({kSymbolBase + unit, 0, width});
            break;
        case UnitClass::Digit: {
            int superscript = SuperscriptDigit(unit);
            uint32_t value = superscript >= 0 ? uint32_t(superscript) : uint32_t(unit - u'0');
            uint16_t accent = superscript >= 0 ? uint16_t(Accent::Other) : 0;
            key.elements.push_back({kDigitBase + value, accent, width});
            break;
        }
        case UnitClass::Letter: AddLetter(unit, width, key); break;
        }
    }
    return key;
}

int CompareCollationKeys(const CollationKey& a, const CollationKey& b, DWORD flags) {
    if (int order = CompareLevel(a, b, [](const CollationElement& e) { return e.primary; }))
        return order;
    if (!(flags & NORM_IGNORENONSPACE)) {
        if (int order = CompareLevel(a, b, [](const CollationElement& e) { return e.secondary; }))
            return order;
    }
    uint8_t tertiaryMask = uint8_t(((flags & NORM_IGNORECASE) ? 0 : kUpperCase) |
                                   ((flags & NORM_IGNOREWIDTH) ? 0 : kFullWidth));
    if (int order = CompareLevel(
            a, b, [tertiaryMask](const CollationElement& e) { return e.tertiary & tertiaryMask; }))
        return order;
    int marks = a.wordMarks.compare(b.wordMarks);
    return marks < 0 ? -1 : marks > 0 ? 1 : 0;
}
