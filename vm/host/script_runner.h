// Runs the calls of a script against the bound components: each call is
// looked up in their tables and its syntax chosen. The VM does not call
// handlers yet, so each call is reported as not run (or answered "not
// available on this platform" when its syntax has no handler), and the run
// fails.
#pragma once
#include <ostream>

#include "vm/host/call_script.h"
#include "vm/host/component_set.h"

namespace vm {

// Answers the number of calls that did not run or were refused.
int RunCalls(const CallScript& script, const ComponentSet& components, std::ostream& out);

}  // namespace vm
