// Signatures of the entry points a component exports and the VM binds by
// name. Arguments that may carry a pointer are uintptr_t.
#pragma once
#include <cstdint>

namespace cabi {

using InfoComposanteFn = uintptr_t (*)(uint32_t code, uintptr_t arg);
using CommandeComposanteFn = void (*)(uint32_t code, uintptr_t arg);
using GeneralParamFn = uint32_t (*)(uint32_t code, uintptr_t value);
using ExecutionFn = uint32_t (*)(uint32_t code, void* record);
using QueryProxyFn = void* (*)(uint32_t id);
// pQueryProxyEx: an identifier and one more argument.
using QueryProxyExFn = void* (*)(uint32_t id, uintptr_t arg);
// Four out-parameters: identifier, name, identifier, name (UTF-16 buffers).
using DeclareProxyFn = void (*)(uint32_t* id1, char16_t* name1, uint32_t* id2, char16_t* name2);
// bInitQNConvFromVM and bInitQNCalcFromVM: VM module, version, subversion, spare.
using InitFromVMFn = uint32_t (*)(void* vmModule, int32_t version, int32_t subversion, uintptr_t spare);

// The VM's own Execution, bound by name by the components: setting 3
// answers a pointer.
using VMExecutionFn = uintptr_t (*)(uint32_t code, uintptr_t arg);

// Export names, one table for the loader and the checks.
inline constexpr const char* kInfoComposante = "InfoComposante";
inline constexpr const char* kCommandeComposante = "CommandeComposante";
inline constexpr const char* kGeneralParam = "GeneralParam";
inline constexpr const char* kExecution = "Execution";
inline constexpr const char* kQueryProxy = "pQueryProxy";
inline constexpr const char* kQueryProxyEx = "pQueryProxyEx";
inline constexpr const char* kDeclareProxy = "DeclareProxy";
inline constexpr const char* kInitConvFromVM = "bInitQNConvFromVM";
inline constexpr const char* kInitCalcFromVM = "bInitQNCalcFromVM";

}  // namespace cabi

// Marks a definition the component may export; its version script decides.
#define RAZORA_EXPORT extern "C" __attribute__((visibility("default")))
