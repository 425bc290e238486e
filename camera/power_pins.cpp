#include "camera/power_pins.h"

#include "camera/camera_log.h"
#include "camera/register_window.h"
#include "platform/core/kernel_object.h"
#include "platform/devices/device_io.h"
#include "platform/devices/register_access.h"
#include "platform/files/file_api.h"
#include "platform/system/time.h"

namespace camera {
namespace {

constexpr DWORD kCameraOn = 0xFFFF0120, kCameraOff = 0xFFFF0121;
constexpr ULONG kGpioAddress = 0xA7000000, kGpioSize = 108;
constexpr ULONG kDirection = 0x0C, kSet = 0x18, kClear = 0x24;
constexpr int kLastPin = 84, kPowerPin = 41, kEnablePin = 83, kResetPin = 84;
constexpr DWORD kStep = 10;

}  // namespace

int SwitchCamera(bool on) {
    HANDLE device = CreateFileW(u"IMC1:", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_ALWAYS, 0, nullptr);
    if (device == INVALID_HANDLE_VALUE) return 0;
    BOOL result = DeviceIoControl(device, on ? kCameraOn : kCameraOff, nullptr, 0, nullptr, 0, nullptr, nullptr);
    CloseHandle(device);
    return result;
}

PowerPins::~PowerPins() { UnmapRegisterWindow(gpio_); }

bool PowerPins::Map() {
    Log(kLogSensor, u"Camera> Setup\r\n");
    UnmapRegisterWindow(gpio_);
    gpio_ = MapRegisterWindow(kGpioAddress, kGpioSize);
    return gpio_ != nullptr;
}

void PowerPins::SetPin(int pin, int level) {
    if (!gpio_ || pin < 0 || pin > kLastPin) return;
    ULONG bank = ULONG(pin / 32), bit = 1u << (pin % 32);
    volatile ULONG* direction = gpio_ + (kDirection / 4 + bank);
    WRITE_REGISTER_ULONG(direction, READ_REGISTER_ULONG(direction) | bit);
    WRITE_REGISTER_ULONG(gpio_ + ((level ? kSet : kClear) / 4 + bank), bit);
}

bool PowerPins::PowerUp() {
    bool mapped = Map();
    SetPin(kPowerPin, 0);
    Sleep(kStep);
    SetPin(kEnablePin, 0);
    Sleep(kStep);
    SetPin(kResetPin, 0);
    Sleep(kStep);
    SetPin(kResetPin, 1);
    Sleep(kStep);
    return mapped;
}

bool PowerPins::PowerDown() {
    bool mapped = Map();
    SetPin(kPowerPin, 1);
    Sleep(kStep);
    SetPin(kEnablePin, 1);
    Sleep(kStep);
    SetPin(kResetPin, 0);
    Sleep(kStep);
    SetPin(kResetPin, 1);
    Sleep(kStep);
    return mapped;
}

}  // namespace camera
