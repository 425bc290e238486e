#include "frame/platform_helpers/shell_execute.h"

#include "platform/system/shell_execute.h"

namespace frame {

uintptr_t nShellExecuteFile(HWND window, const char16_t* verb, const char16_t* file, const char16_t* parameters,
                            const char16_t* directory, int32_t show) {
    SHELLEXECUTEINFO info{};
    info.cbSize = sizeof info;
    info.hwnd = window;
    info.lpVerb = verb;
    info.lpFile = file;
    info.lpParameters = parameters;
    info.lpDirectory = directory;
    info.nShow = show;
    if (!ShellExecuteEx(&info)) return 0;
    const auto instance = reinterpret_cast<uintptr_t>(info.hInstApp);
    return instance ? instance : 33;
}

}  // namespace frame
