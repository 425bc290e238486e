#include "vm/host/source_text.h"

#include <climits>

#include "platform/text/code_pages.h"

namespace vm {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An empty text on a failed conversion.
std::u16string Decode(UINT codePage, DWORD flags, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return {};
    const int length = static_cast<int>(bytes.size());
    const int needed = MultiByteToWideChar(codePage, flags, bytes.data(), length, nullptr, 0);
    if (needed <= 0) return {};
    std::u16string text(static_cast<size_t>(needed), u'\0');
    if (MultiByteToWideChar(codePage, flags, bytes.data(), length, text.data(), needed) != needed) return {};
    return text;
}

}  // namespace

std::u16string SourceText(std::string_view bytes) {
    if (bytes.empty()) return {};
    const std::string_view unmarked = bytes.substr(0, 3) == kByteOrderMark ? bytes.substr(3) : bytes;
    if (unmarked.empty()) return {};
    std::u16string text = Decode(CP_UTF8, MB_ERR_INVALID_CHARS, unmarked);
    return text.empty() ? Decode(1252, 0, bytes) : text;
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
