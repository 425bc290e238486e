// The camera library's class, as applications use it. One library-wide
// driver, sensor and preview serve every instance; the flat x... functions
// work on the library's own instance.
#pragma once
#include "platform/win_types.h"

class __attribute__((visibility("default"))) Lumisnap {
public:
    Lumisnap();
    virtual ~Lumisnap();

    void SetMode(int mode, int unused);
    int SetupMQ();
    int SetupCamera();
    int Setup_MediaQ();
    int Configure_MediaQ();
    int Setup_Camera();
    int Configure_Camera();
    void UnSetup();
    int UnSetup_MediaQ();
    int UnSetup_Camera();
    unsigned char* Get_Buffer();
    int SetCameraReg(unsigned char reg, unsigned char value);
    void SetCameraRegTMM(unsigned char reg, unsigned short value);
    unsigned short GetCameraRegTMM(unsigned char reg);
    int RectSetting(int mode);
    void CaptureMode(int mode);
    // The buffer must hold 1,572,864 bytes; CaptureImage2's 204,800.
    unsigned long CaptureImage(char* buffer, int tableSet);
    unsigned long CaptureImage(char* buffer, int tableSet, int mode);
    void CaptureImage2(char* buffer, int tableSet, int mode);
    void SetBrightMode(int mode, int level);
    void UpdateBright(int mode, int level);
    void SetEffect(int index);
    void SetContrast(unsigned short value);
    void SetAWBandAE(int index);
    int CameraStopDrawing();
    int CameraStartDrawing();
    void SetPreviewBitBlt(int x, int y, int width, int height, int sourceX, int sourceY);
    int CaptureImageFilename(unsigned short* path, int mode);
    int SetWindowName(unsigned short* title);
    int SetWindowHandle(HWND window);

private:
    HWND window_;
    unsigned int captureWidth_;
    unsigned int captureHeight_;
    unsigned int previewWidth_;
    unsigned int previewHeight_;
    int mode_;
};

extern "C" {
__attribute__((visibility("default"))) int xSetupMQ();
__attribute__((visibility("default"))) int xSetupCamera();
__attribute__((visibility("default"))) int xUnSetup();
__attribute__((visibility("default"))) int xCameraStartDrawing();
__attribute__((visibility("default"))) int xCameraStopDrawing();
__attribute__((visibility("default"))) unsigned long xCaptureImage(char* buffer, int tableSet, int mode);
__attribute__((visibility("default"))) int xCaptureImageFilename(unsigned short* path, int mode);
__attribute__((visibility("default"))) int xSetAWBandAE(int index);
__attribute__((visibility("default"))) int xSetEffect(int index);
__attribute__((visibility("default"))) int xUpdateBright(int mode, int level);
__attribute__((visibility("default"))) int xSetBrightMode(int mode, int level);
__attribute__((visibility("default"))) int xSetWindowHandle(HWND window);
__attribute__((visibility("default"))) int xSetWindowName(unsigned short* title);
__attribute__((visibility("default"))) int xSetPreviewBitBlt(int x, int y, int width, int height, int sourceX,
                                                             int sourceY);
__attribute__((visibility("default"))) int xSetMode(int mode, int unused);
__attribute__((visibility("default"))) int xCaptureMode(int mode);
}
