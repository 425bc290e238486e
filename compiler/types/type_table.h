// One row per type code 0 to 110: the message of its display name (0 when
// it has none) and how its size follows from the code and the word.
#pragma once
#include <array>
#include <cstdint>

namespace compiler {

enum class SizeRule : uint8_t {
    Fixed,        // the row's size
    Numeric,      // by the digits in the word's second byte; 18 when the word is 0
    String,       // (n + 1) * 2 for a length n, else 4
    PascalString, // (n + 1) * 2
    FixedChars,   // n * 2
    Buffer,       // n for a size n, else 4
    Description,  // the description's size
};

struct TypeRow {
    uint16_t messageId;
    SizeRule rule;
    uint8_t size;
};

extern const std::array<TypeRow, 111> kTypeRows;

inline constexpr uint32_t kDynamicSuffixMessage = 28532;
inline constexpr uint32_t kStructureNameMessage = 28516;
inline constexpr uint32_t kClasslessObjectMessage = 28533;

// Bytes of a numeric of d digits (0 to 38): the fewest whose range holds them.
uint32_t NumericBytes(uint32_t digits);

}  // namespace compiler
