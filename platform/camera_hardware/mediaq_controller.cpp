// The MediaQ controller's registers, its video input port (VIP) and its JPEG
// encoder. The VIP writes the sensor's image into frame memory when started
// and every 33 ms of the clock after; the encoder serves its entropy-coded
// data through the output window, a 128-byte block at a time.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/camera_hardware/camera_module.h"
#include "platform/system/time.h"

namespace platform::camera_hardware {
namespace {

// Plays the controller without a thread of its own: time moves on only when Tick runs, at each
// register access and each frame memory read. Enabling the VIP renders a frame at once, and Tick
// renders the later ones. A write of 1 to the start register makes the whole scan in one go, and
// Post puts its first part in the output window. From there the reader drives it: reading a block
// calls BlockTaken, which posts the next, until the tail is out.
constexpr ULONG kVipControl = 0x400, kSourceWidth = 0x408, kSourceHeight = 0x410, kBuffer = 0x414,
                kLineBytes = 0x41C, kHorizontalRatio = 0x420, kVerticalRatio = 0x428, kVipStatus = 0x444,
                kVipEnable = 0x47C, kEncoderStart = 0x84C, kEncoderStatus = 0x850, kLuminance = 0x900,
                kChrominance = 0x980;
constexpr ULONG kFrameDone = 0x1000, kBlockReady = 0x1000, kScanEnd = 0x2;
constexpr DWORD kFramePeriod = 33;
constexpr size_t kBlock = 128, kTailOffset = 128;

struct Ratio {
    int numerator, denominator;
};

// The averaging shifts the driver writes, with the ratio each stands for.
constexpr struct {
    ULONG shift;
    Ratio ratio;
} kAveraging[] = {{5, {1, 8}}, {4, {1, 7}}, {3, {1, 4}}, {2, {1, 3}}, {0, {1, 2}}};

// Averaging comes first if its bit is set and the shift in bits 8 to 15 is known: 0x0300 gives
// 1/4. Otherwise bits 0 to 3 over bits 4 to 7 apply, so 0x21 gives 1/2. A zero in either falls
// back to 1/1, which keeps the later division valid.
Ratio HorizontalRatio(ULONG control, ULONG ratio) {
    if (control & 0x20) {
        for (const auto& a : kAveraging)
            if (a.shift == ((ratio >> 8) & 0xFF)) return a.ratio;
    }
    if ((control & 0x40) && (ratio & 0xF) && (ratio >> 4 & 0xF)) return {int(ratio & 0xF), int(ratio >> 4 & 0xF)};
    return {1, 1};
}

Ratio VerticalRatio(ULONG control, ULONG ratio) {
    if ((control & 0x100) && (ratio & 0xF) && (ratio >> 4 & 0xF)) return {int(ratio & 0xF), int(ratio >> 4 & 0xF)};
    return {1, 1};
}

// The scale factors of the AAN form of the DCT, whose output is not normalised; k runs row by row,
// and k = 0 gives 1/8.
double AanScale(int k) {
    auto a = [](int n) { return n == 0 ? 1.0 : std::sqrt(2.0) * std::cos(n * M_PI / 16); };
    return 1.0 / (8 * a(k / 8) * a(k % 8));
}

// The table value that a quantisation register entry stands for.
uint16_t TableValue(int k, uint16_t entry) {
    // The entry is a small floating-point reciprocal: 12 bits of mantissa below an implied 2048,
    // and a 4-bit shift. For k = 0, entry 0x0004 gives w = 2048 / 16 = 128 and q = 2048 / 8 / 128
    // = 2.
    double m = double((entry >> 4) + 2048), w = m / double(1u << (entry & 15));
    long q = std::lround(2048 * AanScale(k) / w);
    // A quantiser of 0 would be invalid; entry 0 at k = 0 rounds to 0 and becomes 1.
    return uint16_t(std::clamp(q, 1L, 65535L));
}

}  // namespace

void MediaqRegisters::Reset() {
    std::fill(words.begin(), words.end(), 0);
    std::fill(reads.begin(), reads.end(), 0);
    scan_.clear();
    served_ = 0;
    lastFrame_ = 0;
}

ULONG MediaqRegisters::Read32(ULONG offset) {
    Tick();
    ++reads[offset / 4];
    ULONG value = words[offset / 4];
    // The frame bit is derived from the enable bit and not stored, so clearing the status does not
    // remove it while the VIP is on.
    if (offset == kVipStatus && (words[kVipEnable / 4] & 1) && !Module().faults.vipNeverAcknowledges)
        value |= kFrameDone;
    return value;
}

void MediaqRegisters::Write32(ULONG offset, ULONG value) {
    // A frame that is already due is rendered with the registers as they were before this write.
    Tick();
    Module().mediaqWrites.push_back({offset, value});
    ULONG before = words[offset / 4];
    if (offset == kVipStatus) {
        // Writing a 1 clears that bit: 0x3000 with 0x1000 written leaves 0x2000.
        words[offset / 4] = before & ~value;
        return;
    }
    words[offset / 4] = value;
    // Only the change of bit 0 from 0 to 1 starts the VIP; writing the same value again does not
    // restart the period. Bit 3 holds frames back, here and in Tick.
    if (offset == kVipEnable && (value & 1) && !(before & 1) && !(value & 8)) {
        lastFrame_ = GetTickCount();
        RenderFrame();
    }
    if (offset == kEncoderStart && value == 1) StartEncoding();
}

void MediaqRegisters::Tick() {
    ULONG enable = words[kVipEnable / 4];
    if (!(enable & 1) || (enable & 8)) return;
    DWORD now = GetTickCount();
    // The unsigned difference stays right when the tick count wraps.
    if (now - lastFrame_ < kFramePeriod) return;
    // Moves by whole periods to keep the grid. From 1000 to 1100 three periods have passed, so it
    // becomes 1099, and one frame is rendered for all three.
    lastFrame_ += (now - lastFrame_) / kFramePeriod * kFramePeriod;
    RenderFrame();
}

Image MediaqRegisters::SourceImage() const {
    // The sizes are in the upper halves: 0x02800000 is 640. While either is 0 the sensor's own
    // size is used.
    int width = int(words[kSourceWidth / 4] >> 16), height = int(words[kSourceHeight / 4] >> 16);
    Image sensor = SensorImage();
    if (width <= 0 || height <= 0) return sensor;
    return Resampled(std::move(sensor), width, height);
}

void MediaqRegisters::RenderFrame() {
    CameraModule& m = Module();
    // Counted before the source is made, so the pattern's counter cells show 1 in the first frame.
    ++m.vipFrames;
    Image source = SourceImage();
    ULONG control = words[kVipControl / 4];
    Ratio h = HorizontalRatio(control, words[kHorizontalRatio / 4]);
    Ratio v = VerticalRatio(control, words[kVerticalRatio / 4]);
    int width = source.width * h.numerator / h.denominator, height = source.height * v.numerator / v.denominator;
    Image out = Resampled(std::move(source), width, height);
    size_t base = words[kBuffer / 4], line = words[kLineBytes / 4];
    // A shorter line would make rows overwrite each other.
    if (line < size_t(width) * 2) line = size_t(width) * 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            size_t at = base + size_t(y) * line + size_t(x) * 2;
            // Addresses only grow from here on, so nothing further would fit either.
            if (at + 2 > m.frame.bytes.size()) return;
            const uint8_t* p = &out.rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
            uint16_t pixel = uint16_t((p[0] >> 3) << 11 | (p[1] >> 2) << 5 | (p[2] >> 3));
            m.frame.bytes[at] = uint8_t(pixel);
            m.frame.bytes[at + 1] = uint8_t(pixel >> 8);
        }
}

