// The block kinds the run engine prints, and the report kind whose blocks
// never grow.
#pragma once
#include <cstdint>

namespace report {

enum BlockKind : uint16_t {
    kStartBlock = 1,
    kPageHeaderBlock = 2,
    kBodyBlock = 4,
    kNamedBlock = 5,  // a block printed by name
    kGroupHeaderBlock = 6,
    kGroupFooterBlock = 7,
    kBodyComplementBlock = 8,
    kPageFooterBlock = 11,
    kEndBlock = 12,
    kNestedEndBlock = 268,  // sent with kind 5
};

constexpr uint32_t kLabelReport = 4;

}  // namespace report
