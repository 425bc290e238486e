/*
 * Drives an I2C controller as bus master by writing its mapped registers and polling its status.
 * Setup has to map the registers and Configure has to choose the target before Write or Read can
 * transfer anything. Both send the address byte with a start condition, then move one byte at a
 * time, each started through the control register and awaited by WaitFor.
 */
#include "camera/xscale_i2c.h"

#include "camera/camera_log.h"
#include "camera/register_window.h"
#include "platform/devices/register_access.h"
#include "platform/system/time.h"
#include "platform/window/message_box.h"
#include "platform/window/message_box_flags.h"

namespace camera {
namespace {

// The last register used, at 0x20, ends at byte 36.
constexpr ULONG kWindowSize = 36;
constexpr ULONG kData = 0x08, kControl = 0x10, kStatus = 0x18, kOwnAddress = 0x20;
constexpr ULONG kStart = 0x1, kStop = 0x2, kAckOff = 0x4, kTransferByte = 0x8, kClockEnable = 0x20,
                kUnitEnable = 0x40, kDataMoving = 0x1000;
constexpr ULONG kArbitrationLost = 0x20, kTransmitEmpty = 0x40, kReceiveFull = 0x80;
constexpr int kStartPolls = 20, kBytePolls = 500, kReceivePolls = 60;

}  // namespace

XScaleI2C::~XScaleI2C() {
    if (registers_) UnSetup();
}

bool XScaleI2C::Setup(ULONG address) {
    Log(kLogSensor, u"XScaleI2C> Setup %x\r\n", address);
    // The old window is released first, so a failed mapping leaves the object unmapped rather than
    // on its earlier address.
    UnmapRegisterWindow(registers_);
    registers_ = MapRegisterWindow(address, kWindowSize);
    if (!registers_) MessageBoxW(nullptr, u"Memory All Fail", nullptr, MB_OK);
    return registers_ != nullptr;
}

void XScaleI2C::UnSetup() {
    Log(kLogSensor, u"XScaleI2C> UnSetup\r\n");
    UnmapRegisterWindow(registers_);
    registers_ = nullptr;
}

// The unit is switched off while the address register is written, then enabled with its clock. The
// address is in eight-bit form with bit 0 clear, since Read sets that bit to ask for the read
// direction.
void XScaleI2C::Configure(uint8_t address) {
    Log(kLogSensor, u"XScaleI2C> Configure %x\n", address);
    Set(kControl, 0);
    Set(kOwnAddress, address);
    Set(kControl, Get(kControl) | kUnitEnable | kClockEnable);
    target_ = address;
}

// Offsets are in bytes while the pointer steps by four. Unmapped registers read as 0, so WaitFor
// runs out of polls and transfers return 0.
ULONG XScaleI2C::Get(ULONG offset) { return registers_ ? READ_REGISTER_ULONG(registers_ + offset / 4) : 0; }

void XScaleI2C::Set(ULONG offset, ULONG value) {
    if (registers_) WRITE_REGISTER_ULONG(registers_ + offset / 4, value);
}

// Sleeps 1 ms after each unsuccessful poll. The status bit is written back to clear it; left set,
// it would satisfy the next wait before its byte had moved.
bool XScaleI2C::WaitFor(ULONG bit, int polls) {
    for (int i = 0; i < polls; ++i) {
        ULONG status = Get(kStatus);
        if (status & bit) {
            Set(kStatus, bit);
            if (bit == kTransmitEmpty && (status & kArbitrationLost)) Set(kStatus, kArbitrationLost);
            return true;
        }
        Sleep(1);
    }
    return false;
}

// Returns 1 once all bytes are sent, or 0 on a timeout, when some may already have gone out. With
// stop false no stop condition is sent, so a following transfer begins with a repeated start.
int XScaleI2C::Write(const uint8_t* bytes, int count, bool stop) {
    Set(kData, target_);
    Set(kControl, (Get(kControl) & ~(kDataMoving | kStop)) | kStart | kTransferByte);
    if (!WaitFor(kTransmitEmpty, kStartPolls)) {
        Log(kLogSensor, u"start fail\n");
        return 0;
    }
    for (int i = 0; i < count; ++i) {
        // The byte must be in the data register before kTransferByte starts the transfer.
        Set(kData, bytes[i]);
        ULONG control = (Get(kControl) & ~(kStart | kStop)) | kDataMoving | kTransferByte;
        if (stop && i == count - 1) control |= kStop;
        Set(kControl, control);
        if (!WaitFor(kTransmitEmpty, kBytePolls)) return 0;
    }
    Set(kControl, Get(kControl) & ~kStop);
    return 1;
}

int XScaleI2C::Read(uint8_t* buffer, int count, bool stop) {
    Set(kData, target_ | 1u);
    Set(kControl, (Get(kControl) & ~(kDataMoving | kStop)) | kStart | kTransferByte);
    if (!WaitFor(kTransmitEmpty, kStartPolls)) return 0;
    for (int i = 0; i < count; ++i) {
        ULONG control = (Get(kControl) & ~(kStart | kStop | kAckOff)) | kDataMoving | kTransferByte;
        // Withholding the acknowledgement on the last byte tells the sender to stop sending; the
        // earlier bytes are acknowledged.
        if (i == count - 1) control |= kAckOff | (stop ? kStop : 0);
        Set(kControl, control);
        if (!WaitFor(kReceiveFull, kReceivePolls)) return 0;
        buffer[i] = uint8_t(Get(kData));
    }
    Set(kControl, Get(kControl) & ~(kAckOff | kStop));
    return 1;
}

}  // namespace camera
