// The camera module's hardware, simulated behind the device windows and the
// camera interface device "IMC1:": the XScale I2C controller with the image
// sensor on its bus, the GPIO block that powers the module, and the MediaQ
// controller with its video input port (VIP) and JPEG encoder. Tests drive
// it through this header: a scene, faults, and the traces of what a driver
// did. The hardware is there from load on; Reset makes it new.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace platform::camera_hardware {

constexpr ULONG kI2cAddress = 0xA6501680;
constexpr ULONG kI2cSize = 36;
constexpr ULONG kGpioAddress = 0xA7000000;
constexpr ULONG kGpioSize = 108;
constexpr ULONG kControllerAddress = 0xBC900000;
constexpr ULONG kFrameSize = 0x28000;
constexpr ULONG kEncoderWindowOffset = 0x28000;
constexpr ULONG kEncoderWindowSize = 0x8000;
constexpr ULONG kRegistersOffset = 0x30000;
constexpr ULONG kRegistersSize = 0x9000;
constexpr int kSceneWidth = 1280;
constexpr int kSceneHeight = 960;
constexpr int kLastPin = 84;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // 8-bit red, green, blue per pixel, rows top down
};

struct Faults {
    bool sensorAbsent = false;        // nothing answers at the sensor's address
    // Counted from SetFaults on:
    int sensorAnswersWrites = -1;     // after this many register writes it answers no more
    int nackAtByte = -1;              // the sensor refuses this byte on the bus (0 = the first)
    bool arbitrationLost = false;     // every address byte reports arbitration lost
    bool imcAbsent = false;           // no "IMC1:" device
    bool imcRefuses = false;          // "IMC1:" answers every request with failure
    bool vipNeverAcknowledges = false;  // register 0x444 never shows its frame bit
    bool encoderStalls = false;       // register 0x850 stays 0
    size_t scanExtraBytes = 0;        // entropy-coded bytes added after the scan
    int tailK = 0;                    // bits 13-15 of the final status
};

// A fresh module: powered off, test pattern, no faults, traces empty.
void Reset();
void SetFaults(const Faults& faults);

// The scene at 1280 x 960: colour bars over a grey ramp, with the count of
// VIP frames as eight black or white cells along the top left; or a binary
// PPM (P6, 8-bit) of exactly that size. False when the file cannot be used.
void UseTestPattern();
bool UseSceneFile(const std::string& ppmPath);
Image Scene();
// What the sensor outputs: the scene box-averaged to its output size.
Image SensorImage();
bool SensorPowered();
uint16_t SensorRegister(int page, int reg);

// Traces, oldest first.
std::vector<std::string> I2cTrace();  // one line per bus message: "S BA 3B 12 34 P"
struct SensorWrite {
    int page;
    int reg;
    uint16_t value;
    bool operator==(const SensorWrite&) const = default;
};
std::vector<SensorWrite> SensorWrites();
struct PinChange {
    int pin;
    int level;
    DWORD time;  // GetTickCount at the change
};
std::vector<PinChange> PinChanges();
struct RegisterWrite {
    ULONG offset;
    ULONG value;
    bool operator==(const RegisterWrite&) const = default;
};
std::vector<RegisterWrite> MediaqWrites();
ULONG MediaqRegister(ULONG offset);
size_t MediaqReads(ULONG offset);
std::vector<std::string> DeviceRequests();  // "IMC1: open", "IMC1: FFFF0120"
void ClearTraces();

// VIP frames written into frame memory since Reset.
int VipFrames();
// Reads of frame memory since Reset (one per preview frame).
size_t FrameMemoryReads();
// A picture of frame memory in RGB 5-6-5 from `offset`, rows `lineBytes` apart.
Image FrameImage(int width, int height, ULONG offset, ULONG lineBytes);
std::vector<uint8_t> FrameBytes(ULONG offset, ULONG count);

// The last encoding the encoder made.
struct Encoding {
    Image input;              // the sensor's image at the VIP's source size
    uint16_t luminance[64];   // quantisation tables decoded from the registers, natural order
    uint16_t chrominance[64];
    std::vector<uint8_t> scan;  // the entropy-coded data served, before any fill
};
Encoding LastEncoding();
int Encodings();

// The image as a binary PPM file.
bool WritePpm(const Image& image, const std::string& path);

}  // namespace platform::camera_hardware
