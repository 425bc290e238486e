// The XScale I2C controller and the image sensor at bus address 0xBA.
#include <cstdio>

#include "platform/camera_hardware/camera_module.h"

namespace platform::camera_hardware {
namespace {

constexpr ULONG kData = 0x08, kControl = 0x10, kStatus = 0x18, kOwnAddress = 0x20;
constexpr ULONG kStart = 0x1, kStop = 0x2, kAckOff = 0x4, kTransferByte = 0x8, kUnitEnable = 0x40;
constexpr ULONG kArbitrationLost = 0x20, kTransmitEmpty = 0x40, kReceiveFull = 0x80;
constexpr uint8_t kSensorAddress = 0xBA;
constexpr int kPageSelect = 0xF0;

std::string Hex(uint8_t byte) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", byte);
    return text;
}

}  // namespace

ULONG SensorBus::Read32(ULONG offset) {
    switch (offset) {
        case kData: return data_;
        case kControl: return control_;
        case kStatus: return status_;
        case kOwnAddress: return ownAddress_;
        default: return 0;
    }
}

void SensorBus::Write32(ULONG offset, ULONG value) {
    switch (offset) {
        case kData: data_ = value & 0xFF; break;
        case kControl:
            // The transfer bit is never stored, and the transfer finishes inside this write, so a
            // driver that polls control finds the bit already clear.
            control_ = value & ~kTransferByte;
            if ((value & kTransferByte) && (value & kUnitEnable)) Transfer(value);
            break;
        // Status bits are cleared by writing ones: 0xC0 with 0x40 written leaves 0x80.
        case kStatus: status_ &= ~value; break;
        case kOwnAddress: ownAddress_ = value; break;
        default: break;
    }
}

void SensorBus::Reset() {
    *this = SensorBus();
}

bool SensorBus::Powered() const {
    const CameraModule& m = Module();
    return m.imc.on || (m.gpio.Level(41) == 0 && m.gpio.Level(83) == 0);
}

// The caller passes the state from before its change. Only a rise from off to on clears the
// registers and the page.
void SensorBus::PowerChanged(bool wasPowered) {
    if (!wasPowered && Powered()) {
        registers = {};
        page = 0;
    }
}

bool SensorBus::Answers(bool addressByte) {
    const Faults& f = Module().faults;
    // Advances before any refusal and is not restarted by a new message, so nackAtByte counts
    // address bytes and refused bytes too.
    int index = byteCount_++;
    if (f.sensorAbsent || !Powered() || index == f.nackAtByte) return false;
    if (f.sensorAnswersWrites >= 0 && writesDone_ >= f.sensorAnswersWrites) return false;
    // Bit 0 is the read flag, so 0xBA and 0xBB both match.
    return !addressByte || (data_ & 0xFE) == kSensorAddress;
}

void SensorBus::EndMessage(const char* last) {
    message_ += last;
    Module().i2cTrace.push_back(message_);
    message_.clear();
    inMessage_ = false;
}

// A register read is traced as "S BA 0D S BB 12 A 34 N P". After a refusal the message is closed,
// and further bytes are ignored until a new start.
void SensorBus::Transfer(ULONG control) {
    if (control & kStart) {
        message_ += message_.empty() ? "S " : " S ";
        message_ += Hex(uint8_t(data_));
        inMessage_ = true;
        reading_ = data_ & 1;
        sentInRead_ = 0;
        // A read start keeps the bytes written before it, because Send takes the register number
        // from them.
        if (!reading_) written_.clear();
        if (!Answers(true)) return EndMessage(" N");
        status_ |= kTransmitEmpty | (Module().faults.arbitrationLost ? kArbitrationLost : 0);
        return;
    }
    if (!inMessage_) return;
    if (!reading_) {
        message_ += " " + Hex(uint8_t(data_));
        if (!Answers(false)) return EndMessage(" N");
        Receive(uint8_t(data_));
        status_ |= kTransmitEmpty;
    } else {
        if (!Answers(false)) return EndMessage(" N");
        data_ = Send();
        message_ += " " + Hex(uint8_t(data_)) + ((control & kAckOff) ? " N" : " A");
        status_ |= kReceiveFull;
    }
    if (control & kStop) EndMessage(" P");
}

void SensorBus::Receive(uint8_t byte) {
    written_.push_back(byte);
    // A write is register number, high byte, low byte: 0D 12 34 stores 0x1234 in register 0x0D.
    if (written_.size() != 3) return;
    int reg = written_[0];
    uint16_t value = uint16_t(written_[1] << 8 | written_[2]);
    ++writesDone_;
    if (reg == kPageSelect)
        page = value < 3 ? value : page;
    else
        registers[size_t(page)][size_t(reg)] = value;
    // Logged after a page switch, so a page-select entry carries the new page.
    Module().sensorWrites.push_back({page, reg, value});
    // Keeps the register number, so the next two bytes write the same register again.
    written_.resize(1);
}

uint8_t SensorBus::Send() {
    int reg = written_.empty() ? 0 : written_[0];
    uint16_t value = reg == kPageSelect ? uint16_t(page) : registers[size_t(page)][size_t(reg)];
    // The high byte goes first, then the low one; a longer read repeats the same register.
    return uint8_t(sentInRead_++ % 2 == 0 ? value >> 8 : value);
}

void SensorOutputSize(int& width, int& height) {
    const auto& page1 = Module().sensor.registers[1];
    width = page1[0xA7];
    height = page1[0xAA];
    // The registers count only when both give the full, half or quarter scene size; otherwise the
    // full size is answered.
    for (int f : {1, 2, 4})
        if (width == kSceneWidth / f && height == kSceneHeight / f) return;
    width = kSceneWidth;
    height = kSceneHeight;
}

}  // namespace platform::camera_hardware
