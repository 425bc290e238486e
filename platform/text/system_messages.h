// The system's texts for its error codes (French, each ending in CR LF).
#pragma once
#include "platform/win_types.h"

// Null when the system has no text for the code.
const char16_t* SystemMessageText(DWORD code);
