// Mapping of device register windows by their kernel virtual address.
#pragma once
#include "platform/win_types.h"

namespace camera {

// The window's address in this process, or null (with a debug message).
volatile ULONG* MapRegisterWindow(ULONG address, ULONG size);
// Releases the whole reservation behind a mapped window; null is ignored.
void UnmapRegisterWindow(volatile void* window);

}  // namespace camera
