#include "vm/print_services/image_decoding.h"

#include <gif_lib.h>
#include <png.h>

#include <algorithm>
#include <cstring>

namespace vm {
namespace {

bool SizeAllowed(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width * height <= kMaxImagePixels;
}

bool DecodePng(const uint8_t* bytes, size_t size, DecodedImage& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes, size)) return false;
    image.format = PNG_FORMAT_BGRA;
    if (!SizeAllowed(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    out.width = int32_t(image.width);
    out.height = int32_t(image.height);
    out.pixels.assign(size_t(out.width) * size_t(out.height), 0);
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

uint32_t ReadLe(const uint8_t* p, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

bool DecodeBmp(const uint8_t* bytes, size_t size, DecodedImage& out) {
    if (size < 54) return false;
    const uint32_t dataOffset = ReadLe(bytes + 10, 4);
    const uint32_t headerSize = ReadLe(bytes + 14, 4);
    const int32_t width = int32_t(ReadLe(bytes + 18, 4));
    const int32_t rawHeight = int32_t(ReadLe(bytes + 22, 4));
    const uint32_t bits = ReadLe(bytes + 28, 2);
    const uint32_t compression = ReadLe(bytes + 30, 4);
    uint32_t colours = ReadLe(bytes + 46, 4);
    if (headerSize < 40 || compression != 0 || rawHeight == INT32_MIN) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
    const bool topDown = rawHeight < 0;
    const int32_t height = topDown ? -rawHeight : rawHeight;
    if (!SizeAllowed(width, height)) return false;
    if (bits <= 8 && (colours == 0 || colours > (1u << bits))) colours = 1u << bits;
    const size_t paletteAt = 14 + size_t(headerSize);
    if (bits <= 8 && paletteAt + size_t(colours) * 4 > size) return false;
    const size_t stride = ((size_t(width) * bits + 31) / 32) * 4;
    if (dataOffset > size || stride * size_t(height) > size - dataOffset) return false;
    out.width = width;
    out.height = height;
    out.pixels.assign(size_t(width) * size_t(height), 0);
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* row = bytes + dataOffset + stride * size_t(topDown ? y : height - 1 - y);
        uint32_t* target = out.pixels.data() + size_t(y) * size_t(width);
        for (int32_t x = 0; x < width; ++x) {
            if (bits >= 24) {
                const uint8_t* p = row + size_t(x) * (bits / 8);
                target[x] = 0xFF000000u | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
                continue;
            }
            const size_t bit = size_t(x) * bits;
            const uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
            const uint8_t* entry = bytes + paletteAt + 4 * size_t(index < colours ? index : 0);
            target[x] = 0xFF000000u | uint32_t(entry[2]) << 16 | uint32_t(entry[1]) << 8 | entry[0];
        }
    }
    return true;
}

struct GifSource {
    const uint8_t* bytes;
    size_t size;
    size_t at;
};

int ReadGif(GifFileType* file, GifByteType* target, int length) {
    auto* source = static_cast<GifSource*>(file->UserData);
    const size_t count = std::min(size_t(length > 0 ? length : 0), source->size - source->at);
    std::memcpy(target, source->bytes + source->at, count);
    source->at += count;
    return int(count);
}

bool DecodeGif(const uint8_t* bytes, size_t size, DecodedImage& out) {
    GifSource source{bytes, size, 0};
    int error = 0;
    GifFileType* file = DGifOpen(&source, ReadGif, &error);
    if (!file) return false;
    bool decoded = false;
    if (DGifSlurp(file) == GIF_OK && file->ImageCount > 0 && SizeAllowed(file->SWidth, file->SHeight)) {
        const SavedImage& frame = file->SavedImages[0];
        const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : file->SColorMap;
        GraphicsControlBlock control{};
        control.TransparentColor = NO_TRANSPARENT_COLOR;
        DGifSavedExtensionToGCB(file, 0, &control);
        const GifImageDesc& d = frame.ImageDesc;
        if (map && d.Left >= 0 && d.Top >= 0 && d.Width > 0 && d.Height > 0 && d.Left + d.Width <= file->SWidth &&
            d.Top + d.Height <= file->SHeight) {
            out.width = file->SWidth;
            out.height = file->SHeight;
            out.pixels.assign(size_t(out.width) * size_t(out.height), 0);
            for (int y = 0; y < d.Height; ++y)
                for (int x = 0; x < d.Width; ++x) {
                    const int index = frame.RasterBits[size_t(y) * size_t(d.Width) + size_t(x)];
                    if (index == control.TransparentColor || index >= map->ColorCount) continue;
                    const GifColorType& c = map->Colors[index];
                    out.pixels[size_t(d.Top + y) * size_t(out.width) + size_t(d.Left + x)] =
                        0xFF000000u | uint32_t(c.Red) << 16 | uint32_t(c.Green) << 8 | c.Blue;
                }
            decoded = true;
        }
    }
    DGifCloseFile(file, &error);
    return decoded;
}

}  // namespace

bool DecodeImage(const uint8_t* bytes, size_t size, DecodedImage& out) {
    out = DecodedImage{};
    if (!bytes || size < 8) return false;
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    bool decoded = false;
    if (std::memcmp(bytes, kPng, 8) == 0) decoded = DecodePng(bytes, size, out);
    else if (bytes[0] == 'B' && bytes[1] == 'M') decoded = DecodeBmp(bytes, size, out);
    else if (std::memcmp(bytes, "GIF8", 4) == 0) decoded = DecodeGif(bytes, size, out);
    if (!decoded) out = DecodedImage{};
    return decoded;
}

}  // namespace vm
