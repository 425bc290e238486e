// The module's devices attached at their addresses, and the test interface.
#include "platform/camera_hardware/camera_simulator.h"

#include <cstdio>

#include "platform/camera_hardware/camera_module.h"
#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"

namespace platform::camera_hardware {
namespace {

// Builds the one CameraModule, puts its windows and its stream device in place, and gives tests
// their way to set faults and read back state. Module() does this on its first call, which a
// constant in this namespace makes during static initialisation. Reset goes through the same two
// steps, Fresh and then Attach, on the same object, so the device pointers given out earlier stay
// valid. The query functions return values and copies, which later device activity cannot change.
constexpr DWORD kCameraOn = 0xFFFF0120, kCameraOff = 0xFFFF0121;

// The three controller windows adjoin: frame memory ends at 0x28000, where the encoder's window
// starts, and that ends at 0x30000, where the registers start.
void Attach(CameraModule& m) {
    devices::AttachWindow(kI2cAddress, kI2cSize, &m.sensor);
    devices::AttachWindow(kGpioAddress, kGpioSize, &m.gpio);
    devices::AttachWindow(kControllerAddress, kFrameSize, &m.frame);
    devices::AttachWindow(kControllerAddress + kEncoderWindowOffset, kEncoderWindowSize, &m.encoder);
    devices::AttachWindow(kControllerAddress + kRegistersOffset, kRegistersSize, &m.mediaq);
    devices::RegisterStreamDevice(u"IMC1:", m.faults.imcAbsent ? nullptr : &m.imc);
}

// Must run before Attach, which reads faults.imcAbsent. The traces are left alone here; Reset
// empties them through ClearTraces.
void Fresh(CameraModule& m) {
    m.sensor.Reset();
    m.gpio.Reset();
    std::fill(m.frame.bytes.begin(), m.frame.bytes.end(), 0);
    m.frame.reads = 0;
    std::fill(m.encoder.bytes.begin(), m.encoder.bytes.end(), 0);
    m.mediaq.Reset();
    m.imc.on = false;
    m.faults = {};
    m.pattern = true;
    m.scene = {};
    m.vipFrames = 0;
    m.last = {};
    m.encodings = 0;
}

template <class T>
std::vector<T> Copy(const std::vector<T>& trace) {
    // The caller binds the reference before the lock is held, which works because the module is
    // never deleted or replaced; the elements themselves are copied under the lock.
    devices::DeviceGuard guard(devices::DeviceLock());
    return trace;
}

}  // namespace

CameraModule& Module() {
    static CameraModule* module = [] {
        // Never deleted, so the attached windows stay usable until the process ends. Fresh and
        // Attach get the object as an argument because a call of Module() from here would re-enter
        // the initialisation of the static.
        auto* m = new CameraModule;
        Fresh(*m);
        Attach(*m);
        return m;
    }();
    return *module;
}

// The module is there from load on, as on the device.
[[maybe_unused]] const bool kPresentAtLoad = (Module(), true);

BOOL ImcDevice::Open() {
    CameraModule& m = Module();
    m.deviceRequests.push_back("IMC1: open");
    return TRUE;
}

BOOL ImcDevice::Control(DWORD code, LPVOID, DWORD, LPVOID, DWORD, DWORD* returned) {
    devices::DeviceGuard guard(devices::DeviceLock());
    CameraModule& m = Module();
    char text[32];
    std::snprintf(text, sizeof text, "IMC1: %08X", code);
    // Traced before the checks, so refused requests show up as well.
    m.deviceRequests.push_back(text);
    *returned = 0;
    if (m.faults.imcRefuses || (code != kCameraOn && code != kCameraOff)) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    // Has to be read before the switch changes, or PowerChanged would get the new state as the old
    // one.
    bool wasPowered = m.sensor.Powered();
    on = code == kCameraOn;
    m.sensor.PowerChanged(wasPowered);
    return TRUE;
}

void Reset() {
    devices::DeviceGuard guard(devices::DeviceLock());
    CameraModule& m = Module();
    Fresh(m);
    Attach(m);
    // Takes the device lock again while this function holds it, so the lock has to be recursive.
    ClearTraces();
}

void SetFaults(const Faults& faults) {
    devices::DeviceGuard guard(devices::DeviceLock());
    CameraModule& m = Module();
    // Replaces the whole set: a field the caller leaves at its default switches that fault off.
    m.faults = faults;
    m.sensor.CountFromHere();
    // imcAbsent acts only through the registration, so it is done again on each change of faults.
    devices::RegisterStreamDevice(u"IMC1:", faults.imcAbsent ? nullptr : &m.imc);
}

bool SensorPowered() {
    devices::DeviceGuard guard(devices::DeviceLock());
    return Module().sensor.Powered();
}

uint16_t SensorRegister(int page, int reg) {
    devices::DeviceGuard guard(devices::DeviceLock());
    // Out of range gives 0, the same as a register that holds 0.
    if (page < 0 || page > 2 || reg < 0 || reg > 255) return 0;
    return Module().sensor.registers[size_t(page)][size_t(reg)];
}

std::vector<std::string> I2cTrace() { return Copy(Module().i2cTrace); }
std::vector<SensorWrite> SensorWrites() { return Copy(Module().sensorWrites); }
std::vector<PinChange> PinChanges() { return Copy(Module().pinChanges); }
std::vector<RegisterWrite> MediaqWrites() { return Copy(Module().mediaqWrites); }
std::vector<std::string> DeviceRequests() { return Copy(Module().deviceRequests); }

ULONG MediaqRegister(ULONG offset) {
    devices::DeviceGuard guard(devices::DeviceLock());
    // Reads the stored word without Tick and without counting, so a test can look without causing
    // a frame. The frame bit that Read32 adds to 0x444 is missing here.
    return offset < kRegistersSize ? Module().mediaq.words[offset / 4] : 0;
}

size_t MediaqReads(ULONG offset) {
    devices::DeviceGuard guard(devices::DeviceLock());
    return offset < kRegistersSize ? Module().mediaq.reads[offset / 4] : 0;
}

void ClearTraces() {
    devices::DeviceGuard guard(devices::DeviceLock());
    CameraModule& m = Module();
    m.i2cTrace = {};
    m.sensorWrites = {};
    m.pinChanges = {};
    m.mediaqWrites = {};
    m.deviceRequests = {};
}

int VipFrames() {
    devices::DeviceGuard guard(devices::DeviceLock());
    return Module().vipFrames;
}

size_t FrameMemoryReads() {
    devices::DeviceGuard guard(devices::DeviceLock());
    return Module().frame.reads;
}

std::vector<uint8_t> FrameBytes(ULONG offset, ULONG count) {
    devices::DeviceGuard guard(devices::DeviceLock());
    const auto& bytes = Module().frame.bytes;
    if (offset > bytes.size()) return {};
    // The check above keeps the subtraction from wrapping. Offset 0x27FF0 with count 0x100 is cut
    // to the 0x10 bytes left.
    count = std::min<ULONG>(count, ULONG(bytes.size()) - offset);
    return {bytes.begin() + offset, bytes.begin() + offset + count};
}

Image FrameImage(int width, int height, ULONG offset, ULONG lineBytes) {
    Image image{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 3)};
    // One copy of the whole memory under the lock, so that all rows come from the same moment.
    std::vector<uint8_t> bytes = FrameBytes(0, kFrameSize);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            size_t at = offset + size_t(y) * lineBytes + size_t(x) * 2;
            // Pixels past the end of frame memory stay black.
            if (at + 2 > bytes.size()) continue;
            unsigned pixel = unsigned(bytes[at] | bytes[at + 1] << 8);
            uint8_t* p = &image.rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
            // The low bits are left 0, so white, 0xFFFF, comes back as 248, 252, 248 and not as
            // 255s.
            p[0] = uint8_t((pixel >> 11) << 3), p[1] = uint8_t(((pixel >> 5) & 63) << 2), p[2] = uint8_t((pixel & 31) << 3);
        }
    return image;
}

Encoding LastEncoding() {
    devices::DeviceGuard guard(devices::DeviceLock());
    return Module().last;
}

int Encodings() {
    devices::DeviceGuard guard(devices::DeviceLock());
    return Module().encodings;
}

}  // namespace platform::camera_hardware
