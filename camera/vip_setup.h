// The MediaQ video input port's state and the register values computed
// for a source window scaled into the preview frame memory.
#pragma once
#include <cstdint>
#include <span>

#include "platform/win_types.h"

namespace camera {

struct Fraction {
    uint8_t numerator;
    uint8_t denominator;
};
// Every n/d with 1 <= n < d <= 15 in lowest terms, ascending: 71 entries.
std::span<const Fraction> RatioTable();

struct NearestSize {
    int size;
    int ratioIndex;
};
NearestSize FindNearestSize(int source, int wanted);

struct AveragingEntry {
    uint8_t numerator, denominator, one, shift, filterIndex, zero;
};
extern const AveragingEntry kAveraging[5];
extern const uint32_t kFilterWords[8];
// The averaging entry with the ratio's value, or -1.
int FindAverage(int ratioIndex);

struct VipWindow {
    int x = 0, y = 0, width = 0, height = 0;
};

struct VipInput {
    uint32_t flags = 0;
    int horizontalStart = 0, width = 0, verticalStart = 0, height = 0;
    uint32_t control = 0;
    uint32_t clock = 0;
};

constexpr uint32_t kSetPossible = 0x1, kSingleBuffer = 0x2, kDoubleBuffer = 0x4, kHorizontalScaling = 0x8,
                   kVerticalScaling = 0x10, kInputTiming = 0x40, kEncoderPath = 0x80, kClockSet = 0x100;

struct VipRegisterSet {
    uint32_t flags = 0;
    uint32_t r400 = 0, r408 = 0, r410 = 0, r414 = 0, r418 = 0, r41C = 0, r420 = 0, r424 = 0, r428 = 0, r438 = 0,
             r448 = 0, r470 = 0, r474 = 0;
    uint32_t clockWord = 0;
    int startVariant = 0;
    uint32_t encoderBuffers[8] = {};
    uint32_t r82C = 0, r830 = 0, r848 = 0;
};

struct OrientationEntry {
    uint32_t format, zero, flags;
};

struct VipState {
    VipWindow source, output;
    uint32_t modeFlags = 0x105;
    int orientation = 0;
    OrientationEntry orientations[4] = {{0x000, 0, 5}, {0x600, 0, 6}, {0x300, 0, 10}, {0x500, 0, 9}};
    VipInput input;
    uint32_t frameOffset = 0, frameSize = 163840;
    int bufferMode = 0;
    int bufferDefaults[3] = {8, 4, 4};
    VipRegisterSet set;
    int reachedWidth = 0, reachedHeight = 0;
};

// The input record for a capture rectangle.
void InitVip(VipState& vip, const RECT& capture);
// Validates the source and destination; false refuses them.
bool ValidateSize(VipState& vip, const RECT& source, const RECT& destination);
void ProcessNewConfig(VipState& vip);
// The register set for the validated windows; false when no size fits.
bool CaculateRegister(VipState& vip);

// Bytes of one line of `width` pixels.
uint32_t LineBytes(int width);

}  // namespace camera
