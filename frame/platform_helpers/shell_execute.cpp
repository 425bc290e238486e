#include "frame/platform_helpers/shell_execute.h"

namespace frame {

uintptr_t nShellExecuteFile(HWND, const char16_t*, const char16_t*, const char16_t*, const char16_t*, int32_t) {
    return 0;
}

}  // namespace frame
