// Device bitmaps copied into 24-bit device-independent bitmaps, for the
// drawing controls that save their drawings as bitmap files.
#pragma once
#include <cstdint>

#include "platform/gdi/gdi_records.h"
#include "platform/win_types.h"

namespace report {

// Bytes in one row of a DIB: bits of 9 or more count as 24; rows are
// padded to a multiple of 4 bytes.
uint32_t DibStride(int32_t width, int32_t bitsPerPixel, int32_t planes);

// The whole bitmap as a 24-bit bottom-up DIB (the line arguments do not
// restrict it). `bits` receives the image size in bytes, `header` the
// header and the first colour entry. 1, or 0 when the bitmap cannot be
// read or the DIB cannot be made.
int32_t CopyBitmapToDIB(HDC dc, HBITMAP bitmap, uint32_t firstLine, uint32_t lineCount, void* bits,
                        BITMAPINFO* header);

}  // namespace report
