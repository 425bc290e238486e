// Texts as the HTML writer puts them into markup: UTF-8 with the five
// markup characters escaped and control characters left out; colours as
// CSS.
#pragma once
#include <cstdint>
#include <string>

namespace vm {

std::string EscapeMarkup(const std::u16string& text);
std::string EscapeMarkup(const std::string& latin1);
// 0x00BBGGRR as "#rrggbb".
std::string CssColour(uint32_t colour);

}  // namespace vm
