/*
 * Checks the mapping from VM parameter codes to compiler type codes against a full table, then its
 * handling of the high byte and of codes the table does not reach.
 */
#include "compiler/calls/vm_type_map.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace compiler;

namespace {

// The compiler's code for every VM parameter code below 224.
constexpr uint8_t kExpected[kMappedVmTypes] = {
      0,   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  // 0-15
      0,  17,  18,  19,  20,   0,   0,   0,  24,  25,  26,  27,  28,  29,  30,  31,  // 16-31
     50,   0,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  // 32-47
     48,  49,  50,   0,   0,  53,  54,  55,  56,  57,  58,  59,   0,  50,  50,  63,  // 48-63
     64,  65,  66,  67,  68,  69,  70,  71,  72,  73,  50,  31,  19,  19,  19,  19,  // 64-79
     19,  19,  82,  83,  84,  85,  50,   0,  88,  89,   0,  91,  92,  50,  50,  95,  // 80-95
     50,  38,  98,  50, 100, 101, 102, 103,   9, 105, 106,   0,   0,   0, 110,   0,  // 96-111
      0,   1,   2,   3,   4,   5,   6,   7,   8,   9,  10,  11,  12,  13,  14,  15,  // 112-127
      0,  17,  18,  19,  20,   0,   0,   0,  24,  25,  26,  27,  28,   0,  30,  31,  // 128-143
     32,   0,  34,   0,   0,   0,  18,  39,  15,  43,  42,  43,  44,  43,  46,  18,  // 144-159
     18,  18,  50,   0,   0,  53,  54,  55,  18,  57,  58,  18,   0,  61,  62,  18,  // 160-175
     64,  65,  66,  18,  18,  18,  70,  71,  72,  73,  74,  75,  76,  77,  78,  79,  // 176-191
     80,  81,  82,  83,  18,  18,  86,   0,  88,  89,   0,  18,   5,  93,  94,  31,  // 192-207
     96,  74,  18,  99, 100,  18, 102, 103, 104,  18,  18,   0,   0,   0, 110,   0,  // 208-223
};

TEST(VmTypeMapTest, EveryCodeOfTheTable) {
    // The table is sized by kMappedVmTypes: surplus entries would not compile, while missing ones
    // at the end would read as 0 and be compared as such.
    for (uint32_t code = 0; code < kMappedVmTypes; ++code)
        EXPECT_EQ(VmTypeToCompilerType(uint16_t(code)), kExpected[code]) << "code " << code;
}

TEST(VmTypeMapTest, TheHighByteStaysAndCodesPastTheTableTakeTheVariant) {
    // Only the low byte is looked up, and the high byte is put back unchanged. 0x4000 | 150 finds
    // 18 at entry 150 and gives 0x4000 | 18; 0x4200 | 16 finds 0 and leaves 0x4200; low bytes from
    // 224 on become 50.
    const struct {
        uint16_t code, mapped;
    } rows[] = {
        {0x4000 | 150, 0x4000 | 18}, {0x200 | 8, 0x200 | 8}, {0x4200 | 16, 0x4200}, {224, 50}, {255, 50},
        {0x4000 | 230, 0x4000 | 50},
    };
    for (const auto& row : rows) EXPECT_EQ(VmTypeToCompilerType(row.code), row.mapped) << row.code;
}

}  // namespace
