// Font character sets, code pages and languages.
#pragma once
#include <cstdint>

namespace frame {

uint32_t nCodePageFromCharset(uint32_t charset);  // 0 when unknown
uint32_t nLanguageFromCharset(uint32_t charset);  // 0 when unknown
uint32_t nCharsetFromLanguage(uint32_t language);
uint8_t nCharsetByteFromLanguage(uint32_t language);
// Sets the thread locale to the character set's language through
// "SetThreadLocale" looked up by name; 0 when there is none.
int32_t bSetThreadLocaleForCharset(uint32_t charset);

}  // namespace frame
