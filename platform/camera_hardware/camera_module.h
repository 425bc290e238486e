// The simulated camera module's state, shared by its devices. Everything
// here runs under the device lock (platform/devices/device_windows.h).
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/camera_hardware/camera_simulator.h"
#include "platform/devices/device_io.h"
#include "platform/devices/device_windows.h"

namespace platform::camera_hardware {

// Declares the simulated hardware blocks as device windows, with the stream device "IMC1:" beside
// them, and gathers them with their faults, counters and traces in one CameraModule. The blocks
// reach each other through Module(): a pin write or a request to "IMC1:" can change the sensor's
// power, and a register access or frame memory read lets the VIP catch up with the clock. Reading
// the encoder's window moves the encoder on to its next block.
class SensorBus final : public devices::DeviceWindow {
public:
    ULONG Read32(ULONG offset) override;
    void Write32(ULONG offset, ULONG value) override;
    void Reset();
    bool Powered() const;
    // Callers take Powered() before they change a pin or the "IMC1:" switch and pass that earlier
    // value in after the change, so the order of the two calls matters.
    void PowerChanged(bool wasPowered);
    // Fault counts start again from here.
    void CountFromHere() { byteCount_ = 0, writesDone_ = 0; }

    std::array<std::array<uint16_t, 256>, 3> registers{};
    int page = 0;

private:
    void Transfer(ULONG control);
    bool Answers(bool addressByte);
    void Receive(uint8_t byte);
    uint8_t Send();
    void EndMessage(const char* last);

    ULONG data_ = 0, control_ = 0, status_ = 0, ownAddress_ = 0;
    bool inMessage_ = false, reading_ = false;
    std::string message_;
    std::vector<uint8_t> written_;
    int sentInRead_ = 0;
    int byteCount_ = 0;
    int writesDone_ = 0;
};

class GpioBlock final : public devices::DeviceWindow {
public:
    ULONG Read32(ULONG offset) override;
    void Write32(ULONG offset, ULONG value) override;
    void Reset();
    int Level(int pin) const;

private:
    void Drive(int bank, ULONG bits, int level);
    void Record(int pin, int before);
    std::array<ULONG, 27> words_{};
    // The level last set or cleared for each pin, kept even while the pin is an input; it shows
    // only once the direction bit is 1.
    std::array<int, 96> latch_{};
};

class FrameMemory final : public devices::DeviceWindow {
public:
    explicit FrameMemory(ULONG size) : bytes(size) {}
    ULONG Read32(ULONG offset) override;
    void Write32(ULONG offset, ULONG value) override;
    void ReadBytes(ULONG offset, BYTE* out, ULONG count) override;
    void WriteBytes(ULONG offset, const BYTE* in, ULONG count) override;
    std::vector<uint8_t> bytes;
    // Counts calls, not bytes: a whole frame copied in one ReadBytes adds one, and so does a
    // single Read32.
    size_t reads = 0;
};

// The encoder's output window: a read of the block at offset 0 takes it.
class EncoderWindow final : public devices::DeviceWindow {
public:
    ULONG Read32(ULONG offset) override;
    void Write32(ULONG offset, ULONG value) override;
    void ReadBytes(ULONG offset, BYTE* out, ULONG count) override;
    void WriteBytes(ULONG offset, const BYTE* in, ULONG count) override;
    std::vector<uint8_t> bytes = std::vector<uint8_t>(kEncoderWindowSize);
};

class MediaqRegisters final : public devices::DeviceWindow {
public:
    ULONG Read32(ULONG offset) override;
    void Write32(ULONG offset, ULONG value) override;
    void Reset();
    void Tick();
    void BlockTaken();

    // Indexed by byte offset / 4, so register 0x444 is word 273.
    std::vector<ULONG> words = std::vector<ULONG>(kRegistersSize / 4);
    std::vector<size_t> reads = std::vector<size_t>(kRegistersSize / 4);

private:
    void RenderFrame();
    void StartEncoding();
    void Post();
    Image SourceImage() const;

    // Stays on the 33 ms grid that began with the first frame, not at the time of the latest
    // access.
    DWORD lastFrame_ = 0;
    std::vector<uint8_t> scan_;
    // Bytes of scan_ already taken by the reader; the next block starts at this index.
    size_t served_ = 0;
};

class ImcDevice final : public devices::StreamDevice {
public:
    BOOL Open() override;
    BOOL Control(DWORD code, LPVOID, DWORD, LPVOID, DWORD, DWORD* returned) override;
    bool on = false;
};

struct CameraModule {
    SensorBus sensor;
    GpioBlock gpio;
    FrameMemory frame{kFrameSize};
    EncoderWindow encoder;
    MediaqRegisters mediaq;
    ImcDevice imc;
    Faults faults;

    Image scene;
    // While true, scene is not used and may be empty.
    bool pattern = true;
    int vipFrames = 0;
    Encoding last{};
    int encodings = 0;

    std::vector<std::string> i2cTrace;
    std::vector<SensorWrite> sensorWrites;
    std::vector<PinChange> pinChanges;
    std::vector<RegisterWrite> mediaqWrites;
    std::vector<std::string> deviceRequests;
};

// The module, made and attached on first use.
CameraModule& Module();

// The sensor's output size from its registers.
void SensorOutputSize(int& width, int& height);
Image Resampled(Image image, int width, int height);
Image PatternScene(int frameCount);

// Entropy-coded data of a baseline 4:2:0 JPEG of the image with the tables.
std::vector<uint8_t> EncodeScan(const Image& image, const uint16_t* luminance, const uint16_t* chrominance);

}  // namespace platform::camera_hardware
