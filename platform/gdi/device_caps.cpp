/*
 * Answers questions about a context's size, resolution and abilities. GetDeviceCaps holds the
 * context, gathers its measures through GeometryOf, from the printer's settings if it has a
 * printer and from the screen otherwise, and picks the one asked for.
 */
#include "platform/gdi/device_caps.h"

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/long_arithmetic.h"
#include "platform/gdi/printer_job.h"
#include "platform/gdi/screen.h"

using namespace platform::gdi;

namespace {

struct Geometry {
    int width, height;             // drawable area
    int paperWidth, paperHeight;   // physical page
    int offsetX, offsetY;
    int bitsPerPixel;
};

Geometry GeometryOf(const DeviceContext& dc) {
    if (dc.printer) {
        const PrinterSettings& s = dc.printer->settings;
        return {s.printableWidth, s.printableHeight, s.paperWidth, s.paperHeight, s.offsetX, s.offsetY, 32};
    }
    // Memory and surface contexts answer for the screen they are compatible with.
    return {ScreenWidth(), ScreenHeight(), 0, 0, 0, 0, kScreenBitsPerPixel};
}

// An inch is 25.4 mm; both factors are scaled by 10 to stay in integers. 1920 pixels at 96 dpi
// give 1920 * 254 / 960 = 508.
int Millimetres(int pixels, int dpi) { return MulDiv64(pixels, 254, int64_t(dpi) * 10); }

}  // namespace

int GetDeviceCaps(HDC handle, int index) {
    DcHold dc(handle);
    if (!dc) return 0;
    Geometry g = GeometryOf(*dc);
    switch (index) {
    case DRIVERVERSION: return 0x400;
    case TECHNOLOGY: return dc->printer ? DT_RASPRINTER : DT_RASDISPLAY;
    case HORZSIZE: return Millimetres(g.width, dc->dpiX);
    case VERTSIZE: return Millimetres(g.height, dc->dpiY);
    case HORZRES: return g.width;
    case VERTRES: return g.height;
    case BITSPIXEL: return g.bitsPerPixel;
    case PLANES: return 1;
    // Up to 8 bits the count is a power of two, 256 at 8; deeper formats answer -1.
    case NUMCOLORS: return g.bitsPerPixel <= 8 ? 1 << g.bitsPerPixel : -1;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT | RC_DI_BITMAP;
    case LOGPIXELSX: return dc->dpiX;
    case LOGPIXELSY: return dc->dpiY;
    // The paper sizes and offsets are 0 for a context without a printer.
    case PHYSICALWIDTH: return g.paperWidth;
    case PHYSICALHEIGHT: return g.paperHeight;
    case PHYSICALOFFSETX: return g.offsetX;
    case PHYSICALOFFSETY: return g.offsetY;
    default: return 0;
    }
}
