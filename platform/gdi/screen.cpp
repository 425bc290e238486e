#include "platform/gdi/screen.h"

#include <atomic>
#include <cstring>
#include <memory>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/window_surface.h"

namespace platform::gdi {
namespace {

struct Screen {
    std::atomic<int> dpiX{96};  // read without the lock by every new context
    std::atomic<int> dpiY{96};
    int width = 240;
    int height = 320;
    Bitmap* bitmap = nullptr;
};

Screen& TheScreen() {
    static auto* screen = new Screen;
    return *screen;
}

Bitmap* MakeScreenBitmap(int width, int height) {
    PixelFormat format;
    auto* bitmap = new Bitmap(width, height, format, width * 4, true, false);
    std::memset(bitmap->bits(), 0xFF, bitmap->byteSize());
    bitmap->deletePending = true;  // never in the handle table: freed when the last context goes
    Retain(bitmap);
    return bitmap;
}

}  // namespace

void SetScreenDpi(int dpiX, int dpiY) {
    GdiGuard guard(GdiLock());
    TheScreen().dpiX = dpiX;
    TheScreen().dpiY = dpiY;
}

int ScreenDpiX() { return TheScreen().dpiX; }
int ScreenDpiY() { return TheScreen().dpiY; }

void SetScreenSize(int width, int height) {
    GdiGuard guard(GdiLock());
    Screen& s = TheScreen();
    s.width = width;
    s.height = height;
    if (s.bitmap) Release(s.bitmap);
    s.bitmap = nullptr;
}

Bitmap* ScreenBitmap() {
    Screen& s = TheScreen();
    if (!s.bitmap) s.bitmap = MakeScreenBitmap(s.width, s.height);
    return s.bitmap;
}

}  // namespace platform::gdi

using namespace platform::gdi;

HDC GetDC(HWND window) {
    if (window) return GetWindowDC(window);
    GdiGuard guard(GdiLock());
    auto dc = std::make_unique<DeviceContext>(DcKind::Screen, ScreenDpiX(), ScreenDpiY());
    dc->SelectBitmap(ScreenBitmap());
    HDC handle = RegisterDc(std::move(dc));
    RecordCall("GetDC", handle, {});
    return handle;
}

int ReleaseDC(HWND window, HDC handle) {
    GdiGuard guard(GdiLock());
    DeviceContext* dc = LookupDc(handle);
    if (!dc || (dc->kind != DcKind::Screen && dc->kind != DcKind::Surface)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    RecordCall("ReleaseDC", handle, {});
    DestroyDc(dc);
    return 1;
}
