/*
 * Rounds, scales and pads numbers while they are text, working on the characters and not on a
 * binary value. The general formatter cuts a text into mantissa and exponent, then runs the
 * helpers in a fixed order: expand, round to significant digits, round to decimals, pad. Both
 * percent functions share one wrapper that holds the sign aside while a lambda moves the point two
 * places. The value function picks its route by cell type and needs the formatter just for types
 * 11 and 13. The rounding helpers expect "." as the point and at most one "-" in front.
 */
#include "values/masks/number_text.h"

#include <cmath>
#include <string>

#include "frame/text/xstring.h"
#include "platform/text/format_print.h"
#include "platform/text/number_text.h"
#include "values/decimal/decimal.h"
#include "values/value.h"

namespace values {
namespace {

// Exponent expansion writes at most this many characters; decimals are
// capped so that a wild count cannot make a wild text.
constexpr size_t kExpansionLimit = 50;
constexpr int32_t kDecimalsLimit = 100;

using Text = std::u16string;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Strips blanks only, not tabs; a null or all-blank text comes back empty.
Text Trimmed(const char16_t* text) {
    Text out(text ? text : u"");
    size_t first = out.find_first_not_of(u' ');
    if (first == Text::npos) return Text();
    size_t last = out.find_last_not_of(u' ');
    return out.substr(first, last - first + 1);
}

// Adds one at digit `index`, carrying to the left over the point; a carry
// out of the first digit puts a "1" in front of the digits.
void RoundUpAt(Text& text, size_t index, size_t firstDigit) {
    // i starts one above index and is lowered before use, so the unsigned counter stops cleanly at
    // firstDigit. "9.99" from its last digit becomes "0.00" here, and the insert below makes it
    // "10.00".
    for (size_t i = index + 1; i-- > firstDigit;) {
        if (text[i] == u'.') continue;
        if (text[i] != u'9') {
            ++text[i];
            return;
        }
        text[i] = u'0';
    }
    text.insert(firstDigit, 1, u'1');
}

// Takes the point out, works out where it belongs counted in digits after the sign, then fills
// with zeros up to there. "1.5" with exponent 3 gives position 4 and "1500"; with exponent -3 it
// gives position -2, three zeros in front and "0.0015".
void ExpandExponent(Text& number, long exponent) {
    size_t start = !number.empty() && number[0] == u'-' ? 1 : 0;
    size_t point = number.find_first_of(u".,", start);
    if (point == Text::npos) point = number.size();
    else number.erase(point, 1);
    long position = long(point - start) + exponent;
    while (position > long(number.size() - start) && number.size() < kExpansionLimit) number.push_back(u'0');
    while (position < 1 && number.size() < kExpansionLimit) {
        number.insert(start, 1, u'0');
        ++position;
    }
    if (position > 0 && size_t(position) < number.size() - start) number.insert(start + size_t(position), 1, u'.');
}

// Counts from the first non-zero digit, so the zeros of "0.012345" are free: three digits leave
// "0.012300". A number of zeros only is left alone.
void KeepSignificant(Text& number, int32_t significant) {
    size_t first = number.find_first_of(u"123456789");
    if (first == Text::npos) return;
    int32_t kept = 0;
    size_t i = first;
    for (; i < number.size() && kept < significant; ++i) kept += IsDigit(number[i]);
    size_t next = i;
    while (next < number.size() && !IsDigit(number[next])) ++next;
    // The deciding digit must be read before the loop below turns it into "0". Dropped digits
    // become zeros and are not erased, which keeps the magnitude: "1250" to two digits is "1300".
    bool roundUp = next < number.size() && number[next] >= u'5';
    for (size_t j = i; j < number.size(); ++j)
        if (IsDigit(number[j])) number[j] = u'0';
    if (roundUp && i > 0) RoundUpAt(number, i - 1, number[0] == u'-' ? 1 : 0);
}

// Without a point the zeros are part of the integer, so "100" must stay as it is.
void RemoveTrailingZeros(Text& number) {
    if (number.find(u'.') == Text::npos) return;
    while (!number.empty() && number.back() == u'0') number.pop_back();
    if (!number.empty() && number.back() == u'.') number.pop_back();
}

void ApplyDecimals(Text& number, int32_t decimals) {
    if (decimals < 0) return RemoveTrailingZeros(number);
    if (decimals > kDecimalsLimit) decimals = kDecimalsLimit;
    size_t point = number.find(u'.');
    if (point == Text::npos) {
        if (decimals == 0) return;
        number.push_back(u'.');
        point = number.size() - 1;
    }
    size_t end = point + 1 + size_t(decimals);
    if (number.size() > end) {
        bool roundUp = number[end] >= u'5';
        number.erase(end);
        // With 0 decimals the unit before the cut is the point itself, so rounding starts one
        // further left: "9.6" is cut to "9." and becomes "10.". For ".5" the index wraps, the loop
        // finds no digit, and the inserted "1" gives "1.".
        if (roundUp) RoundUpAt(number, end - 1 == point ? point - 1 : end - 1, number[0] == u'-' ? 1 : 0);
        // A carry out of the first digit has moved the point by one, so its place is looked up
        // again before padding.
        point = number.find(u'.');
    }
    while (number.size() < point + 1 + size_t(decimals)) number.push_back(u'0');
    if (decimals == 0) number.erase(number.find(u'.'));
}

// "0" stays; otherwise a leading "-" is set aside and the digits on both
// sides of the point go through `move`.
template <typename Move>
void PercentMove(const char16_t* text, CXString& out, Move move) {
    Text number(text ? text : u"");
    if (number == u"0") {
        out = u"0";
        return;
    }
    Text sign;
    if (!number.empty() && number[0] == u'-') {
        sign = u"-";
        number.erase(0, 1);
    }
    size_t point = number.find(u'.');
    Text integer = number.substr(0, point);
    Text fraction = point == Text::npos ? Text() : number.substr(point + 1);
    out = (sign + move(integer, fraction, point != Text::npos)).c_str();
}

}  // namespace

// The exponent is cut off first, so that rounding touches the mantissa alone; if it is kept,
// "1.25E3" to one decimal gives "1.3E3".
void nFormatNumberText(CXString& text, int32_t width, int32_t decimals, int32_t significant, int32_t alignment,
                       bool expandExponent) {
    Text number = Trimmed(text.GetText());
    Text exponent;
    size_t e = number.find_first_of(u"Ee");
    if (e != Text::npos) {
        exponent = number.substr(e);
        number.erase(e);
    }
    if (!number.empty() && number[0] == u'+') number.erase(0, 1);
    if (!exponent.empty() && expandExponent) {
        long value = _wtol(exponent.c_str() + 1);
        // The clamp bounds the exponent before it is added to the point's position.
        if (value > 400) value = 400;
        if (value < -400) value = -400;
        ExpandExponent(number, value);
        exponent.clear();
    }
    if (significant > 0) KeepSignificant(number, significant);
    ApplyDecimals(number, decimals);
    // Rounding can leave nothing but zeros; "-0.004" to two decimals must read "0.00", not
    // "-0.00".
    if (number.find_first_of(u"123456789") == Text::npos && !number.empty() && number[0] == u'-')
        number.erase(0, 1);
    number += exponent;
    if (width >= 0) {
        if (number.size() > size_t(width)) number = u"*E*";
        else if (alignment == 1) number.append(size_t(width) - number.size(), u' ');
        else number.insert(0, size_t(width) - number.size(), u' ');
    }
    // Runs after padding, so blanks added on the right shield the zeros. With width -1, "12.50"
    // ends as "12.5".
    if (exponent.empty()) RemoveTrailingZeros(number);
    text = number.c_str();
}

void nPercentTimes100(const char16_t* text, CXString& out) {
    PercentMove(text, out, [](const Text& integerPart, const Text& fraction, bool hasPoint) {
        if (!hasPoint) return integerPart + u"00";
        // A lone "0" is dropped so that it does not lead the result: "0.125" gives "12" and ".5".
        Text integer = integerPart == u"0" ? Text() : integerPart;
        Text result = integer + (fraction.size() >= 2   ? fraction.substr(0, 2)
                                 : fraction.size() == 1 ? fraction + u"0"
                                                        : u"00");
        if (fraction.size() > 2) result += u"." + fraction.substr(2);
        size_t firstKept = 0;
        // Strips leading zeros but keeps one before a point or at the end: "0.05" gives "5",
        // "0.005" gives "0.5".
        while (firstKept + 1 < result.size() && result[firstKept] == u'0' && result[firstKept + 1] != u'.')
            ++firstKept;
        return result.substr(firstKept);
    });
}

// The last two integer digits become the first two decimals, with zeros where digits are short:
// "1250" gives "12.5", "5" gives "0.05".
void nPercentDiv100(const char16_t* text, CXString& out) {
    PercentMove(text, out, [](const Text& integer, const Text& fraction, bool) {
        Text head = integer.size() > 2 ? integer.substr(0, integer.size() - 2) : u"0";
        Text tail = integer.size() >= 2   ? integer.substr(integer.size() - 2)
                    : integer.size() == 1 ? u"0" + integer
                                          : u"00";
        Text result = head + u"." + tail + fraction;
        RemoveTrailingZeros(result);
        return result;
    });
}

// A null cell or a type without a case here leaves the text empty, and out still receives a string
// cell.
void nRoundValueText(const CXValue* cell, CXValue* out, int32_t decimals) {
    CXString text;
    switch (cell ? cell->Type() : 0) {
    case 12: {
        double value = 0;
        if (CXValue::nGetDouble(cell, &value) != 0 || !std::isfinite(value)) {
            text = u"+++++";
            break;
        }
        int32_t places = decimals < 0 ? 0 : decimals > kDecimalsLimit ? kDecimalsLimit : decimals;
        char16_t format[16];
        _snwprintf(format, 16, u"%%1.%df", places);
        format[15] = 0;
        // The first call measures and the second writes, since a large real with many decimals has
        // no handy fixed bound.
        int32_t length = _scwprintf(format, value);
        if (length < 0) break;
        Text buffer(size_t(length) + 1, u'\0');
        _snwprintf(buffer.data(), buffer.size(), format, value);
        text = buffer.c_str();
        break;
    }
    case 10: {
        CXDecimal amount{};
        CXValue::nGetCurrency(cell, amount.bytes);
        CXDecimal::Round(&amount, decimals);
        char16_t buffer[CXDecimal::kTextCapacity];
        CXDecimal::GetText(&amount, buffer);
        text = buffer;
        break;
    }
    case 11:
    case 13: {
        // The conversion works in place, so it is done on a copy and the caller's cell keeps its
        // type.
        CXValue copy(*cell);
        const char16_t* converted = nullptr;
        if (CXValue::ConvertTo(&copy, 18) == 0 && CXValue::nGetString(&copy, &converted) == 0 && converted) {
            text = converted;
            nFormatNumberText(text, -1, decimals, -1, 0, true);
        }
        break;
    }
    default: break;
    }
    // Only zeros go and the point stays: "2.00" ends as "2.", a form the mask code accepts.
    if (text.FindChar(u'.') >= 0) {
        Text trimmed(text.GetText());
        while (!trimmed.empty() && trimmed.back() == u'0') trimmed.pop_back();
        text = trimmed.c_str();
    }
    CXValue::SetType18(out, text.GetText());
}

}  // namespace values
