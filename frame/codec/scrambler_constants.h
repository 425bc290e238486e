// Fixed constants of the stream scrambler, the same in every component so
// that a stream keyed by one is read by the others. The scrambler only
// makes stored bytes the system's own: it is obfuscation, not protection.
#pragma once
#include <cstdint>

namespace scrambler {

constexpr uint8_t kSingleByteAddend = 0x5B;
constexpr uint8_t kMiddleByteAddend = 0xA7;
constexpr uint8_t kInitialKeyTable[16] = {0x3C, 0x91, 0x0E, 0xD4, 0x67, 0xB2, 0x19, 0xF8,
                                          0x45, 0x8A, 0x2F, 0xC3, 0x76, 0x1D, 0xE9, 0x50};
constexpr uint8_t kMixingKey[16] = {0xA1, 0x4E, 0x73, 0x08, 0xBD, 0x62, 0xF5, 0x2A,
                                    0x97, 0xC8, 0x3B, 0x5F, 0x14, 0xE6, 0x81, 0xDC};
constexpr int kTextModulus = 7;
// 39 characters.
constexpr char16_t kDefaultKeyText[] = u"Razora-frame/stream-default-key:v1.2026";
static_assert(sizeof(kDefaultKeyText) / sizeof(char16_t) == 40);

} // namespace scrambler
