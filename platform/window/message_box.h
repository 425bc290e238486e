// Message boxes without a screen: every box is recorded and answered from
// the queue of answers that tests fill (message_box_script.h); with none
// queued, the box's default button answers.
#pragma once
#include "platform/window/window_types.h"

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);
