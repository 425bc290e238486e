// Printer contexts for the canvas tests, and the journal lines of one call.
#pragma once
#include <string>
#include <vector>

#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/printer_job.h"

namespace canvastest {

namespace gdi = platform::gdi;

// A page of `width` x `height` pixels at `dpi`, without offsets; pages go
// to `folder` when one is given.
inline HDC MakePrinter(int dpi, int width, int height, const std::string& folder = {}) {
    gdi::PrinterSettings settings;
    settings.dpiX = settings.dpiY = dpi;
    settings.paperWidth = settings.printableWidth = width;
    settings.paperHeight = settings.printableHeight = height;
    settings.offsetX = settings.offsetY = 0;
    settings.outputFolder = folder;
    return gdi::CreatePrinterDC(settings);
}

inline std::vector<gdi::GdiCall> CallsNamed(const std::string& name) {
    std::vector<gdi::GdiCall> out;
    for (gdi::GdiCall& call : gdi::JournalEntries())
        if (call.call == name) out.push_back(call);
    return out;
}

}  // namespace canvastest
