// The settings of every destination but a registered printer: a
// memory-bitmap canvas made on demand, to which paper and orientation go as
// they are set; settings applied without being pushed stay pending.
#pragma once
#include <cstdint>

#include "print/engine/settings/printer_settings.h"

namespace print {

class PrinterDeviceSettings : public PrinterSettings {
public:
    PrinterDeviceSettings(PrintController* owner, uint32_t generic);
    ~PrinterDeviceSettings() override;

    uint32_t ApplySettingText(const char16_t* text, uint32_t keepExisting, uint32_t apply) override;
    uint32_t Open() override;
    uint32_t Commit(void* record, uint32_t mask, uint32_t keep) override;
    // `record` is the print service's PrinterParameters.
    uint32_t GetSettingsRecord(void* record, uint32_t mask) override;
    uint32_t PrepareDevice() override;
    uint32_t HasExternalCanvas() override { return 0; }
    void SwitchToGeneric() override;
    void SetDeviceOption(uint32_t value) override { deviceOption_ = value; }
    void CopyFrom(const PrinterSettings& other, uint32_t extra, uint32_t keep) override;
    void* GetDevMode() override { return devMode_; }
    void* GetDevNames() override { return devNames_; }
    void ReleaseDevice() override;
    uint32_t Recreate(uint32_t refuse, uint32_t b, uint32_t c, uint32_t keepCanvas) override;
    void SetPaperA4(const char16_t* value) override;
    void SetPaperA3(const char16_t* value) override;

    // True with a canvas, else one is made (unless the canvas is the
    // printer's own); false only when there is still none.
    bool EnsureCanvas();
    void PushToCanvas();

    uint32_t DeviceOption() const { return deviceOption_; }
    uint32_t DevicePending() const { return devicePending_; }
    void DropPending() { devicePending_ = 0; }
    uint32_t Generic() const { return generic_; }

protected:
    int32_t SetPaperCode(int32_t code) override;
    void FinishApply(uint32_t apply);

    void* devMode_ = nullptr;
    void* devNames_ = nullptr;
    uint32_t deviceOption_ = 0;
    uint32_t devicePending_ = 0;
    uint32_t generic_;
};

}  // namespace print
