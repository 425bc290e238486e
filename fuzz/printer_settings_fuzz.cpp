// Applies random settings texts to printer device settings over a memory
// canvas: lines split at their first equals sign, keywords and values in
// either language, numbers of any length. The first byte chooses keep and
// apply; each following byte is one character (0xFF: the next two bytes
// are a raw UTF-16 unit), and a line end starts the next text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gdi/gdi_journal.h"
#include "print/engine/print_controller.h"
#include "print/engine/print_service.h"
#include "print/engine/settings/printer_device_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 20000) return 0;
    platform::gdi::EnableJournal(false);
    static print::PrintController job(nullptr, nullptr);
    job.SetDestinationCode(11);
    print::PrinterDeviceSettings settings(&job, 0);
    const uint32_t keep = data[0] & 1;
    const uint32_t apply = (data[0] >> 1) & 1;
    std::u16string text;
    auto flush = [&] {
        settings.ApplySettingText(text.c_str(), keep, apply);
        text.clear();
    };
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == '\n') {
            flush();
        } else if (data[i] == 0xFF && i + 2 < size) {
            text += char16_t(data[i + 1] | (data[i + 2] << 8));
            i += 2;
        } else {
            text += char16_t(data[i]);
        }
    }
    flush();
    print::PrinterParameters record;
    settings.GetSettingsRecord(&record, 0xFFFFFFFF);
    return 0;
}
