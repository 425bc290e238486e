// The screen: its resolution (96 dots per inch unless a test changes it) and
// size, and the bitmap that a screen context draws into.
#pragma once
#include "platform/win_types.h"

namespace platform::gdi {

class Bitmap;

void SetScreenDpi(int dpiX, int dpiY);
int ScreenDpiX();
int ScreenDpiY();
// Also replaces the screen's bitmap (cleared to white).
void SetScreenSize(int width, int height);
int ScreenWidth();
int ScreenHeight();
// The screen's bitmap, made on first use, held for the caller to release.
Bitmap* HoldScreenBitmap();

constexpr int kScreenBitsPerPixel = 32;

}  // namespace platform::gdi
