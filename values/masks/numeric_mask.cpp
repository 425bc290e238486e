/*
 * Turns a number text into its display form by walking a mask unit by unit, and turns typed text
 * back into a number text. Format picks a case from the value's sign and zero, fetches the
 * sub-mask for that case, scales percentages and hands both to the walker, which fills the digit
 * positions. Queries such as decimals, percent or prefix start from the same sub-mask lookup, so
 * its fallbacks decide their answers too. The walker cuts digits beyond the mask's fraction and
 * does not round, so values must be rounded beforehand. Separators belong to the mask object
 * unless a shared override is set.
 */
#include "values/masks/numeric_mask.h"

#include <atomic>
#include <initializer_list>
#include <new>
#include <string>

#include "values/masks/locale_text.h"
#include "values/masks/number_text.h"
#include "values/masks/text_mask.h"

using namespace values;

namespace {

// The separator getters look here at each use, so a change also reaches masks that were built
// earlier.
std::atomic<char16_t> gDecimalOverride{0};
std::atomic<char16_t> gThousandsOverride{0};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// Both units hold one digit but differ when there is none. In the integer part "0" writes a zero
// and "9" writes nothing; in the fraction "9" writes a zero and "0" writes nothing.
bool IsDigitPosition(char16_t c) { return c == u'0' || c == u'9'; }

char16_t FirstUnit(const char16_t* key, const char16_t* fallback) {
    CXString text;
    GetLocaleText(key, fallback, text);
    return text.IsEmpty() ? *fallback : text.GetAt(0);
}

// Field `n` of the mask cut at ";", or empty when there is none.
bool MaskField(const CXString& mask, int32_t n, CXString& out) {
    out.Empty();
    int32_t start = 0;
    for (int32_t i = 0; i < n; ++i) {
        start = mask.FindChar(u';', start);
        if (start < 0) return false;
        ++start;
    }
    int32_t end = mask.FindChar(u';', start);
    out = mask.Mid(start, end < 0 ? mask.GetLength() - start : end - start);
    return true;
}

// Takes a bracketed colour out of a sub-mask.
uint32_t TakeColour(CXString& subMask) {
    int32_t open = subMask.FindChar(u'[');
    if (open < 0) return kNoColour;
    int32_t close = subMask.FindChar(u']', open);
    if (close < 0) return kNoColour;
    CXString name = subMask.Mid(open + 1, close - open - 1);
    subMask.Delete(open, close - open + 1);
    return nColourFromName(name.GetText());
}

bool SameText(const char16_t* a, const char16_t* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// Empty text counts as zero, and so does "0.", which nRoundValueText leaves after stripping the
// zeros of "0.00".
bool IsZeroText(const char16_t* value) { return !*value || SameText(value, u"0") || SameText(value, u"0."); }

// Parentheses mark negatives only when a digit position stands between them; in "999 (kg)" they
// are plain text.
bool HasParenthesesAroundDigit(const CXString& subMask) {
    int32_t open = subMask.FindChar(u'(');
    if (open < 0) return false;
    int32_t close = subMask.FindChar(u')', open);
    if (close < 0) return false;
    for (int32_t i = open + 1; i < close; ++i)
        if (IsDigitPosition(subMask.GetAt(i))) return true;
    return false;
}

// Stops at the decimal character, so "999 999,99" has 6 positions. FormatWith compares this count
// with the value's digits to detect overflow.
int32_t IntegerPositions(const CXString& subMask, char16_t decimalChar) {
    int32_t count = 0;
    for (const char16_t* at = subMask.GetText(); *at && *at != decimalChar; ++at) count += IsDigitPosition(*at);
    return count;
}

}  // namespace

namespace values {

// Any other value of which is ignored.
void nSetSeparatorOverride(int32_t which, char16_t unit) {
    if (which == 0) gDecimalOverride = unit;
    else if (which == 1) gThousandsOverride = unit;
}
char16_t nGetDecimalOverride() { return gDecimalOverride; }
char16_t nGetThousandsOverride() { return gThousandsOverride; }
int32_t bDecimalOverrideSet() { return gDecimalOverride != 0; }
int32_t bThousandsOverrideSet() { return gThousandsOverride != 0; }

char16_t DeviceDecimalSeparator() { return FirstUnit(u"sDecimal", u","); }
char16_t DeviceThousandsSeparator() { return FirstUnit(u"sThousand", u" "); }

}  // namespace values

CXNumericMask::CXNumericMask(const char16_t* mask)
    : MaskText(mask),
      ThousandsSeparator(DeviceThousandsSeparator()),
      DecimalSeparator(DeviceDecimalSeparator()),
      CurrencySymbol(u"\u20AC") {
    // The two special names are replaced at once by a real mask. The flags remember the origin,
    // because MaskText no longer shows it when SetSettings has to build the mask again. No
    // settings are held yet, so this first mask uses the device's format.
    if (SameText(MaskText.GetText(), u"MoneySystemMask")) {
        IsSystemMask = 1;
        BuildSystemMask(false);
    } else if (SameText(MaskText.GetText(), u"MoneySystemMask$")) {
        IsSystemMask = WithSymbol = 1;
        BuildSystemMask(true);
    }
}

// Returns null when there is no memory for the object, so callers must test the result; the object
// is theirs to delete.
CXNumericMask* NewNumericMask(const char16_t* mask) { return new (std::nothrow) CXNumericMask(mask); }

char16_t CXNumericMask::GetThousandsSeparator() const {
    return bThousandsOverrideSet() ? nGetThousandsOverride() : ThousandsSeparator;
}

char16_t CXNumericMask::GetDecimalSeparator() const {
    return bDecimalOverrideSet() ? nGetDecimalOverride() : DecimalSeparator;
}

// Without ";" the whole mask serves each case but overflow, and brackets in it stay plain text.
// With ";" an absent or empty field falls back to the positive one: in "999;;none" a negative
// value uses "999". Overflow falls back to the fixed marks instead, with no colour.
void CXNumericMask::SubMask(int32_t which, CXString& out, uint32_t* colour) const {
    if (colour) *colour = kNoColour;
    if (!HasSubMasks()) {
        if (which == kOverflow) out = kOverflowText;
        else out = MaskText;
        return;
    }
    if (!MaskField(MaskText, which, out) || (out.IsEmpty() && which != kPositive)) {
        if (which == kOverflow) {
            out = kOverflowText;
            return;
        }
        MaskField(MaskText, kPositive, out);
    }
    uint32_t found = TakeColour(out);
    if (colour) *colour = found;
}

// The sign is tested before zero, so a text with "-" anywhere is negative. Parentheses in the
// value count only if the mask itself uses them for negatives.
int32_t CXNumericMask::ChooseCase(const char16_t* value) const {
    CXString text(value);
    if (text.FindChar(u'-') >= 0) return kNegative;
    if (HasNegativeParentheses() && (text.FindChar(u'(') >= 0 || text.FindChar(u')') >= 0)) return kNegative;
    if (IsZeroText(value)) return kZero;
    return kPositive;
}

int32_t CXNumericMask::HasSubMasks() const { return MaskText.FindChar(u';') >= 0; }

int32_t CXNumericMask::IsDiskSize() const { return SameText(MaskText.GetText(), u"DiskSize"); }

// Only the first "%" is examined. A backslash before it or a second "%" after it makes it plain
// text, and the value is then not scaled by 100.
int32_t CXNumericMask::IsPercent() const {
    CXString first;
    SubMask(kPositive, first, nullptr);
    int32_t at = first.FindChar(u'%');
    if (at < 0) return 0;
    return (at == 0 || first.GetAt(at - 1) != u'\\') && first.GetAt(at + 1) != u'%';
}

int32_t CXNumericMask::GetDecimals() const {
    CXString first;
    SubMask(kPositive, first, nullptr);
    int32_t at = first.FindChar(DecimalChar);
    if (at < 0) return 0;
    // Counts the unbroken run after the decimal character: "999,99" gives 2, and a blank or letter
    // ends it.
    int32_t count = 0;
    while (IsDigitPosition(first.GetAt(at + 1 + count))) ++count;
    return count;
}

// If the mask has no negative field, the lookup yields the positive one or the whole mask, so a
// plain "(999)" answers yes as well.
int32_t CXNumericMask::HasNegativeParentheses() const {
    CXString negative;
    SubMask(kNegative, negative, nullptr);
    return HasParenthesesAroundDigit(negative);
}

int32_t CXNumericMask::ShowsSign() const {
    CXString negative;
    SubMask(kNegative, negative, nullptr);
    return negative.FindChar(u'-') >= 0 || negative.FindChar(u'+') >= 0 || HasParenthesesAroundDigit(negative);
}

uint32_t CXNumericMask::GetColour(const char16_t* value) const {
    uint32_t colour = kNoColour;
    CXString subMask;
    int32_t which = ChooseCase(value ? value : u"");
    // Zero has a colour of its own only from three fields on, the same limit Format uses for the
    // zero text.
    if (which == kZero && MaskText.Count(u";") < 2) which = kPositive;
    SubMask(which, subMask, &colour);
    return colour;
}

uint32_t CXNumericMask::GetOverflowColour() const {
    uint32_t colour = kNoColour;
    CXString text;
    // Three ";" mean that a fourth field, the overflow text, exists.
    if (MaskText.Count(u";") >= 3) SubMask(kOverflow, text, &colour);
    return colour;
}

void CXNumericMask::GetOverflowText(CXString& out) const { SubMask(kOverflow, out, nullptr); }

void CXNumericMask::GetPrefix(CXString& out) const {
    CXString first;
    SubMask(kPositive, first, nullptr);
    // A mask that starts with the decimal character has an empty prefix, because that character
    // already belongs to the number.
    int32_t i = 0;
    while (first.GetAt(i) && !IsDigitPosition(first.GetAt(i)) && first.GetAt(i) != DecimalChar) ++i;
    out = first.Left(i);
}

void CXNumericMask::GetSuffix(CXString& out) const {
    CXString first;
    SubMask(kPositive, first, nullptr);
    int32_t i = first.GetLength();
    while (i > 0 && !IsDigitPosition(first.GetAt(i - 1)) && first.GetAt(i - 1) != DecimalChar) --i;
    out = first.MidFrom(i);
}

// Adds six integer positions once, however many are asked for, and returns the mask unchanged if
// it already has enough. An empty positive sub-mask gives a fixed mask of 15 positions.
void CXNumericMask::WidenMask(int32_t integerDigits, CXString& out) const {
    CXString first;
    SubMask(kPositive, first, nullptr);
    if (first.IsEmpty()) {
        out = u"999 999 999 999 999";
        return;
    }
    out = MaskText;
    if (IntegerPositions(first, DecimalChar) >= integerDigits) return;
    int32_t start = 0;
    while (out.GetAt(start) && !IsDigitPosition(out.GetAt(start))) ++start;
    int32_t run = 0;
    while (IsDigitPosition(out.GetAt(start + run))) ++run;
    if (run == 0) return;
    // The inserted text completes the first digit run so that groups of three stay aligned: a run
    // of 1 becomes "9 999 999", a run of 2 "99 999 999", a longer one gets two full groups in
    // front.
    const char16_t* insert = run == 1 ? u"9 999 99" : run == 2 ? u"99 999 9" : u"999 999 ";
    out.ReplaceRange(start, 0, insert);
}

int32_t CXNumericMask::SuggestType() const {
    if (IsDiskSize()) return 9;
    if (GetDecimals() > 0 || IsPercent()) return 12;
    CXString first;
    SubMask(kPositive, first, nullptr);
    // Whole numbers are split by size: up to 9 integer positions suggest type 8, more suggest type
    // 9.
    return IntegerPositions(first, DecimalChar) <= 9 ? 8 : 9;
}

int32_t CXNumericMask::HasEditForm() {
    return IsPercent() || HasNegativeParentheses() || HasSubMasks() || MaskText.FindChar(u'-') >= 0;
}

void CXNumericMask::GetEditForm(CXString& out) {
    if (IsDiskSize()) {
        out = u"99 999 999 999 999 999";
        return;
    }
    // The negative sub-mask is the base because it carries the sign or parentheses. These are then
    // replaced by a single "+" in front: "999;(999)" gives "+999".
    if (HasSubMasks()) SubMask(kNegative, out, nullptr);
    else out = MaskText;
    if (IsPercent()) out.ReplaceAll(u"%", u"");
    if (ShowsSign()) {
        for (const char16_t* sign : {u"(", u")", u"-", u"+"}) out.ReplaceAll(sign, u"");
        out.PrependChar(u'+');
    }
    out.Trim();
}

// Keeps the digits and the first decimal mark, written as ".", and drops group separators, symbols
// and other units: "1 234,50" gives "1234.50". Both the mask's own decimal character and the
// displayed separator are accepted.
void CXNumericMask::nEditTextToValueText(const char16_t* text, CXString& out) const {
    out.Empty();
    if (!text) return;
    bool negative = false;
    bool point = false;
    for (const char16_t* at = text; *at; ++at) {
        if (IsDigit(*at)) out.AppendChar(*at);
        else if (!point && (*at == DecimalChar || *at == GetDecimalSeparator())) {
            out.AppendChar(u'.');
            point = true;
        } else if (*at == u'-' || (HasNegativeParentheses() && (*at == u'(' || *at == u')')))
            negative = true;
    }
    // Undoes the scaling of Format, so "12,5" typed for a percent mask gives "0.125". The sign is
    // added afterwards, to the finished number.
    if (IsPercent()) {
        CXString scaled;
        nPercentDiv100(out.GetText(), scaled);
        out = scaled;
    }
    if (negative && !out.IsEmpty()) out.PrependChar(u'-');
}

uint32_t CXNumericMask::Format(const char16_t* value, CXString& out) {
    CXString text(value ? value : u"");
    // Overflow marks made earlier are not a number and pass through unchanged.
    if (SameText(text.GetText(), kOverflowText)) {
        out = text;
        return 0;
    }
    int32_t which = ChooseCase(text.GetText());
    CXString subMask;
    // From three fields on, the zero field is shown as it stands, without filling digits: zero in
    // "999;-999;none" reads "none".
    if (which == kZero && MaskText.Count(u";") >= 2) {
        SubMask(kZero, out, nullptr);
        return 0;
    }
    SubMask(which == kZero ? kPositive : which, subMask, nullptr);
    if (subMask.IsEmpty()) {
        out = text;
        return 0;
    }
    if (IsDiskSize()) {
        FormatDiskSize(text.GetText(), -1, out);
        return 0;
    }
    // The case was chosen from the unscaled text; moving the point does not change the sign.
    if (IsPercent()) {
        CXString scaled;
        nPercentTimes100(text.GetText(), scaled);
        text = scaled;
    }
    FormatWith(subMask, text.GetText(), out);
    return 0;
}

// Splits the value by pointers into integer and fraction, then lets each mask unit write a digit,
// a separator, a sign, a symbol or itself.
void CXNumericMask::FormatWith(const CXString& subMask, const char16_t* value, CXString& out) const {
    std::u16string text;
    const char16_t* digits = *value ? value : u"0";
    bool negative = *digits == u'-';
    if (negative) ++digits;
    const char16_t* integer = digits;
    const char16_t* at = digits;
    while (IsDigit(*at)) ++at;
    const int32_t integerDigits = int32_t(at - integer);
    const char16_t* fraction = *at == u'.' ? at + 1 : at;
    int32_t fractionDigits = 0;
    while (*at == u'.' && IsDigit(fraction[fractionDigits])) ++fractionDigits;
    const int32_t positions = IntegerPositions(subMask, DecimalChar);
    // Too many integer digits would show a wrong number, so marks are written instead: 1234 in
    // "999" gives "+++", and from 5 positions on the fixed marks are used.
    if (integerDigits > positions) {
        std::u16string marks = positions >= 5 ? kOverflowText : std::u16string(size_t(positions), u'+');
        out = marks.c_str();
        return;
    }
    const bool parentheses = HasNegativeParentheses();
    const bool withSubMasks = HasSubMasks();
    const char16_t* mask = subMask.GetText();
    const int32_t length = subMask.GetLength();
    // The number of positions on the left that have no digit. For 42 in "99 999" it is 3, so the
    // first three positions write nothing and the last two write "42".
    int32_t leading = positions - integerDigits;
    int32_t nextInteger = 0, nextFraction = 0;
    bool inFraction = false, digitsStarted = false, digitWritten = false, signWritten = false;
    bool fractionBlank = false;
    auto restHasNine = [&](int32_t from) {
        for (int32_t j = from; j < length; ++j)
            if (mask[j] == u'9') return true;
        return false;
    };
    auto signOrParenthesisEnds = [&](int32_t from) {
        for (int32_t j = from; j < length; ++j)
            if (mask[j] != u' ' && mask[j] != u'.') return (mask[j] == u'-' || mask[j] == u'+' || mask[j] == u'(' ||
                                                             mask[j] == u')') && j == length - 1;
        return false;
    };
    for (int32_t i = 0; i < length; ++i) {
        char16_t c = mask[i];
        if (IsDigitPosition(c)) {
            digitsStarted = true;
            if (!inFraction) {
                if (leading > 0) {
                    --leading;
                    if (c == u'0') text.push_back(u'0'), digitWritten = true;
                    continue;
                }
                text.push_back(integer[nextInteger++]);
                digitWritten = true;
                continue;
            }
            if (nextFraction < fractionDigits) {
                text.push_back(fraction[nextFraction++]);
                digitWritten = true;
            } else if (c == u'9' && !fractionBlank) {
                text.push_back(u'0');
                digitWritten = true;
            }
            continue;
        }
        if (c == DecimalChar && !inFraction) {
            inFraction = true;
            // A "0" right after the decimal character makes the fraction optional: 5 in "999,00"
            // gives "5", while "999,99" gives 5 with two zero decimals. fractionBlank stops later
            // "9" positions from writing zeros without a separator.
            if (mask[i + 1] == u'0' && fractionDigits == 0) {
                fractionBlank = true;
                continue;
            }
            text.push_back(GetDecimalSeparator());
            continue;
        }
        if (c == GroupChar || c == u'.') {
            if (!digitsStarted) {
                text.push_back(c);
                continue;
            }
            // No group separator may come before the first written digit, or 42 in "99 999" would
            // start with one.
            if (!digitWritten) continue;
            // The blank before a closing sign or parenthesis goes when that sign is not written:
            // in "999 -", 5 gives "5" and -5 gives "5 -".
            if (signOrParenthesisEnds(i + 1) && !negative) continue;
            // A group unit becomes the thousands separator only if a "9" still follows. After the
            // last one, as in "999 kg", it stays a blank.
            text.push_back(restHasNine(i + 1) ? GetThousandsSeparator() : u' ');
            continue;
        }
        if (c == u'-' && mask[i + 1] == u'-') {
            text.push_back(u'-');
            ++i;
            continue;
        }
        if (c == u'+' || c == u'-') {
            // With sub-masks the case is already chosen, so "+" is plain text. In a single mask
            // "+" and "-" both mark the place of the minus of a negative value.
            if (c == u'+' && withSubMasks) {
                text.push_back(u'+');
                continue;
            }
            if (negative) {
                text.push_back(u'-');
                signWritten = true;
            }
            continue;
        }
        if ((c == u'(' || c == u')') && parentheses) {
            if (negative) {
                text.push_back(c);
                signWritten = true;
            }
            continue;
        }
        if (c == u'$') {
            if (mask[i + 1] == u'$') {
                text.push_back(u'$');
                ++i;
            } else
                text += CurrencySymbol.GetText();
            continue;
        }
        if (c == u'%' && mask[i + 1] == u'%') {
            text.push_back(u'%');
            ++i;
            continue;
        }
        text.push_back(c);
    }
    // A mask with no place for a sign must not hide it, so the minus goes in front.
    if (negative && !signWritten) text.insert(text.begin(), u'-');
    out = text.c_str();
}
