// The opcodes of the expression operators: for each node code, its opcode
// in value mode and, for the operators that can end a condition, the fused
// compare-and-jump opcode of condition mode.
#pragma once
#include <cstdint>

namespace compiler {

struct OperatorOpcode {
    uint32_t code;
    uint8_t value;
    uint8_t condition;  // 0: the same opcode in both modes, no jump
};

extern const OperatorOpcode kOperatorOpcodes[];
extern const uint32_t kOperatorOpcodeCount;

// Null tests: which operand is read and how.
struct NullTestOpcode {
    uint32_t code;
    uint8_t operand;  // 1 or 2
    bool byReference;
    uint8_t value, condition;
};

// The operator bytes of an interval test; 8 for any other code.
uint8_t IntervalOperatorByte(uint32_t code);

// The row of a node code, or null.
const OperatorOpcode* FindOperatorOpcode(uint32_t code);
const NullTestOpcode* FindNullTestOpcode(uint32_t code);

namespace opcode {
inline constexpr uint8_t kTwoByte = 7;
inline constexpr uint8_t kDefaultArgument = 11;
inline constexpr uint8_t kJump = 20;
inline constexpr uint8_t kJumpIfFalse = 21;
inline constexpr uint8_t kAutomationObject = 27;
inline constexpr uint8_t kUnaryMinus = 44;
inline constexpr uint8_t kDrop = 70;
inline constexpr uint8_t kToType = 98;
inline constexpr uint8_t kJumpIfBooleanFalse = 156;
inline constexpr uint8_t kJumpIfBooleanTrue = 161;
inline constexpr uint8_t kJumpIfTrue = 178;
inline constexpr uint8_t kJumpIfEqual = 204;
inline constexpr uint8_t kInterval = 241;
inline constexpr uint8_t kDuplicate = 246;
inline constexpr uint8_t kInList = 247;
// Second bytes after kTwoByte.
inline constexpr uint8_t kMakeArray = 4;
inline constexpr uint8_t kArrayPlusString = 21;
inline constexpr uint8_t kExtractThree = 22;
inline constexpr uint8_t kExtractTwo = 23;
inline constexpr uint8_t kChoice = 50;
}  // namespace opcode

}  // namespace compiler
