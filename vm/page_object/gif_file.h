// GIF files of bitmaps, written through giflib: the bitmap's own colours
// when it has at most 256, else a 6 x 7 x 6 colour cube.
#pragma once
#include <string>

#include "vm/page_object/page_element.h"

namespace vm {

bool WriteGif(const PagePixels& pixels, const std::string& hostPath);
// The same for a bitmap handle; false for a bad handle or a failed write.
bool SaveBitmapGif(void* bitmap, const std::string& hostPath);

}  // namespace vm
