// The pictures of the VM's "MainIMG" object, read from PNG, BMP and GIF
// files under device paths (below the root folder) or from their bytes.
#pragma once
#include <cstdint>

namespace cabi {
class VMPicture;
}

namespace vm {

// Null for a missing, unreadable, damaged or oversized file.
cabi::VMPicture* LoadImageFile(const char16_t* path);
cabi::VMPicture* LoadImageData(const uint8_t* bytes, uint32_t size);

}  // namespace vm
