// The VM's control types as the compiler's property catalogue reads them:
// per type, its property records and a run of flag bytes per record (bit 8
// of a byte: not in use A; bit 4: not in use B).
#pragma once
#include <cstddef>
#include <cstdint>

#include "abi/component_tables.h"

namespace vm {

struct ControlType {
    uint32_t id;
    const cabi::PropertyRecord* records;
    uint32_t count;
    const uint8_t* flagBytes;
    uint32_t flagRunLength;
};

inline constexpr size_t kControlTypeCount = 8;
extern const ControlType kControlTypes[kControlTypeCount];

// Null for a type the VM does not have.
const ControlType* FindControlType(uint32_t id);

}  // namespace vm
