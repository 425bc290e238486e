// Prints what each loaded component exports.
#pragma once
#include <ostream>

#include "vm/host/component_set.h"

namespace vm {

// One block per component: a heading with its names and the count, then
// one exported name per line. Answers false when a file could not be read.
bool PrintExports(const ComponentSet& components, std::ostream& out);

}  // namespace vm
