// Runs the calls of a script against the bound components: each call is
// looked up in their tables, its syntax chosen and its handler called with
// the component's object (pQueryProxy 60, started with the VM host at its
// first call and kept for the run). A syntax without a handler is answered
// "not available on this platform".
#pragma once
#include <ostream>

#include "vm/host/call_script.h"
#include "vm/host/component_set.h"

namespace vm {

// Answers the number of calls that did not run or were refused.
int RunCalls(const CallScript& script, const ComponentSet& components, std::ostream& out);

}  // namespace vm
