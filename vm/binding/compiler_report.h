// Prints what the bound compiler component, which has no tables, answers
// for its binding and its shared compile service.
#pragma once
#include <ostream>

#include "vm/binding/component_binding.h"

namespace vm {

// False, with the reason on `out`, when the compiler has no compile service.
bool PrintBoundCompiler(const ComponentBinding& binding, std::ostream& out);

}  // namespace vm
