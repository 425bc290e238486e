// The system's case mapping on NUL-terminated UTF-16 texts.
#pragma once

namespace frame {

void UpperCaseText(char16_t* text);
void LowerCaseText(char16_t* text);
// First occurrence, units compared after upper-casing; null when absent or
// when the pattern is longer than the text.
const char16_t* pFindTextNoCase(const char16_t* text, const char16_t* pattern);

}  // namespace frame
