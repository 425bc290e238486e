// The VM's module: the handle of this library, in which the components look
// up the VM's entry points by name.
#pragma once
#include "platform/win_types.h"

namespace vm {

HMODULE ThisModule();

}  // namespace vm
