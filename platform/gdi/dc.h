// Device contexts: the screen's, memory ones, printers' and window surfaces'.
//
// A context serves one call at a time: a call holds the context's own lock
// (DcHold), never one shared by every context. Deleting a context that
// another thread is calling on only retires it: it leaves the table at once
// and is freed when that call ends.
#pragma once
#include <atomic>
#include <memory>
#include <mutex>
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
    std::recursive_mutex lock;  // held by the call running on the context
    // Calls under way: one gains a hold under the table's lock, so once the
    // context is retired (out of the table) the count only falls.
    std::atomic<int> holds{0};
    std::atomic<bool> retired{false};  // freed by the last call

    void SetState(const DcState& next);
    void SelectBitmap(Bitmap* next);

    POINT ToDevice(int x, int y) const;
    // The points in device units; their logical x, y pairs go to `args` when given.
    std::vector<POINT> ToDevice(const POINT* points, int count, std::vector<int64_t>* args) const;
    // The rectangle drawing may touch, in device units (empty without a bitmap).
    RECT DeviceClip() const;
};

// The live context behind a handle, held and locked for as long as this
// lives; empty, with last error ERROR_INVALID_HANDLE, for a handle the
// table lacks. `Deferred` holds it unlocked, for LockBoth.
class DcHold {
public:
    enum Locking { Locked, Deferred };
    explicit DcHold(HDC handle, Locking locking = Locked);
    ~DcHold();
    DcHold(const DcHold&) = delete;
    DcHold& operator=(const DcHold&) = delete;

    DeviceContext* get() const { return dc_; }
    DeviceContext* operator->() const { return dc_; }
    DeviceContext& operator*() const { return *dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

    // Locks two deferred holds (the same context or two) without deadlock.
    friend void LockBoth(DcHold& a, DcHold& b);

private:
    DeviceContext* dc_;
    std::unique_lock<std::recursive_mutex> lock_;
};

// Replaces a point of a context's state, answering the old one in `previous`.
BOOL ExchangePoint(HDC dc, POINT DcState::*field, int x, int y, POINT* previous);

// The start of a call over a point list (at least two points): the points in
// device units and the call journaled; false on bad input.
bool BeginPointsCall(const DeviceContext& dc, HDC handle, const char* call, const POINT* points, int count,
                     std::vector<POINT>& device);

HDC HandleOf(DeviceContext* dc);
HDC RegisterDc(std::unique_ptr<DeviceContext> dc);
// Takes a held context out of the table; it is freed when its last hold ends.
// False, with last error ERROR_INVALID_HANDLE, when another thread took it out first.
bool RetireDc(DeviceContext* dc);

}  // namespace platform::gdi
