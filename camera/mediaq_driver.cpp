#include "camera/mediaq_driver.h"

#include "camera/camera_log.h"
#include "camera/register_window.h"
#include "platform/devices/register_access.h"
#include "platform/system/time.h"

namespace camera {
namespace {

constexpr ULONG kFrameSize = 0x28000, kEncoderOffset = 0x28000, kEncoderSize = 0x8000, kRegistersOffset = 0x30000,
                kRegistersSize = 0x9000;
constexpr uint32_t kVideoMode = 0x105;
constexpr int kRecord = 1;
constexpr ULONG kVipEnableBit = 0x10000;

}  // namespace

MediaQDriver::~MediaQDriver() { TearDown(); }

ULONG MediaQDriver::Get(ULONG offset) { return registers_ ? READ_REGISTER_ULONG(registers_ + offset / 4) : 0; }

void MediaQDriver::Set(ULONG offset, ULONG value) {
    if (registers_) WRITE_REGISTER_ULONG(registers_ + offset / 4, value);
}

void MediaQDriver::SetBits(ULONG offset, ULONG bits, bool on) {
    ULONG value = Get(offset);
    Set(offset, on ? value | bits : value & ~bits);
}

bool MediaQDriver::WaitUntil(ULONG offset, ULONG mask, bool set) {
    for (int i = 0; i < kPollLimit; ++i) {
        ULONG value = Get(offset) & mask;
        if (set ? value != 0 : value == 0) return true;
    }
    return false;
}

bool MediaQDriver::RunScript(std::span<const ScriptEntry> entries) {
    for (const ScriptEntry& e : entries) {
        if (!(e.flags & kEntryInUse)) continue;
        if (e.flags & kEntryPoll) {
            int reads = 0;
            while ((e.mask ? Get(e.reg) & e.mask : Get(e.reg)) != e.value)
                if (++reads >= kPollLimit) return false;
            continue;
        }
        if (!(e.flags & kEntryNoWrite)) Set(e.reg, e.mask ? (Get(e.reg) & e.mask) | e.value : e.value);
        if (e.delay) Sleep(e.delay);
    }
    return true;
}

bool MediaQDriver::Setup(ULONG address) {
    Log(kLogMediaq, u"SetupMediaQ\n");
    if (!frame_) frame_ = reinterpret_cast<volatile UCHAR*>(MapRegisterWindow(address, kFrameSize));
    if (!encoderWindow_) encoderWindow_ = MapRegisterWindow(address + kEncoderOffset, kEncoderSize);
    if (!registers_) registers_ = MapRegisterWindow(address + kRegistersOffset, kRegistersSize);
    if (!frame_ || !encoderWindow_ || !registers_) return false;
    const MediaqConfig& config = kMediaqConfigs[kRecord];
    MQInit(config);
    MQSetDisplay(config, 18);
    MQVxOpen();
    MQJxEncOpen();
    return true;
}

void MediaQDriver::TearDown() {
    if (registers_) {
        Log(kLogMediaq, u"UnSetupMediaQ\n");
        MQVxVIPStop();
        encoder_.reset();
        Set(0x47C, 0);
        SetBits(0x478, kVipEnableBit, false);
        vip_.reset();
        Set(0x008, 0);
        Set(0x00C, 0);
    }
    encoder_.reset();
    vip_.reset();
    UnmapRegisterWindow(frame_.exchange(nullptr));
    UnmapRegisterWindow(encoderWindow_);
    UnmapRegisterWindow(registers_);
    encoderWindow_ = nullptr, registers_ = nullptr;
}

void MediaQDriver::MQInit(const MediaqConfig& config) {
    Log(kLogMediaq, u"MQInit\n");
    Set(0x478, 0);
    Sleep(40);
    RunScript({config.init, config.initCount});
    Sleep(20);
}

void MediaQDriver::MQSetDisplay(const MediaqConfig& config, int bitsPerPixel) {
    Log(kLogMediaq, u"MQSetDisplay\n");
    int bits = bitsPerPixel ? bitsPerPixel : (config.bitsPerPixel ? config.bitsPerPixel : 8);
    ULONG line = ULONG(config.lineLength ? config.lineLength : config.windowWidth) * ULONG(bits) / 8;
    Set(0x8A40, 0);
    Set(0x8A4C, line);
    auto window = [](ULONG panel, ULONG size, ULONG offset) {
        ULONG value = size < panel ? ((panel - size) / 2) | ((size - 1) << 16) : (panel - 1) << 16;
        return value + offset;
    };
    Set(config.horizontalRegister, window(config.panelWidth, config.windowWidth, config.windowX));
    Set(config.verticalRegister, window(config.panelHeight, config.windowHeight, config.windowY));
    RunScript({config.display, config.displayCount >= 2 ? config.displayCount - 2 : 0});
    ULONG depth = bits == 15 ? 2 : bits == 16 ? 3 : 0;
    Set(0x8A04, (Get(0x8A04) & ~3u) | depth);
    Sleep(100);
    Sleep(40);
    Sleep(5);
    RunScript({config.powerOn, config.powerOnCount});
    Sleep(10);
    Sleep(50);
}

void MediaQDriver::MQVxOpen() {
    Log(kLogMediaq, u"MQVxOpen\n");
    vip_ = std::make_unique<VipState>();
    Set(0x878, 0);
    Set(0x47C, 0);
    SetBits(0x478, kVipEnableBit, false);
    Set(0x42C, 0xF00CC102);
    Set(0x430, 0x95000132);
    Set(0x434, 360);
    Set(0x800, 0x0ED60951);
    Set(0x804, 0x0EDD091B);
    Set(0x478, 0);
    SetBits(0x108, 1, true);
    Sleep(10);
    SetBits(0x108, 1, false);
    Set(0x110, 7);
    Set(0x100, 2);
    Set(0x104, 1);
    Sleep(10);
}

void MediaQDriver::WriteQuantRegisters() {
    const QuantTables& t = encoder_->tables;
    for (int k = 0; k < 64; k += 2) {
        Set(0x900 + ULONG(k) * 2, QuantRegisterEntry(k, t.luminance[k]) | ULONG(QuantRegisterEntry(k + 1, t.luminance[k + 1])) << 16);
        Set(0x980 + ULONG(k) * 2,
            QuantRegisterEntry(k, t.chrominance[k]) | ULONG(QuantRegisterEntry(k + 1, t.chrominance[k + 1])) << 16);
    }
}

void MediaQDriver::MQJxEncOpen() {
    Log(kLogMediaq, u"MQJxEncOpen\n");
    encoder_ = std::make_unique<EncoderState>();
    encoder_->vip = vip_.get();
    encoder_->flags = 0x1 | 0x2;
    Set(0x808, 0);
    Set(0x834, 0xFFFFFFFE);
    Set(0x83C, 0);
    Set(0x840, 0);
    encoder_->tables = TableSet(2);
    WriteQuantRegisters();
}

int MediaQDriver::Configure(const RECT& capture, const RECT& preview) {
    Log(kLogMediaq, u"ConfigureMediaQ\n");
    if (!vip_) return 0;
    InitVip(*vip_, capture);
    RECT destination = preview;
    int result = MQVxSetVideo(capture, destination, kVideoMode);
    MQVxVIPStart();
    return result;
}

int MediaQDriver::MQVxSetVideo(const RECT& source, RECT& destination, uint32_t modeFlags) {
    Log(kLogMediaq, u"MQVxSetVideo\n");
    if (!vip_) return 0;
    vip_->modeFlags = modeFlags;
    if (!ValidateSize(*vip_, source, destination)) return 0;
    vip_->orientation &= 3;
    ProcessNewConfig(*vip_);
    if (!CaculateRegister(*vip_)) {
        destination.right = destination.left + vip_->reachedWidth - 1;
        destination.bottom = destination.top + vip_->reachedHeight - 1;
        return 0;
    }
    if (vip_->set.flags & kInputTiming) {
        Set(0x00C, 9);
        Set(0x03C, 0x60);
    }
    SetRegister();
    return 1;
}

void MediaQDriver::SetRegister() {
    Log(kLogMediaq, u"SetRegister\n");
    const VipRegisterSet& s = vip_->set;
    if (!(s.flags & kSetPossible)) return;
    Log(kLogMediaq, u"SetRegister POSSIBLE\n");
    Sleep(5);
    Set(0x014, 0);
    Sleep(5);
    Set(0x010, 0);
    Sleep(5);
    Set(0x47C, 0);
    SetBits(0x478, kVipEnableBit, false);
    Set(0x400, s.r400);
    Set(0x408, s.r408);
    const ULONG window[] = {s.r410, s.r414, s.r418, s.r41C, s.r420, s.r424, s.r428};
    for (ULONG i = 0; i < std::size(window); ++i) Set(0x410 + 4 * i, window[i]);
    Set(0x438, s.r438);
    if (s.flags & kInputTiming) {
        Set(0x448, s.r448);
        Set(0x470, s.r470);
        if (s.flags & kClockSet) Set(0x474, s.r474);
    }
    if (s.flags & kEncoderPath) {
        Set(0x008, (Get(0x008) & 0xFF0000FF) | s.clockWord);
        Sleep(5);
        for (ULONG i = 0; i < 8; ++i) Set(0x80C + 4 * i, s.encoderBuffers[i]);
        Set(0x82C, s.r82C);
        Set(0x830, s.r830);
        Set(0x848, s.r848);
    }
    SetBits(0x478, kVipEnableBit, true);
    if (!(s.flags & kInputTiming)) Set(0x47C, 1);
    if (s.flags & kEncoderPath) {
        if (s.startVariant == 1) {
            Set(0x010, 1);
            Sleep(5);
            Set(0x014, 1);
        } else {
            Set(0x014, 1);
            Sleep(5);
            Set(0x018, 1);
        }
        Sleep(5);
    }
}

void MediaQDriver::MQVxVIPStart() {
    Log(kLogMediaq, u"MQVxVIPStart\n");
    Set(0x47C, 1);
    Set(0x444, 0x1000);
}

void MediaQDriver::MQVxVIPStop() {
    Log(kLogMediaq, u"MQVxVIPStop\n");
    if (!(Get(0x47C) & 1)) return;
    Set(0x444, 0x1000);
    Set(0x47C, 0);
}

}  // namespace camera
