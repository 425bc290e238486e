// The execution calls of the VM's "VM" object: pushed arguments and a
// result cell for the element calls of a component's window code, and the
// component-window token.
#pragma once

#include "abi/window_engine.h"

namespace vm {

// A new one, deleted by its owner.
cabi::WindowExecution* NewWindowExecution();
void DeleteWindowExecution(cabi::WindowExecution* execution);

}  // namespace vm
