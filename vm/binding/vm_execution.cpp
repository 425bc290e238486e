// The VM's own Execution entry point, bound by name by the components.
#include <type_traits>

#include "abi/component_exports.h"
#include "vm/binding/vm_settings.h"

RAZORA_EXPORT uintptr_t Execution(uint32_t code, uintptr_t arg) { return vm::AnswerVMExecution(code, arg); }

static_assert(std::is_same_v<decltype(&Execution), cabi::VMExecutionFn>);
