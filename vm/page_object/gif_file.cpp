/*
 * Writes page pixels as a GIF of one image with a table of 256 colours. MakePalette keeps the
 * exact colours when they fit and otherwise turns to a fixed colour cube; Slot then finds each
 * pixel's entry by the same choice. WriteGif passes the descriptors and the rows to giflib and
 * removes a file it could not finish.
 */
#include "vm/page_object/gif_file.h"

#include <gif_lib.h>

#include <cstdio>
#include <map>
#include <vector>

namespace vm {
namespace {

// index serves exact palettes only; with cube set it holds just the first 256 colours met, and
// Slot computes the entry instead.
struct Palette {
    std::vector<GifColorType> colours;
    std::map<uint32_t, uint8_t> index;
    bool cube = false;
};

Palette MakePalette(const PagePixels& pixels) {
    Palette palette;
    for (uint32_t rgb : pixels.rgb) {
        if (palette.index.count(rgb)) continue;
        // Only a new colour gets here, so an image of exactly 256 colours stays exact and the
        // 257th brings in the cube.
        if (palette.index.size() == 256) {
            palette.cube = true;
            break;
        }
        const uint8_t slot = uint8_t(palette.index.size());
        palette.index[rgb] = slot;
    }
    if (palette.cube) {
        palette.colours.clear();
        // 6 x 7 x 6 levels give 252 colours, and black fills the last four. The nesting order,
        // blue fastest, must match the formula in Slot.
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 7; ++g)
                for (int b = 0; b < 6; ++b)
                    palette.colours.push_back({GifByteType(r * 51), GifByteType(g * 255 / 6), GifByteType(b * 51)});
        while (palette.colours.size() < 256) palette.colours.push_back({0, 0, 0});
        return palette;
    }
    palette.colours.resize(256, GifColorType{0, 0, 0});
    for (const auto& [rgb, slot] : palette.index)
        palette.colours[slot] = {GifByteType((rgb >> 16) & 0xFF), GifByteType((rgb >> 8) & 0xFF), GifByteType(rgb & 0xFF)};
    return palette;
}

uint8_t Slot(const Palette& palette, uint32_t rgb) {
    if (!palette.cube) return palette.index.at(rgb);
    // Adding 127 rounds to the nearest level: red 200 gives 1127 / 255 = 4, which stands for 204.
    // White gives 5, 6, 5 and thus entry 251, the last of the cube.
    const int r = int(((rgb >> 16) & 0xFF) * 5 + 127) / 255, g = int(((rgb >> 8) & 0xFF) * 6 + 127) / 255,
              b = int((rgb & 0xFF) * 5 + 127) / 255;
    return uint8_t(r * 42 + g * 6 + b);
}

}  // namespace

bool WriteGif(const PagePixels& pixels, const std::string& hostPath) {
    // GIF stores width and height in 16 bits.
    if (pixels.width <= 0 || pixels.height <= 0 || pixels.width > 65535 || pixels.height > 65535) return false;
    const Palette palette = MakePalette(pixels);
    int error = 0;
    GifFileType* gif = EGifOpenFileName(hostPath.c_str(), false, &error);
    if (!gif) return false;
    ColorMapObject* map = GifMakeMapObject(256, palette.colours.data());
    bool written = map && EGifPutScreenDesc(gif, pixels.width, pixels.height, 8, 0, map) == GIF_OK &&
                   EGifPutImageDesc(gif, 0, 0, pixels.width, pixels.height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(size_t(pixels.width));
    for (int32_t y = 0; written && y < pixels.height; ++y) {
        for (int32_t x = 0; x < pixels.width; ++x)
            line[size_t(x)] = Slot(palette, pixels.rgb[size_t(y) * size_t(pixels.width) + size_t(x)]);
        written = EGifPutLine(gif, line.data(), pixels.width) == GIF_OK;
    }
    // giflib keeps its own copy of the map, so this one is freed here whether or not the writing
    // succeeded.
    if (map) GifFreeMapObject(map);
    // Closing also frees the giflib handle, so it runs after a failed write too, and its own
    // failure makes the file count as unwritten.
    if (EGifCloseFile(gif, &error) != GIF_OK) written = false;
    if (!written) std::remove(hostPath.c_str());
    return written;
}

bool SaveBitmapGif(void* bitmap, const std::string& hostPath) { return WriteGif(ReadBitmapPixels(bitmap), hostPath); }

}  // namespace vm
