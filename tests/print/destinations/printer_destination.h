// A generic printer destination over a printer context of the caller's,
// for the destination tests and benchmarks.
#pragma once

#include "print/engine/canvas/printer_canvas.h"
#include "print/engine/destinations/generic_printer_destination.h"
#include "print/engine/print_controller.h"

namespace printtest {

// Settings over a printer context's canvas, as a printer's own settings
// hold it.
class PrinterContextSettings : public print::PrinterSettings {
public:
    explicit PrinterContextSettings(HDC dc) : PrinterSettings(nullptr) {
        canvas_ = new print::PrinterCanvas(dc, nullptr);
        canvasReady_ = 1;
    }
};

class PrinterDestination : public print::GenericPrinterDestination {
public:
    PrinterDestination(print::PrintController* job, HDC dc)
        : GenericPrinterDestination(u"DEF_PRN_VX7", job, 1), settings_(new PrinterContextSettings(dc)) {
        AdoptSettings(settings_);
    }

protected:
    ~PrinterDestination() override { delete settings_; }

private:
    PrinterContextSettings* settings_;
};

}  // namespace printtest
