// The entry points the VM binds by name. Until the binding is built they
// refuse every request.
#include "abi/component_exports.h"

RAZORA_EXPORT uintptr_t InfoComposante(uint32_t, uintptr_t) { return 0; }
RAZORA_EXPORT void CommandeComposante(uint32_t, uintptr_t) {}
RAZORA_EXPORT uint32_t GeneralParam(uint32_t, uintptr_t) { return 0; }
RAZORA_EXPORT uint32_t Execution(uint32_t, void*) { return 0; }
RAZORA_EXPORT void* pQueryProxy(uint32_t) { return nullptr; }
RAZORA_EXPORT void DeclareProxy(uint32_t*, char16_t*, uint32_t*, char16_t*) {}
RAZORA_EXPORT uint32_t bInitQNConvFromVM(void*, int32_t, int32_t, uintptr_t) { return 0; }
RAZORA_EXPORT uint32_t bInitQNCalcFromVM(void*, int32_t, int32_t, uintptr_t) { return 0; }
