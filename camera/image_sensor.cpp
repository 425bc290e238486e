#include "camera/image_sensor.h"

namespace camera {
namespace {

constexpr ULONG kI2cAddress = 0xA6501680;

}  // namespace

int ImageSensor::WriteRegister(uint8_t reg, uint16_t value) {
    const uint8_t bytes[3] = {reg, uint8_t(value >> 8), uint8_t(value)};
    return i2c_.Write(bytes, 3, true);
}

uint16_t ImageSensor::ReadRegister(uint8_t reg) {
    uint8_t value[2] = {0, 0};
    if (i2c_.Write(&reg, 1, false)) i2c_.Read(value, 2, true);
    return uint16_t(value[0] << 8 | value[1]);
}

int ImageSensor::WriteRows(std::span<const SensorRow> rows) {
    int result = 0;
    for (const SensorRow& row : rows) result = WriteRegister(row.reg, row.value);
    return result;
}

int ImageSensor::Configure() {
    if (!i2c_.Setup(kI2cAddress)) return 0;
    i2c_.Configure(address_);
    auto init = InitialisationSequence();
    if (!WriteRegister(init[0].reg, init[0].value) || !WriteRegister(init[1].reg, init[1].value)) return 0;
    WriteRows(init.subspan(2));
    auto preview = PreviewSequence();
    if (!WriteRegister(preview[0].reg, preview[0].value)) return 0;
    WriteRows(preview.subspan(1));
    return 1;
}

int ImageSensor::SetOutputSize(int mode) {
    auto rows = OutputSizeSequence(mode);
    if (rows.empty()) return 0;
    WriteRows(rows);
    return 1;
}

int ImageSensor::SetBrightness(int mode, int level) {
    if (mode < 0 || mode >= kBrightModes || level < 0 || level >= kBrightLevels) return 0;
    const SensorRow rows[] = {{kPageSelect, 1},
                              {0x34, kBrightA[mode][level]},
                              {kPageSelect, 2},
                              {0x2E, kBrightB[mode][level]},
                              {0x24, kBrightC[mode][0]},
                              {0x37, kBrightC[mode][1]},
                              {0x82, kBrightC[mode][2]}};
    return WriteRows(rows);
}

int ImageSensor::SetEffect(int index) {
    if (index < 0 || index >= kEffects) return 0;
    const SensorRow rows[] = {{kPageSelect, 1}, {0xE2, kEffectE2[index]}, {0xE3, kEffectE3[index]}};
    return WriteRows(rows);
}

int ImageSensor::SetContrast(uint16_t value) {
    const SensorRow rows[] = {{kPageSelect, 1}, {0x3B, value}};
    return WriteRows(rows);
}

int ImageSensor::SetWhiteBalance(int index) {
    if (index < 0 || index >= kWhiteBalances) return 0;
    const SensorRow rows[] = {{kPageSelect, 1}, {0x06, kWhiteBalance[index]}};
    return WriteRows(rows);
}

}  // namespace camera
