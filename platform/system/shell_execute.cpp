#include "platform/system/shell_execute.h"

#include <mutex>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/system/shell_control.h"

namespace platform::shell_control {
namespace {

struct Shell {
    std::mutex lock;
    std::vector<ShellExecuteRecord> records;
    DWORD failure = 0;
    uint32_t failuresDue = 0;
    uintptr_t instance = 0;
};

Shell& TheShell() {
    static Shell* shell = new Shell;
    return *shell;
}

std::u16string Text(LPCWSTR text) { return text ? text : u""; }

}  // namespace

std::vector<ShellExecuteRecord> ShellExecuteRecords() {
    Shell& shell = TheShell();
    std::lock_guard guard(shell.lock);
    return shell.records;
}

void FailShellExecute(DWORD error, uint32_t times) {
    Shell& shell = TheShell();
    std::lock_guard guard(shell.lock);
    shell.failure = error;
    shell.failuresDue = times;
}

void SetShellExecuteInstance(uintptr_t instance) {
    Shell& shell = TheShell();
    std::lock_guard guard(shell.lock);
    shell.instance = instance;
}

void ResetShellExecute() {
    Shell& shell = TheShell();
    std::lock_guard guard(shell.lock);
    shell.records.clear();
    shell.failuresDue = 0;
    shell.instance = 0;
}

}  // namespace platform::shell_control

using namespace platform::shell_control;

BOOL ShellExecuteEx(SHELLEXECUTEINFO* info) {
    if (!info || info->cbSize != sizeof *info || !info->lpFile) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Shell& shell = TheShell();
    std::lock_guard guard(shell.lock);
    const DWORD error = shell.failuresDue ? shell.failure : ERROR_SUCCESS;
    shell.records.push_back(ShellExecuteRecord{info->hwnd, info->fMask, Text(info->lpVerb), Text(info->lpFile),
                                               Text(info->lpParameters), Text(info->lpDirectory), info->nShow, error});
    if (shell.failuresDue) {
        --shell.failuresDue;
        SetLastError(error);
        return FALSE;
    }
    info->hInstApp = reinterpret_cast<HINSTANCE>(shell.instance);
    return TRUE;
}
