// WndProcChamp: the window procedure a chart installs on its control
// window. Exported under its C++ decoration (abi/chart_control.h).
#pragma once
#include "platform/window/window_types.h"

__attribute__((visibility("default"))) LRESULT WndProcChamp(HWND window, UINT message, WPARAM wParam,
                                                            LPARAM lParam);
