#include "camera/lumisnap.h"

#include <cstdio>
#include <cstdlib>

#include "camera/camera_log.h"
#include "camera/camera_state.h"
#include "platform/files/c_stdio.h"
#include "platform/system/time.h"
#include "platform/window/message_box.h"
#include "platform/window/message_box_flags.h"
#include "platform/window/window.h"

using namespace camera;

namespace {

constexpr ULONG kControllerAddress = 0xBC900000;
constexpr int kFilenameTableSet = 85;
constexpr int kRestoreMode = 1;
constexpr DWORD kSettleMs = 10;

struct ModeSize {
    unsigned int width, height;
};
constexpr ModeSize kModes[] = {{1280, 960}, {640, 480}, {320, 240}};
constexpr ModeSize kPreviewSize = {320, 240};

const ModeSize* ModeOf(int mode) { return mode >= 0 && mode <= 2 ? &kModes[mode] : nullptr; }

RECT Rect(unsigned int width, unsigned int height) { return {0, 0, LONG(width), LONG(height)}; }

}  // namespace

Lumisnap::Lumisnap()
    : window_(nullptr), captureWidth_(0), captureHeight_(0), previewWidth_(0), previewHeight_(0), mode_(0) {}

Lumisnap::~Lumisnap() {
    CameraStopDrawing();
    UnSetup();
}

void Lumisnap::SetMode(int mode, int) {
    mode_ = mode;
    previewWidth_ = kPreviewSize.width;
    previewHeight_ = kPreviewSize.height;
    if (const ModeSize* size = ModeOf(mode)) captureWidth_ = size->width, captureHeight_ = size->height;
}

int Lumisnap::SetupMQ() { return Setup_MediaQ() && Configure_MediaQ() ? 1 : 0; }

int Lumisnap::SetupCamera() { return Setup_Camera() && Configure_Camera() ? 1 : 0; }

int Lumisnap::Setup_MediaQ() {
    Log(kLogCamera, u"Lumisnap> Setup_MediaQ\r\n");
    if (MediaQDriver* driver = Driver()) return driver->Setup(kControllerAddress) ? 1 : 0;
    auto* driver = new MediaQDriver;
    bool ready = driver->Setup(kControllerAddress);
    Driver() = driver;
    return ready ? 1 : 0;
}

int Lumisnap::Configure_MediaQ() {
    Log(kLogCamera, u"Lumisnap> Configure_MediaQ: \r\n");
    MediaQDriver* driver = Driver();
    if (!driver || !driver->Configure(Rect(captureWidth_, captureHeight_), Rect(previewWidth_, previewHeight_))) {
        MessageBoxW(nullptr, u"MQ Configure Fail", nullptr, MB_OK);
        return 0;
    }
    return 1;
}

int Lumisnap::Setup_Camera() {
    Log(kLogCamera, u"Lumisnap> Setup_Camera: \r\n");
    return SwitchCamera(true) || Pins().PowerUp() ? 1 : 0;
}

int Lumisnap::Configure_Camera() {
    Log(kLogCamera, u"Lumisnap> Configure_Camera\r\n");
    if (!Sensor().Configure()) {
        MessageBoxW(nullptr, u"Camera Configure Fail", nullptr, MB_OK);
        return 0;
    }
    return 1;
}

void Lumisnap::UnSetup() {
    UnSetup_Camera();
    UnSetup_MediaQ();
}

int Lumisnap::UnSetup_MediaQ() {
    Log(kLogCamera, u"Lumisnap> UnSetup_MediaQ\r\n");
    StopPreview();
    delete Driver().exchange(nullptr);
    return 1;
}

int Lumisnap::UnSetup_Camera() {
    Log(kLogCamera, u"Lumisnap> UnSetup_Camera\r\n");
    return SwitchCamera(false) || Pins().PowerDown() ? 1 : 0;
}

unsigned char* Lumisnap::Get_Buffer() {
    MediaQDriver* driver = Driver();
    return driver ? const_cast<unsigned char*>(driver->FrameMemory()) : nullptr;
}

