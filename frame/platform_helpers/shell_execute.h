// Opening a document through the shell.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

namespace frame {

// ShellExecuteEx with these fields and no mask: 0 when it fails, else the
// instance value it reports (33 for 0).
uintptr_t nShellExecuteFile(HWND window, const char16_t* verb, const char16_t* file, const char16_t* parameters,
                            const char16_t* directory, int32_t show);

}  // namespace frame
