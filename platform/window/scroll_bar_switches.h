// Test control of scroll bars.
#pragma once

namespace platform::window {

// Some devices show both bars when one first appears on a window that had
// neither: with this on, the other bar's style bit is set as well. Off by
// default.
void SetScrollBarsAppearTogether(bool together);

} // namespace platform::window
