// The encoder's quantisation table sets, their register form, and the
// standard Huffman tables the header carries.
#pragma once
#include <cstdint>

namespace camera {

constexpr int kTableSets = 6;

struct QuantTables {
    uint16_t luminance[64];   // natural order
    uint16_t chrominance[64];
};

// Sets 0 to 5; values capped at 255 so that header and encoder agree.
QuantTables TableSet(int set);

// The register entry for coefficient k (natural order) of table value q.
uint16_t QuantRegisterEntry(int k, uint16_t q);

extern const uint8_t kZigzag[64];

struct HuffmanTable {
    uint8_t classAndId;
    const uint8_t* counts;  // 16 bit counts
    const uint8_t* values;
    int valueCount;
};
extern const HuffmanTable kHuffmanTables[4];

}  // namespace camera
