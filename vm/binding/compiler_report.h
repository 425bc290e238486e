// Binds the compiler component, which has no tables, and prints what its
// shared compile service answers.
#pragma once
#include <ostream>

namespace vm {

// False, with the reason on `out`, when the compiler does not bind or has
// no compile service.
bool PrintBoundCompiler(std::ostream& out);

}  // namespace vm
