// The XScale GPIO block: levels at 0x00-0x08, directions at 0x0C-0x14, set
// at 0x18-0x20 and clear at 0x24-0x2C; pins 0 to 84. A pin that is not an
// output reads high.
#include "platform/camera_hardware/camera_module.h"
#include "platform/system/time.h"

namespace platform::camera_hardware {
namespace {

// Works out each pin's level from its direction bit and its latch, and records a change only when
// that visible level changes. Set and clear writes go through Drive, which moves latches; a
// direction write can change levels too, by uncovering a latch. After any write the sensor bus is
// told the power state from before it, as pins take part in powering the module.
constexpr ULONG kDirection = 0x0C, kSet = 0x18, kClear = 0x24;

}  // namespace

void GpioBlock::Reset() {
    words_ = {};
    latch_.fill(1);
}

int GpioBlock::Level(int pin) const {
    if (pin < 0 || pin > kLastPin) return 1;
    // Pin 40 is bit 8 of word 4, offset 0x10.
    bool output = (words_[size_t(kDirection / 4 + pin / 32)] >> (pin % 32)) & 1;
    return output ? latch_[size_t(pin)] : 1;
}

ULONG GpioBlock::Read32(ULONG offset) {
    if (offset < kDirection) {
        ULONG levels = 0;
        // Pins past 84 have no latch in use and read 1.
        for (int bit = 0; bit < 32; ++bit) levels |= ULONG(Level(int(offset / 4) * 32 + bit)) << bit;
        return levels;
    }
    return words_[offset / 4];
}

void GpioBlock::Record(int pin, int before) {
    if (Level(pin) != before) Module().pinChanges.push_back({pin, Level(pin), GetTickCount()});
}

void GpioBlock::Drive(int bank, ULONG bits, int level) {
    for (int bit = 0; bit < 32; ++bit) {
        int pin = bank * 32 + bit;
        if (!((bits >> bit) & 1) || pin > kLastPin) continue;
        int before = Level(pin);
        latch_[size_t(pin)] = level;
        Record(pin, before);
    }
}

void GpioBlock::Write32(ULONG offset, ULONG value) {
    bool wasPowered = Module().sensor.Powered();
    // Each group of three words starts at a multiple of three: 0x1C is word 7, so bank 1, pins 32
    // to 63.
    int bank = int(offset / 4) % 3;
    if (offset >= kSet && offset < kClear) {
        Drive(bank, value, 1);
    } else if (offset >= kClear && offset < kClear + 12) {
        Drive(bank, value, 0);
    } else if (offset >= kDirection && offset < kSet) {
        std::array<int, 32> before{};
        // All levels are taken before the word is stored, since Level depends on it.
        for (int bit = 0; bit < 32; ++bit) before[size_t(bit)] = Level(bank * 32 + bit);
        words_[offset / 4] = value;
        for (int bit = 0; bit < 32 && bank * 32 + bit <= kLastPin; ++bit) Record(bank * 32 + bit, before[size_t(bit)]);
    } else if (offset >= kDirection) {
        words_[offset / 4] = value;
    }
    Module().sensor.PowerChanged(wasPowered);
}

}  // namespace platform::camera_hardware
