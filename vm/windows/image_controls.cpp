#include "vm/windows/image_controls.h"

#include "platform/gdi/bitmap_files.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window.h"
#include "platform/window/window_messages.h"
#include "platform/window/window_paint.h"
#include "platform/window/window_styles.h"
#include "platform/window/window_surface.h"

namespace vm {
namespace {

constexpr char16_t kClassName[] = u"RazoraImageControl";

bool RegisterImageClass(WNDPROC procedure) {
    static const bool registered = [procedure] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = procedure;
        windowClass.lpszClassName = kClassName;
        return RegisterClassW(&windowClass) != 0;
    }();
    return registered;
}

}  // namespace

ImageControl* ImageControl::Make(uint32_t kind, int32_t width, int32_t height, const char16_t* persistenceKey,
                                 uintptr_t context) {
    if (!RegisterImageClass(&Procedure)) return nullptr;
    auto* control = new ImageControl(kind, persistenceKey ? persistenceKey : u"", context);
    control->window_ = CreateWindowExW(0, kClassName, u"", WS_VISIBLE, 0, 0, width, height, nullptr, nullptr,
                                       nullptr, nullptr);
    if (!control->window_) {
        delete control;
        return nullptr;
    }
    SetWindowLongW(control->window_, GWL_USERDATA, reinterpret_cast<LONG_PTR>(control));
    return control;
}

ImageControl::~ImageControl() {
    ReleaseSurface();
    DestroyWindowNow();
}

int32_t ImageControl::Release() {
    if (--refCount_ > 0) return refCount_;
    delete this;
    return 0;
}

LRESULT ImageControl::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        if (auto* control = reinterpret_cast<ImageControl*>(GetWindowLongW(window, GWL_USERDATA))) ++control->paints_;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int32_t ImageControl::Width() {
    RECT client{};
    GetClientRect(window_, &client);
    return client.right - client.left;
}

int32_t ImageControl::Height() {
    RECT client{};
    GetClientRect(window_, &client);
    return client.bottom - client.top;
}

void ImageControl::ReleaseSurface() {
    if (!surface_) return;
    ReleaseDC(window_, surface_);
    surface_ = nullptr;
}

HDC ImageControl::DrawingSurface() {
    ReleaseSurface();
    surface_ = window_ ? GetDC(window_) : nullptr;
    return surface_;
}

void ImageControl::Refresh(uint32_t erase, uint32_t update) {
    if (!window_) return;
    InvalidateRect(window_, nullptr, erase);
    if (update) UpdateWindow(window_);
}

bool ImageControl::SavePng(const std::string& path) const {
    HBITMAP surface = window_ ? platform::window::WindowSurface(window_) : nullptr;
    return surface && platform::gdi::SaveBitmapPng(surface, path);
}

void ImageControl::Resize(int32_t width, int32_t height) {
    if (window_) MoveWindow(window_, 0, 0, width, height, FALSE);
}

void ImageControl::DestroyWindowNow() {
    if (!window_) return;
    ReleaseSurface();
    HWND window = window_;
    window_ = nullptr;
    SetWindowLongW(window, GWL_USERDATA, 0);
    DestroyWindow(window);
}

}  // namespace vm
