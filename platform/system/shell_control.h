// Test control of ShellExecuteEx: read back every request and make the next
// ones fail.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace platform::shell_control {

// A null text is recorded as empty; `error` is 0 for a call that succeeded.
struct ShellExecuteRecord {
    HWND window;
    ULONG mask;
    std::u16string verb;
    std::u16string file;
    std::u16string parameters;
    std::u16string directory;
    int show;
    DWORD error;
};

std::vector<ShellExecuteRecord> ShellExecuteRecords();
// The next `times` requests fail with `error`; they are recorded all the same.
void FailShellExecute(DWORD error, uint32_t times = 1);
// The hInstApp that successful requests report.
void SetShellExecuteInstance(uintptr_t instance);
// Forgets the records and the failures still due; the instance goes back to 0.
void ResetShellExecute();

}  // namespace platform::shell_control
