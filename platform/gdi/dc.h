// Device contexts: the screen's, memory ones, printers' and window surfaces'.
#pragma once
#include <memory>
#include <vector>

#include "platform/gdi/bitmap_surface.h"
#include "platform/gdi/pen_brush.h"

namespace platform::gdi {

class Font;
class PrinterJob;

enum class DcKind { Screen, Memory, Printer, Surface };

// What SaveDC keeps.
struct DcState {
    Pen* pen = nullptr;
    Brush* brush = nullptr;
    Font* font = nullptr;
    COLORREF textColor = 0;
    COLORREF bkColor = 0xFFFFFF;
    int bkMode = 2;  // OPAQUE
    UINT textAlign = 0;
    int polyFillMode = 1;  // ALTERNATE
    POINT position{0, 0};
    POINT viewportOrg{0, 0};
    POINT windowOrg{0, 0};
    bool clipped = false;
    RECT clip{0, 0, 0, 0};  // device units, when clipped
};

class DeviceContext {
public:
    DeviceContext(DcKind kind, int dpiX, int dpiY);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    DcKind kind;
    int dpiX;
    int dpiY;
    DcState state;
    std::vector<DcState> saved;
    Bitmap* bitmap = nullptr;  // where drawing goes (null: nowhere)
    std::unique_ptr<PrinterJob> printer;

    void SetState(const DcState& next);
    void SelectBitmap(Bitmap* next);

    POINT ToDevice(int x, int y) const;
    // The points in device units; their logical x, y pairs go to `args` when given.
    std::vector<POINT> ToDevice(const POINT* points, int count, std::vector<int64_t>* args) const;
    // The rectangle drawing may touch, in device units (empty without a bitmap).
    RECT DeviceClip() const;
};

// Replaces a point of a context's state, answering the old one in `previous`.
BOOL ExchangePoint(HDC dc, POINT DcState::*field, int x, int y, POINT* previous);

// The start of a call over a point list (at least two points): the context,
// with the points in device units and the call journaled; null on bad input.
DeviceContext* BeginPointsCall(HDC dc, const char* call, const POINT* points, int count, std::vector<POINT>& device);

HDC HandleOf(DeviceContext* dc);
// The context behind a live handle, or null (last error ERROR_INVALID_HANDLE).
DeviceContext* LookupDc(HDC dc);
HDC RegisterDc(std::unique_ptr<DeviceContext> dc);
void DestroyDc(DeviceContext* dc);

}  // namespace platform::gdi
