// A row of a component's list of operations that exist only as declarations
// so far: what is pending, and what it waits for.
#pragma once

namespace frame {

struct PendingOperation {
    const char* name;
    const char* waitsFor;
};

}  // namespace frame
