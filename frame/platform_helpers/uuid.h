// 16-byte identifiers of version 1 layout from the device's UTC clock.
#pragma once
#include <cstdint>

namespace frame {

// The timestamp counts only the second within its minute and the
// millisecond; the clock sequence and node bytes come from rand. Answers 0.
int32_t GenerateUuid(uint8_t out[16]);

}  // namespace frame
