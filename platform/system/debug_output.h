// The debugger's output and the system library's console print ("wprintf"
// in "coredll.DLL"). Both are recorded for tests and echoed to the host's
// standard error and standard output.
#pragma once
#include <string>
#include <vector>

#include "platform/win_types.h"

void OutputDebugStringW(LPCWSTR text);
// The kernel's formatted debug print (the formatting of _vsnwprintf).
void NKDbgPrintfW(LPCWSTR format, ...);

namespace platform::debug_output {

// The console print entry: formats as _vsnwprintf does, without a bound.
int ConsoleWprintf(const char16_t* format, ...);

std::vector<std::u16string> DebugLines();
std::vector<std::u16string> ConsoleLines();
void Reset();

}  // namespace platform::debug_output
