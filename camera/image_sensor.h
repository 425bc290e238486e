// The image sensor on the I2C bus: paged 16-bit registers.
#pragma once
#include <cstdint>
#include <span>

#include "camera/sensor_sequences.h"
#include "camera/xscale_i2c.h"

namespace camera {

class ImageSensor {
public:
    virtual ~ImageSensor() = default;

    int WriteRegister(uint8_t reg, uint16_t value);
    uint16_t ReadRegister(uint8_t reg);
    // I2C set-up and configure, the initialisation and preview sequences.
    int Configure();
    int SetOutputSize(int mode);
    // Out-of-range modes, levels and indexes write nothing and answer 0.
    int SetBrightness(int mode, int level);
    int SetEffect(int index);
    int SetContrast(uint16_t value);
    int SetWhiteBalance(int index);

private:
    int WriteRows(std::span<const SensorRow> rows);

    XScaleI2C i2c_;
    uint8_t address_ = 0xBA;
};

}  // namespace camera
