/*
 * Formats text, records it in one of two lists and echoes it to the host as UTF-8. Both
 * printf-style entries build their string through Format; the debug one then passes it to
 * OutputDebugStringW, so plain and formatted debug text meet in Record. One mutex guards both
 * lists, and the readers return copies that later output does not change.
 */
#include "platform/system/debug_output.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "platform/text/code_pages.h"
#include "platform/text/format_print.h"

namespace platform::debug_output {
namespace {

std::mutex gLock;
std::vector<std::u16string> gDebug;
std::vector<std::u16string> gConsole;

std::string Utf8(const std::u16string& text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size > 0 ? size : 0), '\0');
    if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::u16string Format(const char16_t* format, va_list arguments) {
    // The measuring pass uses up the list it reads, so it gets a copy and leaves `arguments` for
    // the second pass.
    va_list copy;
    va_copy(copy, arguments);
    int length = _vscwprintf(format, copy);
    va_end(copy);
    if (length <= 0) return {};
    // The extra unit is room for the terminator, which the resize cuts off again: "ab" is written
    // into 3 units and returned with size 2.
    std::u16string text(size_t(length) + 1, u'\0');
    _vsnwprintf(text.data(), text.size(), format, arguments);
    text.resize(size_t(length));
    return text;
}

void Record(std::vector<std::u16string>& lines, std::u16string text, FILE* echo) {
    // Echoing under the same lock keeps the host's output in the order of the recorded lines.
    std::lock_guard guard(gLock);
    std::fputs(Utf8(text).c_str(), echo);
    lines.push_back(std::move(text));
}

}  // namespace

int ConsoleWprintf(const char16_t* format, ...) {
    if (!format) return -1;
    va_list arguments;
    va_start(arguments, format);
    std::u16string text = Format(format, arguments);
    va_end(arguments);
    int length = int(text.size());
    Record(gConsole, std::move(text), stdout);
    return length;
}

std::vector<std::u16string> DebugLines() {
    std::lock_guard guard(gLock);
    return gDebug;
}

std::vector<std::u16string> ConsoleLines() {
    std::lock_guard guard(gLock);
    return gConsole;
}

void Reset() {
    std::lock_guard guard(gLock);
    gDebug.clear();
    gConsole.clear();
}

}  // namespace platform::debug_output

void OutputDebugStringW(LPCWSTR text) {
    if (text) platform::debug_output::Record(platform::debug_output::gDebug, text, stderr);
}

void NKDbgPrintfW(LPCWSTR format, ...) {
    if (!format) return;
    va_list arguments;
    va_start(arguments, format);
    std::u16string text = platform::debug_output::Format(format, arguments);
    va_end(arguments);
    OutputDebugStringW(text.c_str());
}
