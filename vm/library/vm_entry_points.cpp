// The VM's own entry points, bound by name by the components. All pending
// (vm/library/pending_operations.h) until the binding is built.
#include <cstdint>

#include "abi/component_exports.h"
#include "abi/vm_exports.h"
#include "vm/library/pending_operations.h"

using vm::kStatusNotAvailable;

RAZORA_EXPORT void* pQueryProxy(uint32_t) { return nullptr; }

RAZORA_EXPORT uint32_t nConversionDepassement(const void*, uint32_t, void*, uint32_t) { return kStatusNotAvailable; }
RAZORA_EXPORT void FinConversion(void*, uint32_t) {}

#define VM_TYPE_TEST(name) \
    RAZORA_EXPORT uint32_t name(uint32_t) { return 0; }
#define VM_TYPE_RULE(name) \
    RAZORA_EXPORT uint32_t name(uint32_t, uint32_t) { return 0; }
#define VM_BINARY(name)                                                                           \
    RAZORA_EXPORT uint32_t name(const void*, uint32_t, const void*, uint32_t, void*, uint32_t*, uint32_t) { \
        return kStatusNotAvailable;                                                               \
    }
#define VM_COMPARE(name)                                                                         \
    RAZORA_EXPORT uint32_t name(const void*, uint32_t, const void*, uint32_t, int32_t*, uint32_t) { \
        return kStatusNotAvailable;                                                              \
    }

VM_TYPE_TEST(bIsBoolean)
VM_TYPE_TEST(bNegatif)
VM_TYPE_TEST(bIsString)
VM_TYPE_RULE(bCanCompare)
VM_TYPE_RULE(wAjoute)
VM_TYPE_RULE(wSoustrait)
VM_TYPE_RULE(wMultiplie)
VM_TYPE_RULE(wDivise)
VM_TYPE_RULE(wModulo)
VM_COMPARE(nComparaison)
VM_COMPARE(nEgalite)
VM_COMPARE(nSuperieur)
VM_COMPARE(nInferieur)
VM_COMPARE(nPresqueEgal)
VM_COMPARE(nSoupleEgal)
VM_COMPARE(nCommencePar)
VM_COMPARE(nETLogique)
VM_COMPARE(nOULogique)
RAZORA_EXPORT uint32_t nNONLogique(const void*, uint32_t, int32_t*, uint32_t) { return kStatusNotAvailable; }
RAZORA_EXPORT uint32_t nNegation(const void*, uint32_t, void*, uint32_t*, uint32_t) { return kStatusNotAvailable; }
VM_BINARY(nAddition)
VM_BINARY(nSoustraction)
VM_BINARY(nMultiplication)
VM_BINARY(nDivision)
VM_BINARY(nModulo)

// The signatures above are those the components bind.
namespace {
[[maybe_unused]] constexpr cabi::QueryProxyFn kQueryProxy = &pQueryProxy;
[[maybe_unused]] constexpr cabi::ConversionFn kConversion = &nConversionDepassement;
[[maybe_unused]] constexpr cabi::FinConversionFn kFinConversion = &FinConversion;
[[maybe_unused]] constexpr cabi::TypeTestFn kTypeTest = &bIsBoolean;
[[maybe_unused]] constexpr cabi::TypePairTestFn kTypePairTest = &bCanCompare;
[[maybe_unused]] constexpr cabi::TypeRuleFn kTypeRule = &wAjoute;
[[maybe_unused]] constexpr cabi::CompareFn kCompare = &nEgalite;
[[maybe_unused]] constexpr cabi::UnaryLogicFn kUnaryLogic = &nNONLogique;
[[maybe_unused]] constexpr cabi::UnaryCalcFn kUnary = &nNegation;
[[maybe_unused]] constexpr cabi::BinaryCalcFn kBinary = &nAddition;
}  // namespace
