// What a call reads of the procedure or method it calls: the parameters
// its prototype declares, the words that identify it to the VM, its class
// and its attribute word.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace compiler {

inline constexpr uint32_t kParametersNotChecked = 0x10000;  // attribute word
inline constexpr uint32_t kParameterHasDefault = 0x10;      // parameter flags

struct PrototypeParameter {
    uint16_t type = 50;
    uint32_t flags = 0;
};

struct ProcedurePrototype {
    uint8_t mandatory = 0;
    std::vector<PrototypeParameter> parameters;
    uint32_t identification[3] = {};
    std::u16string className;  // empty for a procedure outside a class
    uint32_t attributes = 0;
};

}  // namespace compiler
