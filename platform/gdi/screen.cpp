/*
 * Keeps one process-wide screen and hands out contexts that draw into its shared bitmap. The
 * bitmap is made on demand by HoldScreenBitmap and dropped by SetScreenSize, so the next GetDC
 * gets a fresh white one of the new size. Resolution is read when a context is created, so
 * changing it affects later contexts only.
 */
#include "platform/gdi/screen.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/window_surface.h"

namespace platform::gdi {
namespace {

struct Screen {
    std::atomic<int> dpiX{96};  // read without a lock by every new context
    std::atomic<int> dpiY{96};
    std::atomic<int> width{240};
    std::atomic<int> height{320};
    std::mutex lock;  // over the bitmap
    Bitmap* bitmap = nullptr;
};

Screen& TheScreen() {
    // Never destroyed, so the screen stays usable while other static objects are torn down at
    // exit.
    static auto* screen = new Screen;
    return *screen;
}

Bitmap* MakeScreenBitmap(int width, int height) {
    PixelFormat format;
    auto* bitmap = new Bitmap(width, height, format, width * 4, true, false);
    std::memset(bitmap->bits(), 0xFF, bitmap->byteSize());
    bitmap->deletePending = true;  // never in the handle table: freed when the last context goes
    // This hold belongs to the Screen itself; HoldScreenBitmap adds a separate one for its caller.
    Retain(bitmap);
    return bitmap;
}

}  // namespace

void SetScreenDpi(int dpiX, int dpiY) {
    TheScreen().dpiX = dpiX;
    TheScreen().dpiY = dpiY;
}

int ScreenDpiX() { return TheScreen().dpiX; }
int ScreenDpiY() { return TheScreen().dpiY; }

void SetScreenSize(int width, int height) {
    Screen& s = TheScreen();
    Bitmap* old;
    {
        // Size and bitmap change under the same lock that HoldScreenBitmap takes, so no bitmap is
        // made from a new width and an old height.
        std::lock_guard guard(s.lock);
        s.width = width;
        s.height = height;
        old = std::exchange(s.bitmap, nullptr);
    }
    Release(old);
}

int ScreenWidth() { return TheScreen().width; }
int ScreenHeight() { return TheScreen().height; }

Bitmap* HoldScreenBitmap() {
    Screen& s = TheScreen();
    std::lock_guard guard(s.lock);
    if (!s.bitmap) s.bitmap = MakeScreenBitmap(s.width, s.height);
    Retain(s.bitmap);
    return s.bitmap;
}

}  // namespace platform::gdi

using namespace platform::gdi;

HDC GetDC(HWND window) {
    if (window) return GetWindowDC(window);
    auto dc = std::make_unique<DeviceContext>(DcKind::Screen, ScreenDpiX(), ScreenDpiY());
    Bitmap* screen = HoldScreenBitmap();
    dc->SelectBitmap(screen);
    // Gives back the hold from HoldScreenBitmap, which has to last until the context has selected
    // the bitmap.
    Release(screen);
    HDC handle = RegisterDc(std::move(dc));
    RecordCall("GetDC", handle, {});
    return handle;
}

int ReleaseDC(HWND window, HDC handle) {
    DcHold dc(handle);
    // Memory and printer contexts are refused, and `window` is not consulted.
    if (!dc || (dc->kind != DcKind::Screen && dc->kind != DcKind::Surface)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    RecordCall("ReleaseDC", handle, {});
    return RetireDc(dc.get()) ? 1 : 0;
}