int Lumisnap::SetCameraReg(unsigned char, unsigned char) { return 1; }

void Lumisnap::SetCameraRegTMM(unsigned char reg, unsigned short value) { Sensor().WriteRegister(reg, value); }

unsigned short Lumisnap::GetCameraRegTMM(unsigned char reg) { return Sensor().ReadRegister(reg); }

int Lumisnap::RectSetting(int mode) {
    Sensor().SetOutputSize(mode);
    Setup_MediaQ();
    Configure_MediaQ();
    Sleep(kSettleMs);
    return 1;
}

void Lumisnap::CaptureMode(int mode) {
    const ModeSize* size = ModeOf(mode);
    if (!size) return;
    Sensor().SetOutputSize(mode);
    if (MediaQDriver* driver = Driver())
        driver->Configure(Rect(size->width, size->height), Rect(kPreviewSize.width, kPreviewSize.height));
}

unsigned long Lumisnap::CaptureImage(char* buffer, int tableSet) {
    MediaQDriver* driver = Driver();
    if (!driver) return 0;
    return driver->FullCapture(Rect(captureWidth_, captureHeight_), Rect(previewWidth_, previewHeight_), buffer,
                               tableSet);
}

unsigned long Lumisnap::CaptureImage(char* buffer, int tableSet, int mode) {
    if (const ModeSize* size = ModeOf(mode)) captureWidth_ = size->width, captureHeight_ = size->height;
    return CaptureImage(buffer, tableSet);
}

void Lumisnap::CaptureImage2(char* buffer, int tableSet, int mode) {
    if (mode == 2) captureWidth_ = kModes[2].width, captureHeight_ = kModes[2].height;
    if (MediaQDriver* driver = Driver())
        driver->PreviewCapture(Rect(captureWidth_, captureHeight_), Rect(previewWidth_, previewHeight_), buffer,
                               tableSet);
}

void Lumisnap::SetBrightMode(int mode, int level) { Sensor().SetBrightness(mode, level); }

void Lumisnap::UpdateBright(int mode, int level) { Sensor().SetBrightness(mode, level); }

void Lumisnap::SetEffect(int index) { Sensor().SetEffect(index); }

void Lumisnap::SetContrast(unsigned short value) { Sensor().SetContrast(value); }

void Lumisnap::SetAWBandAE(int index) { Sensor().SetWhiteBalance(index); }

int Lumisnap::CameraStopDrawing() {
    StopPreview();
    return 1;
}

int Lumisnap::CameraStartDrawing() {
    StartPreview(window_);
    return 1;
}

void Lumisnap::SetPreviewBitBlt(int x, int y, int width, int height, int sourceX, int sourceY) {
    BlitParameters& b = Blit();
    b.x = x, b.y = y, b.width = width, b.height = height, b.sourceX = sourceX, b.sourceY = sourceY;
}

int Lumisnap::CaptureImageFilename(unsigned short* path, int mode) {
    CameraStopDrawing();
    CaptureMode(mode);
    auto* buffer = static_cast<char*>(std::malloc(kFullCaptureLimit));
    if (!buffer) return 0;
    unsigned long length = CaptureImage(buffer, kFilenameTableSet, mode);
    CaptureMode(kRestoreMode);
    FILE* file = length ? _wfopen(reinterpret_cast<const char16_t*>(path), u"wb") : nullptr;
    if (!file) {
        std::free(buffer);
        return 0;
    }
    std::fwrite(buffer, 1, length, file);
    std::fflush(file);
    std::fclose(file);
    std::free(buffer);
    Sleep(kSettleMs);
    CameraStartDrawing();
    return 1;
}

int Lumisnap::SetWindowName(unsigned short* title) {
    if (!title) return 0;
    HWND window = FindWindowW(nullptr, reinterpret_cast<const char16_t*>(title));
    if (!window) return 0;
    window_ = window;
    return 1;
}

int Lumisnap::SetWindowHandle(HWND window) {
    window_ = window;
    return 1;
}

static_assert(sizeof(Lumisnap) == 40, "vtable pointer, window handle, four sizes and the mode");
