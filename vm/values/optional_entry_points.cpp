// The optional entry points, left out of the VM when it is built with
// RAZORA_VM_OPTIONAL_ENTRIES off: the conversion with its further word and
// the addition with its two.
#include <cstdint>

#include "abi/component_exports.h"
#include "abi/vm_exports.h"
#include "vm/values/calculation.h"
#include "vm/values/conversion.h"

using namespace vm::values;

RAZORA_EXPORT uint32_t nConversionDepassementEx(const void* source, uint32_t sourceType, void* buffer,
                                                uint32_t wantedCode, uint32_t) {
    return ConvertValue(source, sourceType, buffer, wantedCode);
}

RAZORA_EXPORT uint32_t nAdditionEx(const void* l, uint32_t lt, const void* r, uint32_t rt, void* result,
                                   uint32_t* resultType, uint32_t, uint32_t, uint32_t) {
    return Calculate(Operation::Add, l, lt, r, rt, result, resultType);
}

namespace {
[[maybe_unused]] constexpr cabi::ConversionExFn kConversionEx = &nConversionDepassementEx;
[[maybe_unused]] constexpr cabi::AdditionExFn kAdditionEx = &nAdditionEx;
}  // namespace
