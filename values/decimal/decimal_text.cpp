// Text forms of the decimal: the shortest decimal text, hexadecimal and
// octal raw texts, and the parser that the double conversions go through.
#include <cmath>

#include "platform/text/number_text.h"

#include "values/decimal/decimal.h"
#include "values/decimal/decimal_bits.h"

using namespace decimal_bits;

namespace {

constexpr char16_t kDigits[] = u"0123456789ABCDEF";

// Writes `value` in `base` right to left from `end`; returns the first unit.
char16_t* WriteDigitsBackward(char16_t* end, u128 value, unsigned base) {
    for (; value > UINT64_MAX; value /= base) *--end = kDigits[static_cast<unsigned>(value % base)];
    // The rest in 64-bit arithmetic, which is much faster.
    uint64_t rest = static_cast<uint64_t>(value);
    // Runs at least once, so zero gives "0" rather than an empty text.
    do {
        *--end = kDigits[rest % base];
        rest /= base;
    } while (rest != 0);
    return end;
}

// No length check: the caller's text must stay within 31 units. The longest here, the octal one,
// has 27.
size_t CopyOut(const char16_t* from, const char16_t* end, char16_t (&out)[CXDecimal::kTextCapacity]) {
    size_t length = static_cast<size_t>(end - from);
    for (size_t i = 0; i < length; ++i) out[i] = from[i];
    out[length] = 0;
    return length;
}

// The terminator gives -1 too, which is what ends the caller's loop.
int HexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') c = static_cast<char16_t>(c - u'a' + u'A');
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

}  // namespace

size_t CXDecimal::GetText(const CXDecimal* d, char16_t (&out)[kTextCapacity]) {
    u128 raw = LoadRaw(d);
    u128 magnitude = Magnitude(raw);
    char16_t buffer[kTextCapacity];
    char16_t* end = buffer + kTextCapacity;
    char16_t* start = WriteDigitsBackward(end, magnitude / kScale, 10);
    uint32_t fraction = static_cast<uint32_t>(magnitude % kScale);
    // The sign is written from the raw bits, not from the integer part, so -0.5 keeps it and gives
    // "-0.5".
    if (IsNegativeRaw(raw)) *--start = u'-';
    size_t length = CopyOut(start, end, out);
    if (fraction == 0) return length;
    out[length++] = u'.';
    // Stops when nothing is left, so there are no trailing zeros: 1.05 leaves 50000, which gives 0
    // at unit 100000, then 5 at unit 10000, and ends.
    for (uint32_t unit = kScale / 10; fraction != 0; unit /= 10) {
        out[length++] = static_cast<char16_t>(u'0' + fraction / unit);
        fraction %= unit;
    }
    out[length] = 0;
    return length;
}

size_t CXDecimal::GetHexText(const CXDecimal* d, char16_t (&out)[kTextCapacity]) {
    char16_t buffer[kTextCapacity];
    char16_t* end = buffer + kTextCapacity;
    // The raw pattern without scaling or leading zeros: 1.0 gives "F4240", and any negative amount
    // gives 20 digits.
    return CopyOut(WriteDigitsBackward(end, LoadRaw(d), 16), end, out);
}

size_t CXDecimal::GetOctalText(const CXDecimal* d, char16_t (&out)[kTextCapacity]) {
    // 27 digits over 81 bits: the sign bit is repeated as the 81st.
    u128 raw = LoadRaw(d);
    // Without it the top digit of a negative amount would hold only two bits; with it -0.000001
    // gives 27 sevens.
    if (IsNegativeRaw(raw)) raw |= u128{1} << 80;
    char16_t buffer[kTextCapacity];
    char16_t* end = buffer + kTextCapacity;
    return CopyOut(WriteDigitsBackward(end, raw, 8), end, out);
}

CXDecimal* CXDecimal::SetHexRaw(CXDecimal* d, const char16_t* text) {
    while (*text == u' ' || *text == u'\t') ++text;
    u128 raw = 0;
    // Twenty digits fill the 80 bits, and later ones are ignored. The digits are the raw pattern,
    // so "F4240" reads back as 1.0; no digit at all gives 0.
    for (int count = 0; count < 20 && HexDigitValue(*text) >= 0; ++count, ++text)
        raw = (raw << 4) | static_cast<unsigned>(HexDigitValue(*text));
    StoreRaw(d, raw);
    return d;
}

CXDecimal* CXDecimal::SetText(CXDecimal* d, const char16_t* text) {
    StoreRaw(d, 0);
    while (*text == u' ') ++text;
    bool negative = *text == u'-';
    if (*text == u'-' || *text == u'+') ++text;
    u128 raw = 0;
    // -1 until the point is seen, then the count of fraction digits read.
    int fractionDigits = -1;
    for (;; ++text) {
        if (*text == u'.' && fractionDigits < 0) {
            fractionDigits = 0;
            continue;
        }
        // A seventh fraction digit is cut off, not rounded, and a second point ends the number.
        if (*text < u'0' || *text > u'9' || fractionDigits == 6) break;
        raw = raw * 10 + static_cast<unsigned>(*text - u'0');
        if (raw > kMaxMagnitude) break;
        if (fractionDigits >= 0) ++fractionDigits;
    }
    // Scales to millionths: "12.5" gives raw 125 with one fraction digit, and five more factors of
    // 10 make 12500000.
    for (int i = fractionDigits < 0 ? 0 : fractionDigits; i < 6 && raw <= kMaxMagnitude; ++i) raw *= 10;
    if (raw > kMaxMagnitude) {
        StoreRaw(d, raw & kMask);
        return nullptr;
    }
    StoreSigned(d, negative, raw);
    return d;
}

CXDecimal* CXDecimal::SetDouble(CXDecimal* d, double x) {
    // Beyond 19 integer digits the parser would refuse the text anyway.
    constexpr int kMaxIntegerDigits = 19;
    if (!std::isfinite(x)) return nullptr;
    int point = 0, sign = 0;
    // _fcvt rounds to six decimals and returns bare digits with the point's place: 12.5 gives
    // "12500000" and 2, rebuilt below as "12.500000".
    const char* digits = _fcvt(x, 6, &point, &sign);
    if (point > kMaxIntegerDigits) return nullptr;
    // "-", the integer digits or "0", ".", zeros below 1, the fraction.
    char16_t text[kTextCapacity + 8];
    int length = 0;
    if (sign) text[length++] = u'-';
    if (point <= 0) text[length++] = u'0';
    for (int i = 0; i < point && digits[i] != 0; ++i) text[length++] = static_cast<char16_t>(digits[i]);
    text[length++] = u'.';
    for (int i = point; i < 0; ++i) text[length++] = u'0';
    for (const char* p = digits + (point > 0 ? point : 0); *p != 0 && length < static_cast<int>(kTextCapacity) + 7; ++p)
        text[length++] = static_cast<char16_t>(*p);
    text[length] = 0;
    return SetText(d, text);
}

double CXDecimal::GetDouble(const CXDecimal* d) {
    char16_t text[kTextCapacity];
    size_t length = GetText(d, text);
    char narrow[kTextCapacity];
    // The bound is inclusive so that the terminator is copied too.
    for (size_t i = 0; i <= length; ++i) narrow[i] = static_cast<char>(text[i]);
    return CLocaleAtof(narrow);
}
