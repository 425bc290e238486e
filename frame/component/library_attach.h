// The library's attach and detach, run as its constructor and destructor.
// They are defined with the exports, which every component compiles in; a
// test that compiles the exports in may run them again.
#pragma once

namespace frame {

// Every export refuses (0 or null) until an attach has succeeded, and again
// after a detach.
void AttachComponent();
void DetachComponent();

}  // namespace frame
