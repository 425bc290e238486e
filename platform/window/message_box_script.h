// Test control of MessageBoxW: queue the answers the next boxes give and read
// back every box shown. Answers are taken in order; an answer that is not
// one of the box's buttons is dropped and the default button answers.
#pragma once
#include "platform/window/window_types.h"

#include <string>
#include <vector>

namespace platform::window {

struct MessageBoxRecord {
    HWND owner;
    std::u16string caption;
    std::u16string text;
    UINT flags;
    int answer;
};

void QueueMessageBoxAnswer(int answer);
std::vector<MessageBoxRecord> MessageBoxRecords();
// Forgets the records and the answers still queued.
void ResetMessageBoxScript();

} // namespace platform::window
