#include "camera/camera_log.h"

#include <atomic>
#include <cstdarg>
#include <string>

#include "platform/files/c_stdio.h"
#include "platform/system/debug_output.h"
#include "platform/system/modules.h"
#include "platform/text/code_pages.h"
#include "platform/text/format_print.h"

namespace camera {
namespace {

using ConsolePrint = int (*)(const char16_t* format, ...);

constexpr size_t kLineUnits = 256;
constexpr UINT kFileCodePage = 1252;
const char16_t kLogFile[] = u"\\storage\\Lumisnap\\clog.txt";
const char16_t kConsoleLibrary[] = u"coredll.dll";
const char kConsoleEntry[] = "wprintf";

std::atomic<bool> gConsoleOn{true};
std::atomic<ConsolePrint> gPrint{nullptr};

ConsolePrint FindPrint() {
    if (ConsolePrint known = gPrint.load()) return known;
    HMODULE library = LoadLibraryW(kConsoleLibrary);
    auto print = library ? platform::modules::EntryPoint<ConsolePrint>(library, kConsoleEntry) : nullptr;
    if (print) gPrint = print;
    return print;
}

void AppendToFile(const char16_t* line) {
    FILE* file = _wfopen(kLogFile, u"a+t");
    if (!file) return;
    int size = WideCharToMultiByte(kFileCodePage, 0, line, -1, nullptr, 0, nullptr, nullptr);
    if (size > 1) {
        std::string bytes(size_t(size), '\0');
        WideCharToMultiByte(kFileCodePage, 0, line, -1, bytes.data(), size, nullptr, nullptr);
        std::fwrite(bytes.data(), 1, size_t(size - 1), file);
    }
    std::fclose(file);
}

}  // namespace

void Log(int category, const char16_t* format, ...) {
    if (category >= kLogCamera && category <= kLogMediaq) return;
    char16_t line[kLineUnits];
    va_list arguments;
    va_start(arguments, format);
    _vsnwprintf(line, kLineUnits, format, arguments);
    va_end(arguments);
    line[kLineUnits - 1] = u'\0';
    if (!gConsoleOn) {
        OutputDebugStringW(line);
        return;
    }
    ConsolePrint print = FindPrint();
    if (!print) {
        gConsoleOn = false;
        return;
    }
    print(u"%s", line);
    AppendToFile(line);
}

void ResetLog() {
    gConsoleOn = true;
    gPrint = nullptr;
}

}  // namespace camera
