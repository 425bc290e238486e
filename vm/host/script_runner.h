// Runs the calls of a script against the loaded components. The binding
// and the dispatch of script calls are not built yet: each call is reported
// as not run, and the run fails.
#pragma once
#include <ostream>

#include "vm/host/call_script.h"
#include "vm/host/component_set.h"

namespace vm {

// Answers the number of calls that did not run.
int RunCalls(const CallScript& script, const ComponentSet& components, std::ostream& out);

}  // namespace vm
