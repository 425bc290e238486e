// Prints what each loaded component is and exports.
#pragma once
#include <ostream>

#include "vm/host/component_set.h"

namespace vm {

// One line per component: its name, file, version, the number of its
// exports and of its script functions, syntaxes, constants and
// properties; with `withExports`, each exported name on a line of its own
// after it. Answers false when a file could not be read.
bool PrintComponents(const ComponentSet& components, bool withExports, std::ostream& out);

}  // namespace vm
