// Lookups in the registered window classes.
#pragma once
#include "platform/window/window_state.h"

#include <string_view>

namespace platform::window {

// A class named by text or by atom (a name pointer below 0x10000). Lock held.
std::shared_ptr<WindowClass> FindClassLocked(LPCWSTR name);

// Class names and window titles compare as the system compares them,
// ignoring case.
bool SameNameIgnoringCase(std::u16string_view a, std::u16string_view b);

} // namespace platform::window
