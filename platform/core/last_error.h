// The calling thread's last-error code.
#pragma once
#include "platform/win_types.h"

DWORD GetLastError();
void SetLastError(DWORD code);
