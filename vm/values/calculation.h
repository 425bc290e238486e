// The VM's arithmetic, comparisons and logic on script values, through the
// one matrix of type_matrix.h.
#pragma once
#include <cstdint>

#include "vm/values/type_matrix.h"

namespace vm::values {

// Arithmetic: the result's payload into the 24-byte buffer, its type code
// into `resultType`.
uint32_t Calculate(Operation op, const void* left, uint32_t leftType, const void* right, uint32_t rightType,
                   void* result, uint32_t* resultType);
uint32_t Negate(const void* value, uint32_t type, void* result, uint32_t* resultType);
// The result type of an operation, 0 when the pair has none.
uint32_t ResultTypeOf(Operation op, uint32_t leftType, uint32_t rightType);

enum class Test : uint8_t { Order, Equal, Greater, Less, AlmostEqual, LooselyEqual, BeginsWith, And, Or };
// Full codes: a null flag (0x100) on either side answers 103.
uint32_t CompareValues(Test test, const void* left, uint32_t leftCode, const void* right, uint32_t rightCode,
                       int32_t* result);
uint32_t LogicalNot(const void* value, uint32_t code, int32_t* result);

}  // namespace vm::values
