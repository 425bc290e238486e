// The sensor's register sequences and settings tables.
#pragma once
#include <cstdint>
#include <span>

namespace camera {

struct SensorRow {
    uint8_t reg;
    uint16_t value;
};

constexpr uint8_t kPageSelect = 0xF0;

// Page selections are rows of register 0xF0.
std::span<const SensorRow> InitialisationSequence();
std::span<const SensorRow> PreviewSequence();
// Modes 0 to 2 (1280 x 960, 640 x 480, 320 x 240); empty for another.
std::span<const SensorRow> OutputSizeSequence(int mode);

constexpr int kBrightModes = 3, kBrightLevels = 5, kEffects = 9, kWhiteBalances = 5;
extern const uint16_t kBrightA[kBrightModes][kBrightLevels];
extern const uint16_t kBrightB[kBrightModes][kBrightLevels];
extern const uint16_t kBrightC[kBrightModes][3];
extern const uint16_t kEffectE2[kEffects];
extern const uint16_t kEffectE3[kEffects];
extern const uint16_t kWhiteBalance[kWhiteBalances];

}  // namespace camera
