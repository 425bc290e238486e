// The VM's conversion and calculation entry points, which the components
// bind by name (abi/vm_exports.h), over the one matrix of type_matrix.h.
#include <cstdint>

#include "abi/component_exports.h"
#include "abi/vm_exports.h"
#include "vm/values/calculation.h"
#include "vm/values/conversion.h"
#include "vm/values/script_value.h"

using namespace vm::values;

RAZORA_EXPORT uint32_t nConversionDepassement(const void* source, uint32_t sourceType, void* buffer,
                                              uint32_t wantedCode) {
    // The status goes back unchanged. By type_matrix.h 1 to 99 still mean done, so a nonzero
    // status is not by itself a failure.
    return ConvertValue(source, sourceType, buffer, wantedCode);
}

// The buffer carries no type of its own, so wantedCode must be the code the value was stored
// under: it decides whether a heap text (18), a VM block (19, 28) or a value object (13) is
// released.
RAZORA_EXPORT void FinConversion(void* buffer, uint32_t wantedCode) { ReleaseStored(buffer, wantedCode); }

RAZORA_EXPORT uint32_t bIsBoolean(uint32_t type) { return ClassOf(type) == TypeClass::Boolean; }

// Tells whether a type has room for negative values, not whether a value is negative: code 6 gives
// 1, code 2 gives 0, and so do texts, dates and unknown codes.
RAZORA_EXPORT uint32_t bNegatif(uint32_t type) {
    switch (ClassOf(type)) {
        case TypeClass::Signed:
        case TypeClass::Currency:
        case TypeClass::Real:
        case TypeClass::Object:
        case TypeClass::Duration: return 1;
        default: return 0;
    }
}

RAZORA_EXPORT uint32_t bIsString(uint32_t type) {
    return ClassOf(type) == TypeClass::Text || ClassOf(type) == TypeClass::Char;
}

// Compare rules between different classes are listed in both orders, so swapping the types does
// not change the answer. A text (18) compares with a signed integer (6) but not with a boolean
// (1).
RAZORA_EXPORT uint32_t bCanCompare(uint32_t leftType, uint32_t rightType) {
    return OperationAnswer(Operation::Compare, ClassOf(leftType), ClassOf(rightType)) != Answer::No;
}

// Works from the type codes alone, before any value is known. The name becomes the exported symbol
// that components look up, so renaming one breaks its binding.
#define VM_TYPE_RULE(name, op) \
    RAZORA_EXPORT uint32_t name(uint32_t l, uint32_t r) { return ResultTypeOf(Operation::op, l, r); }
// Each of these five uses the same enumerator as its VM_BINARY counterpart below; changing only
// one would let the announced type and the calculated one differ.
VM_TYPE_RULE(wAjoute, Add)
VM_TYPE_RULE(wSoustrait, Subtract)
VM_TYPE_RULE(wMultiplie, Multiply)
VM_TYPE_RULE(wDivise, Divide)
VM_TYPE_RULE(wModulo, Modulo)

#define VM_COMPARE(name, test)                                                                           \
    RAZORA_EXPORT uint32_t name(const void* l, uint32_t lc, const void* r, uint32_t rc, int32_t* result, \
                                uint32_t) {                                                              \
        return CompareValues(Test::test, l, lc, r, rc, result);                                         \
    }
VM_COMPARE(nComparaison, Order)
VM_COMPARE(nEgalite, Equal)
VM_COMPARE(nSuperieur, Greater)
VM_COMPARE(nInferieur, Less)
VM_COMPARE(nPresqueEgal, AlmostEqual)
VM_COMPARE(nSoupleEgal, LooselyEqual)
VM_COMPARE(nCommencePar, BeginsWith)
VM_COMPARE(nETLogique, And)
VM_COMPARE(nOULogique, Or)

RAZORA_EXPORT uint32_t nNONLogique(const void* value, uint32_t code, int32_t* result, uint32_t) {
    return LogicalNot(value, code, result);
}

RAZORA_EXPORT uint32_t nNegation(const void* value, uint32_t type, void* result, uint32_t* resultType, uint32_t) {
    return Negate(value, type, result, resultType);
}

// Left comes first, which matters for Subtract, Divide and Modulo. The unnamed last parameter is
// ignored but belongs to the bound signature.
#define VM_BINARY(name, op)                                                                                     \
    RAZORA_EXPORT uint32_t name(const void* l, uint32_t lt, const void* r, uint32_t rt, void* result,          \
                                uint32_t* resultType, uint32_t) {                                              \
        return Calculate(Operation::op, l, lt, r, rt, result, resultType);                                     \
    }
VM_BINARY(nAddition, Add)
VM_BINARY(nSoustraction, Subtract)
VM_BINARY(nMultiplication, Multiply)
VM_BINARY(nDivision, Divide)
VM_BINARY(nModulo, Modulo)

// The signatures above are those the components bind.
namespace {
// These pointers are checked at compile time: a function that no longer matches its alias stops
// the build. One per signature is enough for functions made by the same macro; bNegatif and
// bIsString are written by hand and must be kept like bIsBoolean.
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
