// The VM's own entry points, which the components bind by name in the VM's
// module (bInitQNConvFromVM, bInitQNCalcFromVM) and the VM stand-in
// exports. Every status is 0 done, 1 to 99 done with a warning, 100 or more
// failed. Payload pointers point at a value's native form; types are the low
// byte of a type code unless the comment says "code" (all 16 bits).
#pragma once
#include <cstdint>

namespace cabi {

// The VM's Execution and pQueryProxy have the types VMExecutionFn and
// QueryProxyFn of abi/component_exports.h.

// Conversion into a 20-byte buffer; FinConversion releases what it put there.
using ConversionFn = uint32_t (*)(const void* source, uint32_t sourceType, void* buffer, uint32_t wantedCode);
// The optional variant takes one further last word (1).
using ConversionExFn = uint32_t (*)(const void* source, uint32_t sourceType, void* buffer, uint32_t wantedCode,
                                    uint32_t extra);
using FinConversionFn = void (*)(void* buffer, uint32_t wantedCode);

// Type tests: non-zero when true.
using TypeTestFn = uint32_t (*)(uint32_t type);
using TypePairTestFn = uint32_t (*)(uint32_t leftType, uint32_t rightType);
// Type rules: the result type of an operation on two types, 0 when not allowed.
using TypeRuleFn = uint32_t (*)(uint32_t leftType, uint32_t rightType);
// Two-operand arithmetic: the VM writes the result's payload and type.
using BinaryCalcFn = uint32_t (*)(const void* left, uint32_t leftType, const void* right, uint32_t rightType,
                                  void* result, uint32_t* resultType, uint32_t spare);
// The optional addition variant takes two further last words (0, 0).
using AdditionExFn = uint32_t (*)(const void* left, uint32_t leftType, const void* right, uint32_t rightType,
                                  void* result, uint32_t* resultType, uint32_t spare, uint32_t extra1,
                                  uint32_t extra2);
// One-operand arithmetic.
using UnaryCalcFn = uint32_t (*)(const void* value, uint32_t type, void* result, uint32_t* resultType,
                                 uint32_t spare);
// Comparisons and two-operand logic, on full codes, into a 32-bit result.
using CompareFn = uint32_t (*)(const void* left, uint32_t leftCode, const void* right, uint32_t rightCode,
                               int32_t* result, uint32_t spare);
// One-operand logic, on a full code.
using UnaryLogicFn = uint32_t (*)(const void* value, uint32_t code, int32_t* result, uint32_t spare);

inline constexpr const char* kConversion = "nConversionDepassement";
inline constexpr const char* kConversionEx = "nConversionDepassementEx";
inline constexpr const char* kFinConversion = "FinConversion";
inline constexpr const char* kAdditionEx = "nAdditionEx";

enum class CalcForm { TypeTest, TypePairTest, TypeRule, Binary, Unary, Compare, UnaryLogic };

struct CalcProcedure {
    const char* name;
    CalcForm form;
};

// The calculation procedures in the order in which they are bound.
inline constexpr CalcProcedure kCalcProcedures[] = {
    {"bIsBoolean", CalcForm::TypeTest},
    {"bNegatif", CalcForm::TypeTest},
    {"bIsString", CalcForm::TypeTest},
    {"bCanCompare", CalcForm::TypePairTest},
    {"wAjoute", CalcForm::TypeRule},
    {"wSoustrait", CalcForm::TypeRule},
    {"wMultiplie", CalcForm::TypeRule},
    {"wDivise", CalcForm::TypeRule},
    {"wModulo", CalcForm::TypeRule},
    {"nComparaison", CalcForm::Compare},
    {"nEgalite", CalcForm::Compare},
    {"nSuperieur", CalcForm::Compare},
    {"nInferieur", CalcForm::Compare},
    {"nPresqueEgal", CalcForm::Compare},
    {"nSoupleEgal", CalcForm::Compare},
    {"nCommencePar", CalcForm::Compare},
    {"nETLogique", CalcForm::Compare},
    {"nOULogique", CalcForm::Compare},
    {"nNONLogique", CalcForm::UnaryLogic},
    {"nNegation", CalcForm::Unary},
    {"nAddition", CalcForm::Binary},
    {"nSoustraction", CalcForm::Binary},
    {"nMultiplication", CalcForm::Binary},
    {"nDivision", CalcForm::Binary},
    {"nModulo", CalcForm::Binary},
};
static_assert(sizeof(kCalcProcedures) / sizeof(kCalcProcedures[0]) == 25);

}  // namespace cabi
