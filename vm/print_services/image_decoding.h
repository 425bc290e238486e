// The image files "MainIMG" reads: PNG, BMP (1, 4, 8, 24 and 32 bits,
// uncompressed) and GIF (its first frame), decoded to rows of 0xAARRGGBB
// pixels from the top.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vm {

struct DecodedImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;
};

// False for a file of none of these kinds, a damaged one or one of more
// than kMaxImagePixels.
bool DecodeImage(const uint8_t* bytes, size_t size, DecodedImage& out);

constexpr int64_t kMaxImagePixels = int64_t(1) << 26;

}  // namespace vm
