// A test switch: measuring text on one chosen context fails, so that code
// falling back to another context (the screen's) can be exercised.
#pragma once
#include "platform/win_types.h"

namespace platform::gdi {

// GetTextExtentPoint32W and GetTextExtentExPointW on `dc` answer FALSE
// (ERROR_INVALID_PARAMETER) until the switch is set to another context or null.
void FailTextExtentsOn(HDC dc);

}  // namespace platform::gdi
