// Prints random texts with control-sequence fragments (ESC, "VX", the
// three keys, values of any length, missing closing ESCs) through the print
// job's text output on the generic printer, then measures them: the first
// byte chooses line-piece mode ("MODE55=OUI"), the line end and the break
// flag; each following byte is one character (0xFF: the next two bytes are
// a raw UTF-16 unit). The print thread is held back and the document
// dropped after each input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gdi/gdi_journal.h"
#include "print/engine/print_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 4000) return 0;
    platform::gdi::EnableJournal(false);
    print::PrintController job(nullptr, nullptr);
    job.SetThreaded(0);
    job.SetDestinationCode(0);
    if (data[0] & 1) job.ApplySettingsText(u"MODE55=OUI", 0);
    const int32_t lineEnd = (data[0] >> 1) & 1;
    const int32_t breakFlag = (data[0] >> 2) & 1;
    std::u16string text;
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == 0xFF && i + 2 < size) {
            text += char16_t(data[i + 1] | (data[i + 2] << 8));
            i += 2;
        } else {
            text += char16_t(data[i]);
        }
    }
    job.PrintTextLine(text.c_str(), breakFlag, lineEnd);
    job.GetTextWidth(text.c_str(), -1);
    job.GetTextHeight(text.c_str());
    job.SkipLines(1);
    job.Flush();
    return 0;
}
