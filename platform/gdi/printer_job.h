// Printer contexts: a page of a given size at a given resolution, drawn in
// memory and written as one PNG file per page ("page-0001.png", numbered on
// across the context's documents) into the folder the settings name.
//
// Sizes are in device pixels. Drawing coordinates start at the printable
// area's top-left corner, which lies `offsetX`, `offsetY` into the paper.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/win_types.h"

namespace platform::gdi {

class Bitmap;

struct PrinterSettings {
    int dpiX = 300;
    int dpiY = 300;
    int paperWidth = 2480;   // A4 at 300 dpi
    int paperHeight = 3508;
    int offsetX = 50;
    int offsetY = 50;
    int printableWidth = 2380;
    int printableHeight = 3408;
    std::string outputFolder;  // empty: pages are drawn but not written
};

// The calls a test can make fail (their answer is then SP_ERROR).
enum class PrinterCall { StartDoc, StartPage, EndPage, EndDoc, AbortDoc };
void FailPrinterCall(PrinterCall call, bool fail);
void ClearPrinterFailures();

HDC CreatePrinterDC(const PrinterSettings& settings);

// The files written by a printer context so far.
std::vector<std::string> PrinterPagesWritten(HDC dc);

class PrinterJob {
public:
    explicit PrinterJob(const PrinterSettings& settings) : settings(settings) {}
    ~PrinterJob();
    PrinterSettings settings;
    bool inDocument = false;
    bool inPage = false;
    int pagesWritten = 0;
    std::u16string documentName;
    Bitmap* page = nullptr;
    std::vector<std::string> files;
};

constexpr int SP_ERROR = -1;

}  // namespace platform::gdi
