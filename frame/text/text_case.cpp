/*
 * Changes case in place and searches without regard to case, taking lengths from TextLength so
 * that null counts as empty.
 */
#include "frame/text/text_case.h"

#include "frame/text/text_copy.h"
#include "platform/text/char_case.h"

namespace frame {

void UpperCaseText(char16_t* text) {
    if (text) CharUpperBuffW(text, DWORD(TextLength(text)));
}

void LowerCaseText(char16_t* text) {
    if (text) CharLowerBuffW(text, DWORD(TextLength(text)));
}

const char16_t* pFindTextNoCase(const char16_t* text, const char16_t* pattern) {
    const int32_t length = TextLength(text);
    const int32_t patternLength = TextLength(pattern);
    if (patternLength > length) return nullptr;
    // A length of 4 and a pattern of 2 try starts 0 to 2; an empty pattern matches at once.
    for (int32_t start = 0; start + patternLength <= length; ++start) {
        int32_t k = 0;
        while (k < patternLength && UpperChar16(text[start + k]) == UpperChar16(pattern[k])) ++k;
        if (k == patternLength) return text + start;
    }
    return nullptr;
}

}  // namespace frame
