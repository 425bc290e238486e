// The flat functions, each on the library's own instance.
#include "camera/camera_state.h"
#include "camera/lumisnap.h"

using camera::Instance;

int xSetupMQ() { return Instance().SetupMQ(); }
int xSetupCamera() { return Instance().SetupCamera(); }
int xUnSetup() {
    Instance().UnSetup();
    return 1;
}
int xCameraStartDrawing() { return Instance().CameraStartDrawing(); }
int xCameraStopDrawing() { return Instance().CameraStopDrawing(); }
unsigned long xCaptureImage(char* buffer, int tableSet, int mode) {
    return Instance().CaptureImage(buffer, tableSet, mode);
}
int xCaptureImageFilename(unsigned short* path, int mode) { return Instance().CaptureImageFilename(path, mode); }
int xSetAWBandAE(int index) {
    Instance().SetAWBandAE(index);
    return 1;
}
int xSetEffect(int index) {
    Instance().SetEffect(index);
    return 1;
}
int xUpdateBright(int mode, int level) {
    Instance().UpdateBright(mode, level);
    return 1;
}
int xSetBrightMode(int mode, int level) {
    Instance().SetBrightMode(mode, level);
    return 1;
}
int xSetWindowHandle(HWND window) { return Instance().SetWindowHandle(window); }
int xSetWindowName(unsigned short* title) { return Instance().SetWindowName(title); }
int xSetPreviewBitBlt(int x, int y, int width, int height, int sourceX, int sourceY) {
    Instance().SetPreviewBitBlt(x, y, width, height, sourceX, sourceY);
    return 1;
}
int xSetMode(int mode, int unused) {
    Instance().SetMode(mode, unused);
    return 1;
}
int xCaptureMode(int mode) {
    Instance().CaptureMode(mode);
    return 1;
}
