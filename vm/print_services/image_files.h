// The image files of the VM's "MainIMG" object, under device paths (below
// the root folder): a bitmap saved as PNG for a ".png" name and BMP for
// any other; pictures read from PNG, BMP and GIF files or their bytes.
#pragma once
#include <cstdint>

namespace cabi {
class VMPicture;
}

namespace vm {

uint32_t SaveImageFile(void* bitmap, const char16_t* path);
// Null for a missing, unreadable or oversized file.
cabi::VMPicture* LoadImageFile(const char16_t* path);
cabi::VMPicture* LoadImageData(const uint8_t* bytes, uint32_t size);

}  // namespace vm
