/*
 * Reads integers and reals from 8-bit or 16-bit text, and turns reals back into digits. The public
 * readers are thin wrappers: integers go through ReadInteger with the limits of the result, reals
 * through ReadReal, which lets ScanReal pick out the number as ASCII before strtod_l converts it
 * in the locale from CLocale. _gcvt and _fcvt print with _snprintf and then rearrange the text.
 */
#include "platform/text/number_text.h"

#include "platform/text/format_print.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string>

namespace {

constexpr int kMaxDigits = 349;

template <class Unit>
bool IsBlank(Unit unit) {
    return unit == Unit(' ') || (unit >= Unit('\t') && unit <= Unit('\r'));
}

template <class Unit>
bool IsDigit(Unit unit) {
    return unit >= Unit('0') && unit <= Unit('9');
}

template <class Unit>
int64_t ReadInteger(const Unit* text, int64_t low, int64_t high) {
    if (!text) return 0;
    while (IsBlank(*text)) ++text;
    bool negative = *text == Unit('-');
    if (*text == Unit('-') || *text == Unit('+')) ++text;
    // Accumulated as a negative number, which reaches the lowest value.
    int64_t value = 0;
    for (; IsDigit(*text); ++text) {
        int digit = int(*text - Unit('0'));
        // Tells whether value * 10 - digit would fall below low, without computing it. With low
        // -2147483648 and value -214748364, digit 8 gives the bound -214748364 and passes; digit 9
        // gives -214748363 and saturates.
        if (value < (low + digit) / 10) {
            value = low;
            while (IsDigit(*text)) ++text;
            break;
        }
        value = value * 10 - digit;
    }
    // low has no positive counterpart, so it is caught before the negation: "2147483648" read for
    // 32 bits gives 2147483647.
    if (!negative) return value < -high ? high : -value;
    return value;
}

// The length of the decimal number at text (after blanks), copied as ASCII.
template <class Unit>
size_t ScanReal(const Unit* text, std::string& number) {
    size_t i = 0;
    while (IsBlank(text[i])) ++i;
    size_t start = i;
    if (text[i] == Unit('+') || text[i] == Unit('-')) ++i;
    size_t digits = 0;
    while (IsDigit(text[i])) ++i, ++digits;
    if (text[i] == Unit('.')) {
        ++i;
        while (IsDigit(text[i])) ++i, ++digits;
    }
    // A lone sign or point is no number; the 0 makes ReadReal leave *end at the very start, before
    // the blanks.
    if (digits == 0) return 0;
    if (text[i] == Unit('e') || text[i] == Unit('E')) {
        // An exponent counts only with digits: "2e+" backs up to the mark, giving 2 with *end at
        // the "e".
        size_t mark = i++;
        if (text[i] == Unit('+') || text[i] == Unit('-')) ++i;
        if (!IsDigit(text[i])) {
            i = mark;
        } else {
            while (IsDigit(text[i])) ++i;
        }
    }
    for (size_t k = start; k < i; ++k) number.push_back(char(text[k]));
    return i;
}

locale_t CLocale() {
    static locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

template <class Unit>
double ReadReal(const Unit* text, Unit** end) {
    std::string number;
    size_t length = text ? ScanReal(text, number) : 0;
    if (end) *end = const_cast<Unit*>(text + length);
    if (length == 0) return 0;
    // ScanReal has already cut the text to sign, digits, point and exponent, so "0x10" arrives
    // here as "0".
    return strtod_l(number.c_str(), nullptr, CLocale());
}

}  // namespace

char* _gcvt(double value, int digits, char* buffer) {
    if (!buffer) return nullptr;
    int precision = digits < 1 ? 1 : digits > kMaxDigits ? kMaxDigits : digits;
    char text[kMaxDigits + 32];
    _snprintf(text, sizeof text, "%.*g", precision, value);
    text[sizeof text - 1] = 0;
    std::string result = text;
    if (result.find('.') == std::string::npos && std::isfinite(value)) {
        // The point goes before an exponent, or else at the end: "100" becomes "100.".
        size_t e = result.find('e');
        result.insert(e == std::string::npos ? result.size() : e, 1, '.');
    }
    std::memcpy(buffer, result.c_str(), result.size() + 1);
    return buffer;
}

char* _fcvt(double value, int count, int* decimal, int* sign) {
    thread_local std::string digits;
    int fraction = count < 0 ? 0 : count > kMaxDigits ? kMaxDigits : count;
    if (sign) *sign = value < 0 ? 1 : 0;
    // The first call only measures; the second needs one unit more for the terminator, which the
    // resize then drops.
    int length = _snprintf(nullptr, 0, "%.*f", fraction, std::fabs(value));
    std::string text(size_t(length) + 1, '\0');
    _snprintf(text.data(), text.size(), "%.*f", fraction, std::fabs(value));
    text.resize(size_t(length));
    size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string tail = point == std::string::npos ? "" : text.substr(point + 1);
    int position = int(whole.size());
    digits = whole + tail;
    // A lone zero before the point is not a digit of the result. 0.00123 with count 5 has the tail
    // "00123", so digits become "123" and the position -2; 3.14159 with count 2 gives "314" and 1.
    if (whole == "0") {
        size_t zeros = tail.find_first_not_of('0');
        if (zeros == std::string::npos) {
            digits = tail.empty() ? "0" : tail;
            position = 0;
        } else {
            digits = tail.substr(zeros);
            position = -int(zeros);
        }
    }
    if (decimal) *decimal = position;
    return digits.data();
}

LONGLONG _atoi64(const char* text) {
    return ReadInteger(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

LONGLONG _wtoi64(const char16_t* text) {
    return ReadInteger(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

LONG _wtol(const char16_t* text) {
    return LONG(ReadInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int _wtoi(const char16_t* text) { return _wtol(text); }

double CLocaleWcstod(const char16_t* text, char16_t** end) { return ReadReal(text, end); }

// nullptr offers no type to deduce Unit from, so it is named.
double _wtof(const char16_t* text) { return ReadReal<char16_t>(text, nullptr); }

double CLocaleStrtod(const char* text, char** end) { return ReadReal(text, end); }

double CLocaleAtof(const char* text) { return ReadReal<char>(text, nullptr); }
