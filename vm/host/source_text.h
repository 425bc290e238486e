// Source files as the host hands them to the compiler: UTF-16 from UTF-8
// when the bytes are valid UTF-8 (a leading byte-order mark dropped), else
// from code page 1252, the device's own encoding.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

std::u16string SourceText(std::string_view bytes);
// The same into a text whose storage is kept, for a run of files.
void SourceText(std::string_view bytes, std::u16string& text);
// Drops one line end (CR LF, LF or CR) at the end of the text.
void DropLastLineEnd(std::u16string& text);
// UTF-16 as UTF-8, for printing.
std::string Utf8Text(std::u16string_view text);

}  // namespace vm
