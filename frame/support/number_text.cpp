/*
 * Turns numbers into text and back, and copies or converts texts between UTF-16 and code page
 * 1252. The number writers fill a buffer the caller provides and return it, while the allocating
 * functions return a block. The number readers first pass through Narrow, which makes a bounded
 * copy on the stack for the narrow-text parsers.
 */
#include "frame/support/number_text.h"

#include <cstdlib>
#include <cstring>

#include "frame/text/code_page_conversion.h"
#include "frame/text/text_copy.h"
#include "platform/text/code_pages.h"
#include "platform/text/number_text.h"

namespace frame {
namespace {

constexpr int32_t kNarrowLimit = 100;

}  // namespace

char16_t* TextFromUInt64(uint64_t value, char16_t* target, uint32_t radix) {
    // Room for 64 binary digits. The radix must be 2 to 36: 0 would divide by zero and 1 would
    // never end.
    char16_t scratch[65];
    int32_t length = 0;
    do {
        const uint32_t digit = uint32_t(value % radix);
        // Digits come out lowest first and are reversed below; 87 + 10 is 'a', so 255 in radix 16
        // gives "ff".
        scratch[length++] = char16_t(digit <= 9 ? 48 + digit : 87 + digit);
        value /= radix;
    } while (value);
    for (int32_t i = 0; i < length; ++i) target[i] = scratch[length - 1 - i];
    target[length] = 0;
    return target;
}

char16_t* TextFromInt64(int64_t value, char16_t* target, uint32_t radix) {
    if (value >= 0) return TextFromUInt64(uint64_t(value), target, radix);
    target[0] = u'-';
    // Negating as unsigned avoids overflow for the smallest int64_t, whose magnitude has no signed
    // form.
    TextFromUInt64(0 - uint64_t(value), target + 1, radix);
    return target;
}

char16_t* TextFromReal(double value, int32_t digits, char16_t* target) {
    char narrow[64];
    if (digits < 1) digits = 1;
    if (digits > 40) digits = 40;
    _gcvt(value, digits, narrow);
    // The target needs room for 64 units.
    const int written = MultiByteToWideChar(kCodePage1252, 0, narrow, -1, target, 64);
    if (written <= 0) target[0] = 0;
    return target;
}

// The conversion, or an empty text when there is nothing to convert.
char* pWideToAnsiAlloc(const char16_t* text, int32_t count) {
    if (count < 0) count = TextLength(text);
    char* result = nullptr;
    if (count && bWideToMultiByteAlloc(text, count, &result, nullptr, kCodePage1252)) return result;
    // Also reached when the conversion fails, so null means only that this allocation failed.
    result = static_cast<char*>(std::malloc(1));
    if (result) result[0] = 0;
    return result;
}

char16_t* pAnsiToWideAlloc(const char* text, int32_t count) {
    if (count < 0) count = int32_t(std::strlen(text));
    char16_t* result = nullptr;
    if (count && bMultiByteToWideAlloc(text, count, kCodePage1252, &result, nullptr, 0)) return result;
    result = pAllocText(0);
    if (result) result[0] = 0;
    return result;
}

char16_t* TextDupN(const char16_t* text, int32_t count) {
    // A count of 0 does not ask for an empty text.
    return count < 1 ? pDupText(text) : pDupTextN(count, text);
}

namespace {

// The text narrowed to at most kNarrowLimit bytes, for the C run-time readers.
void Narrow(const char16_t* text, char (&out)[kNarrowLimit + 1]) {
    const int32_t count = nTextLengthMax(text, kNarrowLimit);
    const int32_t written =
        count ? WideCharToMultiByte(kCodePage1252, 0, text, count, out, kNarrowLimit, nullptr, nullptr)
              : 0;
    // With an explicit count the conversion writes no terminator; the extra array element holds
    // it.
    out[written > 0 ? written : 0] = 0;
}

}  // namespace

int64_t nTextToInt64(const char16_t* text) {
    char narrow[kNarrowLimit + 1];
    Narrow(text, narrow);
    return _atoi64(narrow);
}

double rTextToReal(const char16_t* text) {
    char narrow[kNarrowLimit + 1];
    Narrow(text, narrow);
    return CLocaleAtof(narrow);
}

}  // namespace frame
