// The MediaQ controller's built-in configuration records and their
// register scripts.
#pragma once
#include <cstdint>

namespace camera {

struct ScriptEntry {
    uint32_t reg;
    uint32_t value;
    uint32_t mask;
    uint16_t delay;  // milliseconds
    uint16_t flags;
};

constexpr uint16_t kEntryInUse = 0x1, kEntryPoll = 0x2, kEntryNoWrite = 0x4;

struct MediaqConfig {
    char name[9];
    uint16_t panelWidth;   // record offset 0x12
    uint16_t panelHeight;  // 0x14
    uint8_t bitsPerPixel;  // 0x16
    uint16_t windowWidth;  // 0x18
    uint16_t windowHeight;  // 0x1A
    uint16_t lineLength;   // 0x1C, 0 = the window width
    uint16_t windowX;      // 0x20
    uint16_t windowY;      // 0x22
    uint32_t initCount;
    ScriptEntry init[32];
    uint32_t displayCount;  // the two window registers and the display script
    uint32_t horizontalRegister;
    uint32_t verticalRegister;
    ScriptEntry display[8];
    uint32_t powerOnCount;
    ScriptEntry powerOn[16];
    uint32_t powerOffCount;
    ScriptEntry powerOff[16];
};

// Two records; the driver uses the second.
extern const MediaqConfig kMediaqConfigs[2];

}  // namespace camera
