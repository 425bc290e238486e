/*
 * Turns a list of printer definitions and a chosen index into a memory canvas. Select sets the
 * index and the printer name together, and a negative index means that no definition is chosen.
 * Open tries the current choice, then the default definition, then the configuration window, and
 * fails if none of them yields an index. Setting text is applied only once Open has succeeded.
 */
#include "print/engine/settings/registered_printer_settings.h"

#include <algorithm>

#include "abi/vm_window_object.h"
#include "frame/errors/xerror.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_vm_objects.h"
#include "print/engine/windows/printer_config_window.h"
#include "print/engine/windows/printer_types.h"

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

// The configuration window over the definitions: 1 when it ran and was
// not cancelled, the definition it reports then chosen (none for -1).
uint32_t RegisteredPrinterSettings::Configure() {
    CXError error;
    cabi::VMWindowObject* vm = owner_ ? owner_->CallerWindowObject() : nullptr;
    cabi::VMWindowObject* asked = vm ? nullptr : RequestVmWindowObject(&error);
    const CXString types = PrinterTypesText();
    PrinterConfigWindow window(owner_, definitions_, types.GetText());
    const uint32_t opened = window.Open(owner_ ? owner_->GetOwnerWindow() : nullptr, vm ? vm : asked);
    // Only an object requested here is released; one taken from the owner is left alone. Releasing
    // before the check of opened covers a window that failed to open as well.
    if (asked) asked->Release();
    if (!opened) return 0;
    // The window object outlives its thread, even when the wait is cut short.
    if (WaitWithMessagePump(window.DoneEvent(), -1) == 0) WaitForSingleObject(window.DoneEvent(), INFINITE);
    if (window.Cancelled()) return 0;
    Select(window.ChosenIndex());
    return 1;
}

uint32_t RegisteredPrinterSettings::Open() {
    if (canvasReady_) return 1;
    const bool loaded = definitions_.LoadAll() != 0;
    // The reload can shorten the list: index 3 with three definitions left is dropped, which lets
    // the default below take its place.
    if (loaded && selectedIndex_ >= definitions_.Count()) selectedIndex_ = -1;
    if (loaded && selectedIndex_ < 0 && definitions_.DefaultIndex() >= 0) Select(definitions_.DefaultIndex());
    if (!loaded || selectedIndex_ < 0) {
        Configure();
        // The index decides, not Configure's result, so cancelling with nothing chosen makes Open
        // fail.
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
    // With keepDefault zero the printer also becomes the default, and the flag is cleared on the
    // other definitions.
    if (!keepDefault)
        for (int32_t i = 0; i < definitions_.Count(); ++i) definitions_.At(i)->isDefault = i == index ? 1 : 0;
    return 1;
}

uint32_t RegisteredPrinterSettings::ListPrinterNames(char16_t* buffer, uint32_t* length) {
    const int32_t count = definitions_.Count();
    if (!length) return uint32_t(count);
    if (!buffer) {
        uint32_t needed = 0;
        // An upper bound rather than the exact size: names of 3 and 4 units give 4 + 11 = 15,
        // while the joined text with its terminator takes 10.
        for (int32_t i = 0; i < count; ++i) needed += uint32_t(definitions_.At(i)->name.GetLength()) + 1 + (i ? 6 : 0);
        *length = needed;
        return uint32_t(count);
    }
    // Ruled out here because *length - 1 below would wrap round to the largest uint32_t.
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
