#include "vm/host/source_text.h"

#include <algorithm>
#include <climits>

#include "platform/text/code_pages.h"

namespace vm {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// False, with the text emptied, on a failed conversion. Neither code page
// makes more UTF-16 units than it reads bytes, so one pass into a text of
// that size does; the text's storage is kept.
bool Decode(UINT codePage, DWORD flags, std::string_view bytes, std::u16string& text) {
    text.clear();
    if (bytes.empty() || bytes.size() > INT_MAX) return false;
    const int length = static_cast<int>(bytes.size());
    text.resize(bytes.size());
    const int written = MultiByteToWideChar(codePage, flags, bytes.data(), length, text.data(), length);
    text.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return written > 0;
}

// False when the first byte from 0x80 up opens no UTF-8 sequence (it is no
// lead byte, or no continuation byte follows): such text is read as 1252
// without a UTF-8 pass that would fail.
bool MayBeUtf8(std::string_view bytes) {
    const auto high = [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; };
    const auto first = std::find_if(bytes.begin(), bytes.end(), high);
    if (first == bytes.end()) return true;
    const bool isLead = (static_cast<unsigned char>(*first) & 0xC0) == 0xC0;
    const auto next = first + 1;
    return isLead && next != bytes.end() && (static_cast<unsigned char>(*next) & 0xC0) == 0x80;
}

}  // namespace

void SourceText(std::string_view bytes, std::u16string& text) {
    text.clear();
    if (bytes.empty()) return;
    const std::string_view unmarked = bytes.substr(0, 3) == kByteOrderMark ? bytes.substr(3) : bytes;
    if (unmarked.empty()) return;
    if (MayBeUtf8(unmarked) && Decode(CP_UTF8, MB_ERR_INVALID_CHARS, unmarked, text)) return;
    Decode(1252, 0, bytes, text);
}

std::u16string SourceText(std::string_view bytes) {
    std::u16string text;
    SourceText(bytes, text);
    return text;
}

void DropLastLineEnd(std::u16string& text) {
    if (!text.empty() && text.back() == u'\n') {
        text.pop_back();
        if (!text.empty() && text.back() == u'\r') text.pop_back();
        return;
    }
    if (!text.empty() && text.back() == u'\r') text.pop_back();
}

std::string Utf8Text(std::u16string_view text) {
    if (text.empty() || text.size() > INT_MAX / 3) return {};
    const int length = static_cast<int>(text.size());
    std::string out(text.size() * 3, '\0');
    const int written = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(),
                                            static_cast<int>(out.size()), nullptr, nullptr);
    out.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return out;
}

}  // namespace vm
