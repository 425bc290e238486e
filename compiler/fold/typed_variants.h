// The typed variants of the operators: the code an operator takes when the
// types of both operands are known, and the operator of a variant.
#pragma once
#include <cstdint>

namespace compiler {

enum class OperandPair : uint8_t { Integers, Reals, Strings, Booleans };

struct VariantRow {
    uint32_t op;
    uint32_t integers, reals, strings, booleans;  // 0: none
};

extern const VariantRow kVariantRows[];
extern const uint32_t kVariantRowCount;

namespace variant {
inline constexpr uint32_t kEqualNullLeft = 457, kEqualNullRight = 458;
inline constexpr uint32_t kDifferentNullLeft = 459, kDifferentNullRight = 460;
inline constexpr uint32_t kArrayPlusString = 1000001;
}  // namespace variant

// The operator a code stands for: itself, or the operator of a variant; 0 for other codes.
uint32_t BaseOperator(uint32_t code);
// The variant of the operator for the pair, 0 when none.
uint32_t VariantOf(uint32_t op, OperandPair pair);
// The variant for two operand types, 0 when they are no pair of the table.
uint32_t VariantForTypes(uint32_t op, uint16_t left, uint16_t right);

}  // namespace compiler
