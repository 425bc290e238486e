// The VM's own entry points, bound by name by the components. Its
// conversions and calculations are in vm/values/.
#include <cstdint>

#include "abi/component_exports.h"
#include "vm/values/value_objects.h"

namespace {
constexpr uint32_t kObjectService = 102;
}

// 102, the object service, is the only interface the VM answers here.
RAZORA_EXPORT void* pQueryProxy(uint32_t id) {
    return id == kObjectService ? vm::values::ObjectService() : nullptr;
}

namespace {
[[maybe_unused]] constexpr cabi::QueryProxyFn kQueryProxy = &pQueryProxy;
}  // namespace
