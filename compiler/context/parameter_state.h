// What the parameter list of a procedure header leaves in its context: the
// counters the code block writes, one record per declared parameter, and
// the procedure's option bits.
#pragma once
#include <cstdint>
#include <vector>

namespace compiler {

// Procedure option bits.
namespace procedure_option {
inline constexpr uint8_t kDynamicCode = 0x1;       // set for dynamic code
inline constexpr uint8_t kParametersAsLocals = 0x2;
inline constexpr uint8_t kExtraArguments = 0x4;   // the list ends with `*`
}  // namespace procedure_option

// Parameter mode bits, stored in the declared variable's mode byte.
namespace parameter_mode {
inline constexpr uint8_t kLocal = 1, kByAddress = 2, kByValue = 4, kConstant = 8, kWithDefault = 16;
}  // namespace parameter_mode

struct ParameterRecord {
    uint8_t modeBits = 0;
    bool local = false;  // declared as a local variable
    uint32_t variableIndex = 0;
    // After the default-value code, from the code base, minus 5; 0 without a default.
    uint32_t defaultOffset = 0;
};

struct ParameterState {
    uint32_t count = 0;
    uint32_t withDefault = 0;
    uint32_t byAddress = 0;  // parameters whose first mode is the plain one
    uint32_t byAddressSeed = 0;  // what the third counter restarts from under kParametersAsLocals
    std::vector<ParameterRecord> records;

    // The state of a new one, the records' room kept.
    void Clear() {
        count = withDefault = byAddress = byAddressSeed = 0;
        records.clear();
    }
};

}  // namespace compiler
