#include "vm/values/numeric_form.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "abi/vm_value_object.h"
#include "vm/values/type_matrix.h"

namespace vm::values {
namespace {

using Magnitude = unsigned __int128;

constexpr uint32_t kMaxDigits = cabi::kNumericMaxDigits;

Magnitude PowerOfTen(uint32_t exponent) {
    Magnitude power = 1;
    while (exponent--) power *= 10;
    return power;
}

void StoreMagnitude(Magnitude magnitude, uint8_t* form) {
    for (int i = 0; i < 16; ++i) form[i] = uint8_t(magnitude >> (8 * i));
}

Magnitude LoadMagnitude(const uint8_t* form) {
    Magnitude magnitude = 0;
    for (int i = 15; i >= 0; --i) magnitude = magnitude << 8 | form[i];
    return magnitude;
}

}  // namespace

bool DigitsToForm(const std::u16string& digits, uint8_t* form) {
    size_t i = 0;
    const bool negative = i < digits.size() && digits[i] == u'-';
    if (negative) ++i;
    Magnitude magnitude = 0;
    uint32_t significant = 0;
    uint32_t decimals = 0;
    bool inDecimals = false;
    for (; i < digits.size(); ++i) {
        const char16_t c = digits[i];
        if (c == u'.' && !inDecimals) {
            inDecimals = true;
            continue;
        }
        if (c < u'0' || c > u'9') return false;
        if (inDecimals) ++decimals;
        if (significant || c != u'0') ++significant;
        if (significant > kMaxDigits || decimals > kMaxDigits) return false;
        magnitude = magnitude * 10 + (c - u'0');
    }
    StoreMagnitude(magnitude, form);
    form[cabi::kNumericFormDecimals] = uint8_t(decimals);
    form[cabi::kNumericFormSign] = negative ? 1 : 0;
    return true;
}

namespace {

// The shortest digits of a real ("d.ddde+XX") written out in fixed form.
std::u16string FixedDigits(double value) {
    char text[40];
    const auto [end, error] = std::to_chars(text, text + sizeof(text), value, std::chars_format::scientific);
    if (error != std::errc()) return u"0";
    std::u16string digits;
    const char* c = text;
    for (; c < end && *c != 'e'; ++c)
        if (*c != '.') digits.push_back(char16_t(*c));
    int exponent = 0;
    if (c < end) std::from_chars(c + (c[1] == '+' ? 2 : 1), end, exponent);
    const int units = exponent + 1;
    if (units <= 0) return u"0." + std::u16string(size_t(-units), u'0') + digits;
    if (size_t(units) >= digits.size()) return digits + std::u16string(units - digits.size(), u'0');
    return digits.substr(0, units) + u"." + digits.substr(units);
}

}  // namespace

void RealToForm(double value, uint8_t* form) {
    std::u16string digits = FixedDigits(std::fabs(value));
    const size_t point = digits.find(u'.');
    if (point != std::u16string::npos && digits.size() - point - 1 > kMaxDigits) digits.resize(point + 1 + kMaxDigits);
    if (value < 0) digits.insert(0, 1, u'-');
    if (!DigitsToForm(digits, form)) std::memset(form, 0, cabi::kNumericFormSize);
}

uint32_t FormToDigits(const uint8_t* form, std::u16string& digits) {
    const uint32_t decimals = form[cabi::kNumericFormDecimals];
    const uint32_t sign = form[cabi::kNumericFormSign];
    Magnitude magnitude = LoadMagnitude(form);
    if (decimals > kMaxDigits || sign > 1 || magnitude >= PowerOfTen(kMaxDigits)) return kErrOutOfRange;
    std::u16string units;
    do {
        units.insert(units.begin(), char16_t(u'0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude);
    if (units.size() <= decimals) units.insert(0, decimals + 1 - units.size(), u'0');
    if (decimals) units.insert(units.size() - decimals, 1, u'.');
    digits = sign ? u"-" + units : units;
    return kDone;
}

bool FitsNumeric(double value) { return std::isfinite(value) && std::fabs(value) < 1e38; }

}  // namespace vm::values
