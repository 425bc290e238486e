/*
 * A text goes through the steps in a fixed order: trimming only narrows a span over the input,
 * symbol and accent removal runs through the system's string mapping, and the case step writes
 * last. nCompareTextFlags sends both sides through this into buffers of its own, then passes them
 * to the natural comparison or walks them unit by unit, a text that is a prefix of the other
 * coming first. No terminator is added, so the returned counts alone carry the lengths.
 */
#include "frame/text/text_normalise.h"

#include <cstring>
#include <vector>

#include "frame/text/character_tables.h"
#include "frame/text/collation.h"
#include "frame/text/collation_settings.h"
#include "platform/text/compare_string.h"

namespace frame {
namespace {

bool IsTrimmed(char16_t unit) { return (unit >= 9 && unit <= 13) || unit == 32; }

int32_t Sign(int32_t value) { return (value > 0) - (value < 0); }

}  // namespace

int32_t nNormaliseText(char16_t* out, const char16_t* text, int32_t count, uint32_t flags) {
    if (!text || count <= 0) return 0;
    const char16_t* span = text;
    if (flags & kNormTrim) {
        while (count > 0 && IsTrimmed(*span)) ++span, --count;
        while (count > 0 && IsTrimmed(span[count - 1])) --count;
    }
    const bool caseStep = (flags & (kNormUpper | kNormLower)) != 0;
    const DWORD dropFlags = ((flags & kNormDropSymbols) ? NORM_IGNORESYMBOLS : 0) |
                            ((flags & kNormDropAccents) ? NORM_IGNORENONSPACE : 0);
    std::vector<char16_t> temporary;
    if (dropFlags && count > 0) {
        // When another step follows, the reduced text goes to a temporary, so the case mapping
        // reads one buffer and writes another.
        const bool toTemporary = (flags & (kNormIntermediate | kNormUpper | kNormLower)) != 0;
        char16_t* target = out;
        if (toTemporary) {
            temporary.resize(size_t(count));
            target = temporary.data();
        }
        count = LCMapStringW(kSystemDefaultLocale, dropFlags, span, count, target, count);
        span = target;
        if (!toTemporary) return count;
    }
    if (caseStep && count > 0) {
        // Lower case wins when both case flags are set.
        const DWORD caseFlag = (flags & kNormLower) ? LCMAP_LOWERCASE : LCMAP_UPPERCASE;
        return LCMapStringW(kSystemDefaultLocale, caseFlag, span, count, out, count);
    }
    // The ranges may overlap: trimming "  ab" in place moves two units from index 2 to 0, hence
    // memmove.
    if (count > 0 && span != out) std::memmove(out, span, size_t(count) * sizeof(char16_t));
    return count;
}

int32_t nCompareTextFlags(const char16_t* a, int32_t countA, const char16_t* b, int32_t countB,
                          uint32_t flags) {
    // At least one unit is allocated, so data() points to real storage for an empty text too.
    std::vector<char16_t> normalA(size_t(countA > 0 ? countA : 1));
    std::vector<char16_t> normalB(size_t(countB > 0 ? countB : 1));
    countA = nNormaliseText(normalA.data(), a, countA, flags);
    countB = nNormaliseText(normalB.data(), b, countB, flags);
    if (flags & kNormNatural) {
        const uint32_t naturalFlags = (flags & kNormByWeight) ? kUseCurrentSet | kNaturalByWeight : 0;
        return nCompareNatural(normalA.data(), countA, normalB.data(), countB, naturalFlags);
    }
    const int32_t common = countA < countB ? countA : countB;
    for (int32_t i = 0; i < common; ++i) {
        const int32_t d = (flags & kNormByWeight)
                              ? nCompareCharWeight(normalA[i], normalB[i], kUseCurrentSet)
                              : CompareUnitBytes(normalA[i], normalB[i]);
        if (d) return Sign(d);
    }
    if (countA == countB) return 0;
    return countA < countB ? -1 : 1;
}

}  // namespace frame
