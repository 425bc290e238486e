// The preview thread: frame memory drawn into the window, frame after frame.
#include <atomic>
#include <mutex>

#include "camera/camera_state.h"
#include "platform/devices/register_access.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/raster_ops.h"
#include "platform/system/synchronization.h"
#include "platform/system/threads.h"

namespace camera {
namespace {

constexpr int kWidth = 320, kHeight = 240;
constexpr ULONG kFrameBytes = kWidth * kHeight * 2;

std::atomic<int> gFlag{0};
std::mutex gThreadLock;
HANDLE gThread = nullptr;
// Frame memory while the driver is set up; the preview is stopped before
// the driver lets it go.
unsigned char gPreviewBuffer[kFrameBytes];

DWORD PreviewThread(LPVOID parameter) {
    HWND window = static_cast<HWND>(parameter);
    HDC dc = GetDC(window);
    while (gFlag.load() == 1) {
        MediaQDriver* driver = Driver();
        if (driver && driver->FrameMemory()) READ_REGISTER_BUFFER_UCHAR(driver->FrameMemory(), gPreviewBuffer, kFrameBytes);
        HBITMAP bitmap = CreateBitmap(kWidth, kHeight, 1, 16, gPreviewBuffer);
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        const BlitParameters& b = Blit();
        BitBlt(dc, b.x, b.y, b.width, b.height, memory, b.sourceX, b.sourceY, SRCCOPY);
        SelectObject(memory, previous);
        DeleteDC(memory);
        DeleteObject(bitmap);
    }
    ReleaseDC(window, dc);
    return 0;
}

}  // namespace

bool StartPreview(HWND window) {
    std::lock_guard guard(gThreadLock);
    if (gFlag.load() == 1) return true;
    gFlag = 1;
    gThread = CreateThread(nullptr, 0, PreviewThread, window, 0, nullptr);
    if (!gThread) gFlag = 0;
    return gThread != nullptr;
}

void StopPreview() {
    std::lock_guard guard(gThreadLock);
    gFlag = 0;
    if (!gThread) return;
    WaitForSingleObject(gThread, INFINITE);
    CloseHandle(gThread);
    gThread = nullptr;
}

bool PreviewRunning() { return gFlag.load() == 1; }

}  // namespace camera
