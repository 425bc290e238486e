/*
 * Builds sort keys and compares texts through the weight tables of the built-in or the current
 * collation set. Weights are stored and compared low byte first, so SortKeyText keys compared as
 * bytes follow the order of CompareUnitBytes. nCompareTextMode works differently: it maps units
 * and compares them by value. nCompareNatural walks both texts together, handing digit runs to
 * nCompareDigitRuns and comparing other units one by one.
 */
#include "frame/text/collation.h"

#include "frame/text/character_tables.h"
#include "frame/text/collation_settings.h"
#include "frame/text/text_mapping.h"

namespace frame {
namespace {

const cabi::CollationSet& SetForFlag(int32_t useCurrentSet) {
    return useCurrentSet ? pGetCollationSet() : BuiltInCollationSet();
}

bool Ended(const char16_t* text, int32_t index, int32_t length) {
    // A negative length means no limit. The length is tested first, so the unit at the limit is
    // not read.
    return (length >= 0 && index >= length) || text[index] == 0;
}

int32_t Sign(int32_t value) { return (value > 0) - (value < 0); }

bool IsDigitUnit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

int32_t DigitRun(const char16_t* text, int32_t count) {
    int32_t run = 0;
    while (run < count && IsDigitUnit(text[run])) ++run;
    return run;
}

}  // namespace

int32_t CompareUnitBytes(char16_t a, char16_t b) {
    // The low byte decides before the high one: 0x0141 sorts before 0x0042, because 0x41 is below
    // 0x42.
    const int32_t low = int32_t(a & 0xFF) - int32_t(b & 0xFF);
    if (low) return Sign(low);
    return Sign(int32_t(a >> 8) - int32_t(b >> 8));
}

void SortKeyText(uint8_t* key, int32_t size, const char16_t* text, int32_t length,
                 int32_t useCurrentSet) {
    const cabi::CollationSet& set = SetForFlag(useCurrentSet);
    int32_t i = 0;
    // The key must hold 2 * size bytes. A longer text is cut to size units, and a null text gives
    // a key of zeros.
    for (; i < size && text && !Ended(text, i, length); ++i) {
        const uint16_t weight = WeightOf(set, text[i]);
        key[2 * i] = uint8_t(weight);
        key[2 * i + 1] = uint8_t(weight >> 8);
    }
    for (; i < size; ++i) key[2 * i] = key[2 * i + 1] = 0;
}

void SortKeyText8(uint8_t* key, int32_t size, const char* text, int32_t length,
                  int32_t useCurrentSet) {
    const cabi::CollationSet& set = SetForFlag(useCurrentSet);
    int32_t i = 0;
    // The cast to uint8_t makes bytes from 128 up index the upper half of the table instead of
    // turning negative.
    for (; i < size && text && text[i] && (length < 0 || i < length); ++i)
        key[i] = uint8_t(WeightOf(set, uint8_t(text[i])));
    for (; i < size; ++i) key[i] = 0;
}

int32_t nCompareCharWeight(char16_t a, char16_t b, uint32_t flags) {
    const cabi::CollationSet& set = CollationSetFor(flags);
    return CompareUnitBytes(WeightOf(set, a), WeightOf(set, b));
}

int32_t nCompareCharSortForm(char16_t a, char16_t b) {
    // Flags of 0 select the built-in set for the weights.
    return nCompareCharWeight(nSortFormChar(nullptr, a), nSortFormChar(nullptr, b), 0);
}

int32_t nCompareTextMode(uint32_t mode, const char16_t* a, int32_t lengthA, const char16_t* b,
                         int32_t lengthB) {
    const cabi::CollationSet& set = BuiltInCollationSet();
    mode &= 7;
    const bool skip = (mode & kMapDropIgnorable) != 0;
    int32_t i = 0;
    int32_t j = 0;
    while (!Ended(a, i, lengthA) && !Ended(b, j, lengthB)) {
        // One unit is skipped at a time and the loop condition runs again, so neither index passes
        // its text's end.
        if (skip && (ClassOf(set, a[i]) & kClassIgnorable)) {
            ++i;
            continue;
        }
        if (skip && (ClassOf(set, b[j]) & kClassIgnorable)) {
            ++j;
            continue;
        }
        char16_t ca = a[i];
        char16_t cb = b[j];
        bMapChar(mode & 3, &ca, ca, 1);
        bMapChar(mode & 3, &cb, cb, 1);
        // After mapping, the unit values decide and not the weights.
        if (ca != cb) return ca < cb ? 1 : 3;
        ++i;
        ++j;
    }
    // When one text ends first, it sorts first: "ab" against "abc" answers 1.
    if (!Ended(a, i, lengthA)) return 3;
    return Ended(b, j, lengthB) ? 2 : 1;
}

int32_t nCompareTextSigned(const char16_t* a, const char16_t* b, uint32_t flags) {
    // Shifts the answers 1, 2 and 3 to -1, 0 and 1.
    return nCompareTextMode(flags & 7, a, -1, b, -1) - 2;
}

int32_t bIsIgnorableChar(char16_t unit) {
    return (ClassOf(BuiltInCollationSet(), unit) & kClassIgnorable) != 0;
}

int32_t nCompareDigitRuns(const char16_t* a, int32_t countA, const char16_t* b, int32_t countB,
                          int32_t* tieBreak) {
    if (countA != countB) {
        const bool aLonger = countA > countB;
        const char16_t* longer = aLonger ? a : b;
        // The surplus leading digits of the longer run matter only if one is not zero. For "007"
        // against "12" the surplus is one zero, and "07" is then compared with "12".
        const int32_t extra = aLonger ? countA - countB : countB - countA;
        for (int32_t k = 0; k < extra; ++k)
            if (longer[k] != u'0') return aLonger ? 1 : -1;
        // Equal numbers with different zero padding are told apart only by the first such run: the
        // longer one sorts first, so "007" comes before "7" if nothing else differs.
        if (tieBreak && *tieBreak == 0) *tieBreak = aLonger ? -1 : 1;
        if (aLonger) a += extra; else b += extra;
    }
    // Both runs now have the same number of digits, so the first differing digit gives the numeric
    // order.
    const int32_t count = countA < countB ? countA : countB;
    for (int32_t k = 0; k < count; ++k)
        if (const int32_t d = CompareUnitBytes(a[k], b[k])) return d;
    return 0;
}

int32_t nCompareNatural(const char16_t* a, int32_t countA, const char16_t* b, int32_t countB,
                        uint32_t flags) {
    if (countA <= 0) return countB > 0 ? -1 : 0;
    int32_t tieBreak = 0;
    while (countB > 0) {
        if (countA <= 0) return -1;
        const int32_t runA = DigitRun(a, countA);
        const int32_t runB = DigitRun(b, countB);
        // Unless both texts stand at a digit, a single unit is compared from each.
        if (runA == 0 || runB == 0) {
            const int32_t d = (flags & kNaturalByWeight) ? nCompareCharWeight(*a, *b, flags)
                                                         : CompareUnitBytes(*a, *b);
            if (d) return d;
            ++a, --countA, ++b, --countB;
            continue;
        }
        // "a9" sorts before "a10": the surplus digit 1 is not zero, so the longer run is greater.
        if (const int32_t d = nCompareDigitRuns(a, runA, b, runB, &tieBreak)) return d;
        a += runA, countA -= runA, b += runB, countB -= runB;
    }
    // The tie break counts only once both texts are used up without a difference.
    return countA > 0 ? 1 : tieBreak;
}

}  // namespace frame
