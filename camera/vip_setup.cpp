/*
 * Turns a source and a destination rectangle into register values for the video input port,
 * without touching the hardware. InitVip and ValidateSize fill the shared VipState, and
 * CaculateRegister then reads it to pick a size that fits the frame memory, a scaling ratio for
 * each axis and the matching control bits. Scaling is limited to the fractions in kRatios, which
 * are passed around as indexes into that table, so its order matters to every lookup.
 */
#include "camera/vip_setup.h"

#include <array>
#include <cstdlib>
#include <numeric>

#include "camera/camera_log.h"

namespace camera {
namespace {

constexpr int kMaxDenominator = 15;
constexpr uint32_t kClockBase = 25165824, kClockStart = 0x10F00;

// Collects the fractions in lowest terms, then sorts them by insertion. Values are compared by
// cross-multiplying, which avoids rounding: 1/3 comes before 2/5 because 1 * 5 < 2 * 3. The
// array's 71 places are exactly the number of such fractions up to a denominator of 15; raising
// kMaxDenominator needs a larger array.
constexpr auto MakeRatios() {
    std::array<Fraction, 71> table{};
    size_t count = 0;
    for (int d = 2; d <= kMaxDenominator; ++d)
        for (int n = 1; n < d; ++n)
            if (std::gcd(n, d) == 1) table[count++] = {uint8_t(n), uint8_t(d)};
    for (size_t i = 1; i < count; ++i)
        for (size_t j = i; j > 0 && table[j].numerator * table[j - 1].denominator <
                                        table[j - 1].numerator * table[j].denominator;
             --j)
            std::swap(table[j], table[j - 1]);
    return table;
}

constexpr auto kRatios = MakeRatios();

// LineBytes is a multiple of 8, so the OR adds exactly 2 bytes to each line. A 320 x 240 frame
// takes 642 * 240 = 154080 bytes, which fits the default frameSize of 163840 once but not twice.
uint32_t FrameBytes(int width, int height) { return (LineBytes(width) | 2) * uint32_t(height); }

int Even(int value) { return value & ~1; }

// Picks the candidate nearest to the wanted clock: the base divided by 1 to 16 (indexes 0 to 15),
// two thirds of it (16) or 0.4 of it (17). The strict comparison keeps the earlier candidate on a
// tie. InitVip asks for 0x1800000, which is the base itself, so index 0 wins.
void ComputeClock(VipRegisterSet& set, uint32_t wanted) {
    uint32_t best = 0;
    int bestIndex = 0;
    uint64_t bestDistance = UINT64_MAX;
    // The larger value is always the one subtracted from, because an unsigned difference would
    // otherwise wrap.
    auto consider = [&](uint32_t candidate, int index) {
        uint64_t distance = candidate > wanted ? candidate - wanted : wanted - candidate;
        if (distance < bestDistance) bestDistance = distance, best = candidate, bestIndex = index;
    };
    for (uint32_t g = 1; g <= 16; ++g) consider(kClockBase / g, int(g - 1));
    consider(kClockBase * 2 / 3, 16);
    consider(uint32_t(kClockBase * 0.4), 17);
    set.clockWord = kClockStart | (((best & 0x1F) | uint32_t(bestIndex) << 10) << 8);
    set.startVariant = 1;
    set.r848 = 1;
    set.flags |= kClockSet;
}

// Adds the bits that depend on the input record to the scaling bits from CaculateRegister. With
// InitVip's flags 0x129 and control 0x1002 it adds 0x100000, 0x800 and 0x1000.
uint32_t ControlBits(const VipState& vip, uint32_t control) {
    const VipInput& in = vip.input;
    if (in.flags & 0x8) control |= 0x100000;
    if (!(in.control & 0x1)) control |= 0x800;
    constexpr std::pair<uint32_t, uint32_t> kInputControl[] = {{0x2, 0x1000},    {0x4, 0x2000},    {0x8, 0x4000},
                                                               {0x10, 0x8000},   {0x20, 0x400000}, {0x40, 0x800000},
                                                               {0x80, 0x4000000}};
    for (auto [bit, value] : kInputControl)
        if (in.control & bit) control |= value;
    // These tests read the assembled word, so they must follow the table loop. In the InitVip case
    // 0x100000 rules out the first and 0x1000 the second, and 0x40000000 stays clear.
    bool none = !(control & (0x100000 | 0x200000 | 0x4000 | 0x8000));
    bool ungated = (control & 0x100000) && !(control & (0x1000 | 0x2000));
    if (none || ungated) control |= 0x40000000;
    if (in.flags & 0x80) control |= 0x1000000;
    return control;
}

}  // namespace

std::span<const Fraction> RatioTable() { return kRatios; }

const AveragingEntry kAveraging[5] = {
    {1, 8, 1, 5, 7, 0}, {1, 7, 1, 4, 7, 0}, {1, 4, 1, 3, 7, 0}, {1, 3, 1, 2, 7, 0}, {1, 2, 1, 0, 6, 0}};
const uint32_t kFilterWords[8] = {0x02400240, 0x0DBE092E, 0x01B60126, 0x05B70127,
                                  0x06480248, 0x04710001, 0x00900000, 0x04980008};

// Two bytes a pixel, rounded up to a multiple of 8: 320 pixels give 640 bytes and 321 give 648.
uint32_t LineBytes(int width) { return uint32_t((width + 3) * 2) & ~7u; }

// An exact ratio returns at once; otherwise the closest truncated size wins. From 640, a wanted
// 320 is exactly 1/2 (index 35), while a wanted 300 has no exact fraction and becomes 298 by 7/15
// (index 34). The result can therefore differ from the size asked for.
NearestSize FindNearestSize(int source, int wanted) {
    Log(kLogMediaq, u"FindNearestSize\n");
    NearestSize best{0, 0};
    int distance = source;
    for (size_t i = 0; i < kRatios.size(); ++i) {
        int n = kRatios[i].numerator, d = kRatios[i].denominator;
        if (source * n == wanted * d) return {wanted, int(i)};
        int size = source * n / d;
        if (std::abs(size - wanted) < distance) distance = std::abs(size - wanted), best = {size, int(i)};
    }
    return best;
}

int FindAverage(int ratioIndex) {
    Log(kLogMediaq, u"FindAverage\n");
    if (ratioIndex < 0 || size_t(ratioIndex) >= kRatios.size()) return -1;
    const Fraction& r = kRatios[size_t(ratioIndex)];
    for (int i = 0; i < 5; ++i)
        if (kAveraging[i].numerator * r.denominator == kAveraging[i].denominator * r.numerator) return i;
    return -1;
}

// Only the rectangle's extent is kept; both start positions are zero wherever the capture
// rectangle lies.
void InitVip(VipState& vip, const RECT& capture) {
    Log(kLogMediaq, u"InitVIP\n");
    vip.input = {0x129, 0, int(capture.right - capture.left), 0, int(capture.bottom - capture.top), 0x1002, 0x1800000};
}

// The windows are stored before they are checked, so a refused call still replaces the previous
// ones. Only the source is rounded down to even numbers, and enlarging is refused on either axis.
bool ValidateSize(VipState& vip, const RECT& source, const RECT& destination) {
    Log(kLogMediaq, u"ValidateSize\n");
    vip.output = {int(destination.left), int(destination.top), int(destination.right - destination.left),
                  int(destination.bottom - destination.top)};
    vip.source = {Even(int(source.left)), Even(int(source.top)), Even(int(source.right - source.left)),
                  Even(int(source.bottom - source.top))};
    vip.bufferDefaults[0] = 8, vip.bufferDefaults[1] = 4, vip.bufferDefaults[2] = 4;
    const VipWindow &s = vip.source, &o = vip.output;
    if (o.width <= 0 || o.height <= 0 || s.width <= 0 || s.height <= 0) return false;
    if (s.width != o.width &&
        (o.width == 1 || s.width <= 2 || o.height == 1 || s.height <= 2 || s.width < o.width))
        return false;
    return s.height == o.height || (o.width != 1 && s.width > 2 && s.height >= o.height);
}

// Bit 0 of modeFlags decides: the default 0x105 gives bufferMode 2, and a clear bit gives 1.
void ProcessNewConfig(VipState& vip) {
    Log(kLogMediaq, u"ProcessNewConfig\n");
    bool buffered = (vip.modeFlags & 0x1F) && (vip.modeFlags & 1);
    vip.bufferMode = buffered ? 2 : 1;
}

// Needs the windows left by a successful ValidateSize. The set is cleared first and kSetPossible
// is added last, so after a false return that flag is clear.
bool CaculateRegister(VipState& vip) {
    Log(kLogMediaq, u"CaculateRegister\n");
    VipRegisterSet& set = vip.set;
    set = {};
    const VipWindow &s = vip.source, &o = vip.output;
    int width = s.width, height = s.height, ratio = -1, vratio = -1;
    // Two buffers are considered only for an unscaled picture; a scaled one gets a single buffer.
    if (width == o.width && height == o.height) {
        if (FrameBytes(width, height) * 2 <= vip.frameSize)
            set.flags |= kDoubleBuffer;
        else if (FrameBytes(width, height) <= vip.frameSize)
            set.flags |= kSingleBuffer;
    } else if (s.width >= o.width && s.height >= o.height) {
        if (s.width != o.width) {
            auto nearest = FindNearestSize(s.width, o.width);
            width = nearest.size, ratio = nearest.ratioIndex;
            set.flags |= kHorizontalScaling;
        }
        if (s.height != o.height) {
            auto nearest = FindNearestSize(s.height, o.height);
            height = nearest.size, vratio = nearest.ratioIndex;
            set.flags |= kVerticalScaling;
        }
        if (FrameBytes(width, height) <= vip.frameSize) set.flags |= kSingleBuffer;
    }
    // Nothing fitted, so one ratio is used for both axes, tried from 14/15 downwards, and the
    // first that fits is the largest. A 640 x 480 source with the default frameSize ends at 1/2,
    // because 8/15 (341 x 256) needs 176640 bytes.
    if (!(set.flags & (kSingleBuffer | kDoubleBuffer))) {
        set.flags &= ~(kHorizontalScaling | kVerticalScaling);
        for (int i = int(kRatios.size()) - 1; i >= 0; --i) {
            int w = s.width * kRatios[size_t(i)].numerator / kRatios[size_t(i)].denominator;
            int h = s.height * kRatios[size_t(i)].numerator / kRatios[size_t(i)].denominator;
            if (FrameBytes(w, h) > vip.frameSize) continue;
            width = w, height = h, ratio = vratio = i;
            set.flags |= kSingleBuffer | kHorizontalScaling | kVerticalScaling;
            break;
        }
        if (!(set.flags & kSingleBuffer)) return false;
    }
    vip.reachedWidth = width, vip.reachedHeight = height;
    // Truncation can reach zero, as with a height of 14 at 1/15, and height - 1 would then become
    // a huge unsigned offset below.
    if (width <= 0 || height <= 0) return false;

    uint32_t line = LineBytes(width);
    const OrientationEntry& orientation = vip.orientations[vip.orientation & 3];
    set.r410 = uint32_t(s.height) << 16 | uint32_t(vip.input.verticalStart);
    set.r408 = uint32_t(s.width) << 16 | uint32_t(2 * vip.input.horizontalStart);
    set.r414 = set.r418 = vip.frameOffset;
    // The second buffer starts one frame after the first. It is set before the orientation offsets
    // so that these move both addresses alike.
    if (set.flags & kDoubleBuffer) set.r418 = vip.frameOffset + FrameBytes(width, height);
    set.r41C = line + ((set.flags & kDoubleBuffer) && !(vip.modeFlags & 0x20) ? 2 : 0);
    if (orientation.flags & 0x2) set.r414 += line * uint32_t(height - 1), set.r418 += line * uint32_t(height - 1);
    if (orientation.flags & 0x8) set.r414 += uint32_t(width) * 2, set.r418 += uint32_t(width) * 2;
    set.r438 = uint32_t(s.width) / ((vip.modeFlags & 0x1F) ? 2 : 4);

    uint32_t mode = vip.modeFlags & 0x1F, control = 0;
    if (!(vip.modeFlags & 0x20)) control |= 0x8;
    if (mode == 0 || mode == 1 || mode == 5) control |= 0x400;
    if (mode == 3) control |= 0x600;
    if (mode == 17) control |= 0x200;
    if (set.flags & kHorizontalScaling) {
        int average = FindAverage(ratio);
        const Fraction& r = kRatios[size_t(ratio)];
        // Ratios of 1/2, 1/3, 1/4, 1/7 and 1/8 use averaging. Others pack numerator and
        // denominator into four bits each, 7/15 as 0xF7, and ratio / 9 spreads indexes 0 to 70
        // over the eight filter words.
        if (average >= 0) {
            control |= 0x20;
            set.r420 = uint32_t(kAveraging[average].shift) << 8;
            set.r424 = kFilterWords[kAveraging[average].filterIndex];
        } else {
            control |= 0x40;
            set.r420 = uint32_t(r.numerator) | uint32_t(r.denominator) << 4;
            set.r424 = kFilterWords[7 - ratio / 9];
        }
    }
    if (set.flags & kVerticalScaling) {
        const Fraction& r = kRatios[size_t(vratio)];
        control |= 0x100;
        set.r428 = uint32_t(r.numerator) | uint32_t(r.denominator) << 4;
    }
    set.r400 = ControlBits(vip, control);

    if (vip.modeFlags & 0x100) {
        const uint32_t w = uint32_t(s.width), steps[8] = {0, 16, 32, 36, 40, 44, 48, 48};
        // For a width of 320 the values are 160, 800, 1440, 1600, 1760, 1920, 2080 and 2080.
        for (int i = 0; i < 8; ++i) set.encoderBuffers[i] = (1280 + steps[i] * w) / 8;
        set.r82C = 0x315F;
        set.r830 = 0;
        set.flags |= kEncoderPath;
    }
    // With InitVip's flags 0x129, r470 becomes 0x6FF, then 0x7FF, and finally 0x47FF.
    if (vip.input.flags) {
        set.flags |= kInputTiming;
        set.r470 = (vip.input.flags & 0x8) ? 0x6FF : 0xFF;
        if (vip.input.flags & 0x20) set.r470 |= 0x100;
        set.r474 = 0x10000;
        ComputeClock(set, vip.input.clock);
        set.r470 |= 0x4000;
    }
    set.flags |= kSetPossible;
    return true;
}

}  // namespace camera
