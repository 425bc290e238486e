// UTF-8 and UTF-16 texts of the VM's own: script literals, answers and XML
// documents. Invalid units become replacement characters.
#pragma once
#include <string>

#include "platform/text/code_pages.h"

namespace vm {

inline std::string Utf8(const char16_t* text, int length = -1) {
    if (!text) return {};
    if (length < 0) length = int(std::char_traits<char16_t>::length(text));
    if (!length) return {};
    std::string out(size_t(length) * 3, '\0');
    const int n = WideCharToMultiByte(CP_UTF8, 0, reinterpret_cast<LPCWSTR>(text), length, out.data(), int(out.size()),
                                      nullptr, nullptr);
    out.resize(n > 0 ? size_t(n) : 0);
    return out;
}

inline std::string Utf8(const std::u16string& text) { return Utf8(text.data(), int(text.size())); }

inline std::u16string Utf16(const char* text, int length) {
    if (!text || length <= 0) return {};
    std::u16string out(size_t(length), u'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, text, length, reinterpret_cast<LPWSTR>(out.data()), length);
    out.resize(n > 0 ? size_t(n) : 0);
    return out;
}

}  // namespace vm
