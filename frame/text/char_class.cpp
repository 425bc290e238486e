/*
 * Plain range checks on single UTF-16 units, and scans of whole texts that treat a null pointer
 * like an empty text.
 */
#include "frame/text/char_class.h"

namespace frame {

int32_t bIsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

int32_t bIsAllDigits(const char16_t* text) {
    for (const char16_t* p = text; p && *p; ++p)
        if (!bIsDigit(*p)) return 0;
    return 1;
}

// The unit is not checked: u'7' gives 7, but u'A' gives 17 and a space gives -16.
int32_t nDigitValue(char16_t unit) { return int32_t(unit) - 0x30; }
int32_t bIsNonAscii(char16_t unit) { return unit > 127; }
int32_t bIsUpperAscii(char16_t unit) { return unit >= u'A' && unit <= u'Z'; }
int32_t bIsLowerAscii(char16_t unit) { return unit >= u'a' && unit <= u'z'; }
int32_t bIsControl(char16_t unit) { return unit < 32; }

int32_t bIsPunctuationAscii(char16_t unit) {
    // The backquote (96) and the units 123 to 126 do not count.
    return (unit >= 33 && unit <= 47) || (unit >= 58 && unit <= 64) || (unit >= 91 && unit <= 95);
}

int32_t bHasBlank(const char16_t* text) {
    for (const char16_t* p = text; p && *p; ++p)
        if (*p == u' ') return 1;
    return 0;
}

int32_t bIsBlankText(const char16_t* text) {
    for (const char16_t* p = text; p && *p; ++p)
        if (*p != 9 && *p != 10 && *p != 13 && *p != 32) return 0;
    return 1;
}

int32_t bIsRtfText(const char16_t* text) {
    if (!text) return 0;
    static constexpr char16_t kHead[] = u"{\\rtf";
    // A shorter text fails at its own terminator, so nothing beyond it is read.
    for (int i = 0; kHead[i]; ++i) {
        char16_t c = text[i];
        if (c >= u'A' && c <= u'Z') c = char16_t(c + 32);
        if (c != kHead[i]) return 0;
    }
    // Index 5 follows the five matched units: "{\RTF1" passes, "{\rtf2" does not.
    return text[5] == u'1' || text[5] == u'{';
}

}  // namespace frame
