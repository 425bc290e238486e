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
Bitmap* ScreenBitmap();

constexpr int kScreenBitsPerPixel = 32;

}  // namespace platform::gdi
