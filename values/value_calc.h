// Arithmetic, comparison and logic on cells through the VM's calculation
// procedures (values/vm_binding.h). Arithmetic propagates the null flag;
// comparisons and logic on a null operand answer 103 and touch nothing.
// Every result of arithmetic is stored whole (SetFromRecord) after the old
// payload is released, in place or into a separate result cell.
#pragma once
#include <cstdint>

class CXValue;

namespace values {
// Releases the cell's payload, gives it `code` and the 24 record bytes.
void SetFromRecord(CXValue* cell, uint16_t code, const uint8_t* record);
}  // namespace values

uint32_t nValueAssign(const CXValue* source, CXValue* target);
uint32_t nValueCalcUnary(const CXValue* value, CXValue* result);
uint32_t nValueCalcBinary1(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueCalcBinary2(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueCalcBinary3(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueCalcBinary4(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueCalcBinary5(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueAddInPlace(CXValue* left, const CXValue* right);
uint32_t nValueSubtractInPlace(CXValue* left, const CXValue* right);

uint32_t nValueCompare1(const CXValue* left, const CXValue* right, int32_t* out);
uint32_t nValueCompareToCell(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueCompare2(const CXValue* left, const CXValue* right, int32_t* out);
uint32_t bValueCompare2Not(const CXValue* left, const CXValue* right, int32_t* out);
uint32_t nValueCompare3(const CXValue* left, const CXValue* right, int32_t* out);
uint32_t bValueCompare3Not(const CXValue* left, const CXValue* right, int32_t* out);
uint32_t nValueCompare4(const CXValue* left, const CXValue* right, int32_t* out);
uint32_t bValueCompare4Not(const CXValue* left, const CXValue* right, int32_t* out);
uint32_t nValueCompare5(const CXValue* left, const CXValue* right, int32_t* out);
uint32_t nValueCompare6(const CXValue* left, const CXValue* right, int32_t* out);
uint32_t nValueCompare7(const CXValue* left, const CXValue* right, int32_t* out);
uint32_t nValueLogic1(const CXValue* left, const CXValue* right, int32_t* out);
uint32_t nValueLogic2(const CXValue* left, const CXValue* right, int32_t* out);
uint32_t nValueLogicNot(const CXValue* value, int32_t* out);

uint32_t nValueEqualToCell(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueDifferentToCell(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueGreaterToCell(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueLessOrEqualToCell(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueLessToCell(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueGreaterOrEqualToCell(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueCompareToInt(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueLooselyEqualToCell(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueBeginsWithToCell(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueAndToCell(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueOrToCell(const CXValue* left, const CXValue* right, CXValue* result);
uint32_t nValueUnaryToInt(const CXValue* value, CXValue* result);

// The VM's type questions: 0 when the procedure is not bound.
uint32_t bValueTypeIsBoolean(uint32_t type);
uint32_t bValueTypeNegatable(uint32_t type);
uint32_t bValueTypeIsString(uint32_t type);
uint32_t bValueTypesComparable(uint32_t leftType, uint32_t rightType);
// The result type of an arithmetic operation (0 add, 1 subtract, 2 multiply,
// 3 divide, 4 modulo) on two types; 0 when not allowed or not bound.
uint32_t wValueTypeRule(uint32_t operation, uint32_t leftType, uint32_t rightType);
