// BMP and PNG files of any bitmap (written as 24-bit colour).
#pragma once
#include <string>

#include "platform/win_types.h"

namespace platform::gdi {

class Bitmap;

bool WriteBmp(const Bitmap* bitmap, const std::string& path);
bool WritePng(const Bitmap* bitmap, const std::string& path);

// The same for a bitmap handle; FALSE for a bad handle or a failed write.
BOOL SaveBitmapBmp(HBITMAP bitmap, const std::string& path);
BOOL SaveBitmapPng(HBITMAP bitmap, const std::string& path);

}  // namespace platform::gdi
