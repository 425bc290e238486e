#include "print/engine/settings/registered_printer_settings.h"

#include <algorithm>

#include "print/component/pending_operations.h"
#include "print/engine/print_controller.h"

namespace print {

RegisteredPrinterSettings::RegisteredPrinterSettings(PrintController* owner) : PrinterDeviceSettings(owner, 0) {
    registeredCanvas_ = true;
    definitions_.LoadAll();
}

RegisteredPrinterSettings::~RegisteredPrinterSettings() { definitions_.SaveAll(); }

void RegisteredPrinterSettings::Select(int32_t index) {
    PrinterDefinition* definition = definitions_.At(index);
    selectedIndex_ = definition ? index : -1;
    printerName_ = definition ? definition->printerType.GetText() : u"";
}

uint32_t RegisteredPrinterSettings::ApplySettingText(const char16_t* text, uint32_t keepExisting, uint32_t apply) {
    if (!Open()) return 0;
    return PrinterDeviceSettings::ApplySettingText(text, keepExisting, apply);
}

// The configuration window does not run yet: nothing is chosen.
uint32_t RegisteredPrinterSettings::Configure() {
    if (owner_) owner_->ErrorInfo().SetError(kUnavailableOperationError);
    return 0;
}

uint32_t RegisteredPrinterSettings::Open() {
    if (canvasReady_) return 1;
    const bool loaded = definitions_.LoadAll() != 0;
    if (loaded && selectedIndex_ >= definitions_.Count()) selectedIndex_ = -1;
    if (loaded && selectedIndex_ < 0 && definitions_.DefaultIndex() >= 0) Select(definitions_.DefaultIndex());
    if (!loaded || selectedIndex_ < 0) {
        Configure();
        if (selectedIndex_ < 0) return 0;
    }
    return CreateMemoryCanvas();
}

uint32_t RegisteredPrinterSettings::SelectPrinterByName(const char16_t* name, uint32_t keepDefault) {
    const int32_t index = definitions_.FindIndexByName(name);
    if (index < 0) {
        selectedIndex_ = -1;
        return 0;
    }
    Select(index);
    if (!keepDefault)
        for (int32_t i = 0; i < definitions_.Count(); ++i) definitions_.At(i)->isDefault = i == index ? 1 : 0;
    return 1;
}

uint32_t RegisteredPrinterSettings::ListPrinterNames(char16_t* buffer, uint32_t* length) {
    const int32_t count = definitions_.Count();
    if (!length) return uint32_t(count);
    if (!buffer) {
        uint32_t needed = 0;
        for (int32_t i = 0; i < count; ++i) needed += uint32_t(definitions_.At(i)->name.GetLength()) + 1 + (i ? 6 : 0);
        *length = needed;
        return uint32_t(count);
    }
    if (*length == 0) return uint32_t(count);
    CXString names;
    for (int32_t i = 0; i < count; ++i) {
        if (i) names.Append(u"\r\n");
        names.Append(definitions_.At(i)->name.GetText());
    }
    const uint32_t copied = std::min<uint32_t>(uint32_t(names.GetLength()), *length - 1);
    std::copy_n(names.GetText(), copied, buffer);
    buffer[copied] = 0;
    return uint32_t(count);
}

}  // namespace print
