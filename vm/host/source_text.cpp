#include "vm/host/source_text.h"

#include <climits>

#include "platform/text/code_pages.h"

namespace vm {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// An empty text on a failed conversion. Neither code page makes more UTF-16
// units than it reads bytes, so one pass into a text of that size does.
std::u16string Decode(UINT codePage, DWORD flags, std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return {};
    const int length = static_cast<int>(bytes.size());
    std::u16string text(bytes.size(), u'\0');
    const int written = MultiByteToWideChar(codePage, flags, bytes.data(), length, text.data(), length);
    if (written <= 0) return {};
    text.resize(static_cast<size_t>(written));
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
