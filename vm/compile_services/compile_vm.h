// The VM's side of a compile service's binding: the VM interface given to
// BindToVM (objects by number, the target code, the language flag, the
// option word and identifier resolution), the VM objects 16, 9 and 6, and
// the VM's error list (object 17) with its error objects.
#pragma once
#include <cstdint>

#include "abi/compile_service.h"
#include "vm/compile_services/vm_error_list.h"

namespace vm {

// One VM interface for every compile service of the process.
cabi::ICompileVM* CompileVMInterface();
// The error list the interface hands out as object 17.
VMErrorList& CompileErrors();

}  // namespace vm
