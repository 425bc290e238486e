// The image files the VM's "MainIMG" object writes: a bitmap saved under a
// device path (below the root folder), as GIF for a ".gif" name, PNG for a ".png" name and BMP
// for any other.
#pragma once
#include <cstdint>

namespace vm {

uint32_t SaveImageFile(void* bitmap, const char16_t* path);

}  // namespace vm
