// A small application over the camera library: it loads Lumisnap.DLL, sets
// the camera up, previews into a window, saves what the window shows as
// PNG, captures a 640 x 480 JPEG and names both files.
#include <cstdio>
#include <string>

#include "platform/gdi/bitmap_files.h"
#include "platform/system/modules.h"
#include "platform/system/time.h"
#include "platform/window/window.h"
#include "platform/window/window_surface.h"
#include "vm/host/device_root.h"

namespace {

constexpr DWORD kPreviewMs = 300;
const char16_t kCaptureName[] = u"\\lumisnap-capture.jpg";
const char kPreviewName[] = "lumisnap-preview.png";

// Entry points filled in by Bind; they dangle once FreeLibrary has run. Zero from setupMQ,
// setupCamera or captureToFile is treated as failure in main.
struct Camera {
    int (*setWindowHandle)(HWND);
    int (*setMode)(int, int);
    int (*setupMQ)();
    int (*setupCamera)();
    int (*startDrawing)();
    int (*stopDrawing)();
    int (*captureToFile)(unsigned short*, int);
    int (*unSetup)();
};

// F is deduced from the field passed in, so the address found takes on that field's signature;
// nothing checks that the library's function agrees with it.
template <class F>
bool Bind(HMODULE library, const char* name, F& entry) {
    entry = platform::modules::EntryPoint<F>(library, name);
    if (!entry) std::fprintf(stderr, "Lumisnap.DLL has no %s\n", name);
    return entry != nullptr;
}

}  // namespace

int main() {
    const auto root = vm::UseDeviceRoot();
    HMODULE library = LoadLibraryW(u"Lumisnap.DLL");
    if (!library) {
        std::fprintf(stderr, "Lumisnap.DLL: %s\n", platform::modules::LastLoadError());
        return 1;
    }
    Camera c{};
    // The chain stops at the first name not found, so one message is printed, and no entry point
    // is called unless all eight were bound.
    if (!Bind(library, "xSetWindowHandle", c.setWindowHandle) || !Bind(library, "xSetMode", c.setMode) ||
        !Bind(library, "xSetupMQ", c.setupMQ) || !Bind(library, "xSetupCamera", c.setupCamera) ||
        !Bind(library, "xCameraStartDrawing", c.startDrawing) || !Bind(library, "xCameraStopDrawing", c.stopDrawing) ||
        !Bind(library, "xCaptureImageFilename", c.captureToFile) || !Bind(library, "xUnSetup", c.unSetup))
        return 1;

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = u"LumisnapSample";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, u"LumisnapSample", u"Lumisnap", 0, 0, 0, 320, 240, nullptr, nullptr, nullptr,
                                  nullptr);
    // The window and mode are handed over before set-up starts, and setupCamera is tried only
    // after setupMQ has succeeded.
    c.setWindowHandle(window);
    c.setMode(1, 0);
    if (!c.setupMQ() || !c.setupCamera()) {
        std::fprintf(stderr, "Lumisnap: set-up failed\n");
        return 1;
    }
    c.startDrawing();
    // The preview gets 300 ms to draw and is stopped before the window's surface is read for the
    // PNG.
    Sleep(kPreviewMs);
    c.stopDrawing();
    const auto preview = root / kPreviewName;
    bool saved = platform::gdi::SaveBitmapPng(platform::window::WindowSurface(window), preview.string());
    int captured = c.captureToFile(reinterpret_cast<unsigned short*>(const_cast<char16_t*>(kCaptureName)), 1);
    c.stopDrawing();
    // The library is shut down while its window still exists, and is unloaded last because unSetup
    // is code inside it.
    c.unSetup();
    DestroyWindow(window);
    FreeLibrary(library);
    // Both results are judged only after the clean-up, so a failed save or capture still releases
    // everything. If both failed, the message names the preview.
    if (!saved || !captured) {
        std::fprintf(stderr, "Lumisnap: %s failed\n", saved ? "capture" : "preview");
        return 1;
    }
    std::printf("Lumisnap preview (320 x 240): %s\n", preview.c_str());
    std::printf("Lumisnap capture (640 x 480): %s\n", (root / "lumisnap-capture.jpg").c_str());
    return 0;
}
