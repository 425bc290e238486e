/*
 * Turns a window into a drawing context in two steps: the installed lookup finds the window's
 * bitmap, then CreateSurfaceDC selects it into a new surface context and registers that. The
 * lookup is atomic, so it can be replaced while another thread asks for a context.
 */
#include "platform/gdi/window_surface.h"

#include <atomic>
#include <memory>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/screen.h"

namespace platform::gdi {
namespace {

std::atomic<WindowSurfaceLookup> gLookup{nullptr};

}  // namespace

void SetWindowSurfaceLookup(WindowSurfaceLookup lookup) { gLookup = lookup; }

HDC CreateSurfaceDC(HBITMAP surface) {
    ObjectHold held(surface);
    auto* bitmap = held.As<Bitmap>(ObjectKind::Bitmap);
    if (!bitmap) return nullptr;
    auto dc = std::make_unique<DeviceContext>(DcKind::Surface, ScreenDpiX(), ScreenDpiY());
    dc->SelectBitmap(bitmap);
    return RegisterDc(std::move(dc));
}

HDC GetWindowDC(HWND window) {
    // Loaded once, so that the null test and the call use the same function.
    WindowSurfaceLookup lookup = gLookup.load();
    HBITMAP surface = lookup ? lookup(window) : nullptr;
    if (!surface) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    HDC dc = CreateSurfaceDC(surface);
    RecordCall("GetDC", dc, {int64_t(reinterpret_cast<intptr_t>(window))});
    return dc;
}

}  // namespace platform::gdi