void MediaqRegisters::StartEncoding() {
    CameraModule& m = Module();
    Encoding& e = m.last;
    for (int k = 0; k < 64; ++k) {
        // Two entries share a word, the even one in the low half: k = 5 is the upper half of word
        // 2.
        ULONG lw = words[(kLuminance / 4) + ULONG(k / 2)], cw = words[(kChrominance / 4) + ULONG(k / 2)];
        e.luminance[k] = TableValue(k, uint16_t(k % 2 ? lw >> 16 : lw));
        e.chrominance[k] = TableValue(k, uint16_t(k % 2 ? cw >> 16 : cw));
    }
    e.input = SourceImage();
    e.scan = EncodeScan(e.input, e.luminance, e.chrominance);
    ++m.encodings;
    // A separate copy, so that the extra fault bytes do not show in LastEncoding.
    scan_ = e.scan;
    for (size_t i = 0; i < m.faults.scanExtraBytes; ++i) scan_.push_back(uint8_t(i * 7 + 1));
    served_ = 0;
    Post();
}

void MediaqRegisters::Post() {
    CameraModule& m = Module();
    ULONG& status = words[kEncoderStatus / 4];
    if (m.faults.encoderStalls) {
        status = 0;
        return;
    }
    size_t left = scan_.size() - served_;
    if (left > kBlock) {
        // served_ stays put until the block has been read; BlockTaken moves it.
        std::memcpy(m.encoder.bytes.data(), scan_.data() + served_, kBlock);
        status = kBlockReady;
        return;
    }
    // The tail is given in units of 8 bytes, filled up with 0xFF. With 13 bytes left that is 2
    // units, 3 of the bytes fill, and a status of 0x202.
    size_t units = (left + 7) / 8;
    std::memset(m.encoder.bytes.data() + kTailOffset, 0xFF, units * 8);
    std::memcpy(m.encoder.bytes.data() + kTailOffset, scan_.data() + served_, left);
    served_ = scan_.size();
    status = kScanEnd | ULONG(units) << 8 | ULONG(m.faults.tailK & 7) << 13;
}

void MediaqRegisters::BlockTaken() {
    if (!(words[kEncoderStatus / 4] & kBlockReady)) return;
    served_ += kBlock;
    Post();
}

ULONG FrameMemory::Read32(ULONG offset) {
    ULONG value;
    ReadBytes(offset, reinterpret_cast<BYTE*>(&value), 4);
    return value;
}

void FrameMemory::Write32(ULONG offset, ULONG value) { WriteBytes(offset, reinterpret_cast<BYTE*>(&value), 4); }

void FrameMemory::ReadBytes(ULONG offset, BYTE* out, ULONG count) {
    // Comes before the copy, so that a frame that is due is in the bytes returned.
    Module().mediaq.Tick();
    ++reads;
    std::memcpy(out, bytes.data() + offset, count);
}

void FrameMemory::WriteBytes(ULONG offset, const BYTE* in, ULONG count) {
    std::memcpy(bytes.data() + offset, in, count);
}

ULONG EncoderWindow::Read32(ULONG offset) {
    ULONG value;
    ReadBytes(offset, reinterpret_cast<BYTE*>(&value), 4);
    return value;
}

void EncoderWindow::Write32(ULONG, ULONG) {}

void EncoderWindow::ReadBytes(ULONG offset, BYTE* out, ULONG count) {
    std::memcpy(out, bytes.data() + offset, count);
    // Whoever reads byte 127 takes the block: one read of 128 bytes, or the last of 32 word reads,
    // at offset 124. The copy must come first, because Post overwrites the window.
    if (offset < kBlock && offset + count >= kBlock) Module().mediaq.BlockTaken();
}

void EncoderWindow::WriteBytes(ULONG, const BYTE*, ULONG) {}

}  // namespace platform::camera_hardware
