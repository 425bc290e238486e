// The settings of a registered printer (destination code 11): the printer
// definitions read from the registry at construction and at each Open,
// written back at destruction; the chosen definition names the printer.
#pragma once
#include <cstdint>

#include "print/engine/settings/printer_definitions.h"
#include "print/engine/settings/printer_device_settings.h"

namespace print {

class RegisteredPrinterSettings final : public PrinterDeviceSettings {
public:
    explicit RegisteredPrinterSettings(PrintController* owner);
    ~RegisteredPrinterSettings() override;

    uint32_t ApplySettingText(const char16_t* text, uint32_t keepExisting, uint32_t apply) override;
    uint32_t Configure() override;
    uint32_t Open() override;
    uint32_t SelectPrinterByName(const char16_t* name, uint32_t keepDefault) override;
    uint32_t ConfigureAgain() override { return Configure(); }
    // Without a buffer, `length` gets the size needed; with one, no more
    // than `length` units are written, the terminator included.
    uint32_t ListPrinterNames(char16_t* buffer, uint32_t* length) override;
    const char16_t* GetPrinterName() override { return printerName_.IsEmpty() ? nullptr : printerName_.GetText(); }
    uint32_t Recreate(uint32_t, uint32_t, uint32_t, uint32_t) override { return Open(); }
    void SetPrinterType(const char16_t* value) override { printerName_ = value ? value : u""; }

    PrinterDefinition* SelectedDefinition() { return definitions_.At(selectedIndex_); }
    PrinterDefinitionList& Definitions() { return definitions_; }
    int32_t SelectedIndex() const { return selectedIndex_; }

private:
    void Select(int32_t index);

    CXString printerName_;
    PrinterDefinitionList definitions_;
    int32_t selectedIndex_ = -1;
};

}  // namespace print
