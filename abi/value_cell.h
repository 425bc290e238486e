// A typed script value. The low byte of `code` selects the type; bits
// 0x100 and 0x400 are flags that copying keeps.
#pragma once
#include <cstdint>

class CXValueType;

namespace cabi {

struct ValueCell {
    uint32_t reserved;
    const CXValueType* type;
    uint16_t code;
    alignas(8) uint8_t payload[24];
};

// Arrays and records that embed cells step by this pitch.
constexpr uint32_t kValueCellPitch = 48;

static_assert(sizeof(ValueCell) == kValueCellPitch);

}  // namespace cabi
