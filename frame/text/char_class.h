// Classification of single UTF-16 units and of whole texts.
#pragma once
#include <cstdint>

namespace frame {

int32_t bIsDigit(char16_t unit);
int32_t bIsAllDigits(const char16_t* text);  // an empty text counts
int32_t nDigitValue(char16_t unit);
int32_t bIsNonAscii(char16_t unit);
int32_t bIsUpperAscii(char16_t unit);
int32_t bIsLowerAscii(char16_t unit);
int32_t bIsControl(char16_t unit);
int32_t bIsPunctuationAscii(char16_t unit);
int32_t bHasBlank(const char16_t* text);
int32_t bIsBlankText(const char16_t* text);
int32_t bIsRtfText(const char16_t* text);

}  // namespace frame
