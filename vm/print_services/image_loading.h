// The pictures of the VM's "MainIMG" object, read from PNG, BMP and GIF
// files under device paths (below the root folder) or from their bytes.
#pragma once
#include <cstdint>
#include <vector>

namespace cabi {
class VMPicture;
}

namespace vm {

// Null for a missing, unreadable, damaged or oversized file.
cabi::VMPicture* LoadImageFile(const char16_t* path);
cabi::VMPicture* LoadImageData(const uint8_t* bytes, uint32_t size);

// Image data values: the bytes of an image file under a handle (from 1).
uint32_t AddImageValue(std::vector<uint8_t> bytes);
// Null for a handle that names no value, or bytes that are no image.
cabi::VMPicture* LoadImageValue(uint32_t handle);
void ResetImageValues();

}  // namespace vm
