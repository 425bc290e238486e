/*
 * Turns a text into a black and white picture of exactly the requested size: zint draws the symbol
 * into its own bitmap, which is then resampled by nearest neighbour. Empty text, a size of zero or
 * less and an encoding error all return a default PagePixels, before its width and height are set.
 */
#include "vm/page_object/pcl_barcode.h"

#include <zint.h>

#include <memory>

namespace vm {
namespace {

struct TypeSymbology {
    int32_t type;
    int symbology;
};

// Bar-code types of the print job and the zint symbols drawing them.
constexpr TypeSymbology kSymbologies[] = {
    {1, BARCODE_CODE39}, {2, BARCODE_EANX}, {3, BARCODE_EANX}, {4, BARCODE_UPCA},
    {7, BARCODE_CODE128}, {9, BARCODE_C25INTER}, {14, BARCODE_QRCODE},
};

int Symbology(int32_t type) {
    for (const TypeSymbology& entry : kSymbologies)
        if (entry.type == type) return entry.symbology;
    return BARCODE_CODE128;
}

}  // namespace

PagePixels RenderBarCode(const std::u16string& value, int32_t type, int32_t width, int32_t height) {
    PagePixels pixels;
    std::string bytes;
    // Each UTF-16 unit gives one byte, so a character stored as a surrogate pair becomes two
    // question marks.
    for (char16_t c : value) bytes += c < 0x80 ? char(c) : '?';
    if (bytes.empty() || width <= 0 || height <= 0) return pixels;
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> symbol(ZBarcode_Create(), ZBarcode_Delete);
    if (!symbol) return pixels;
    symbol->symbology = Symbology(type);
    symbol->show_hrt = 0;
    symbol->whitespace_width = 4;
    symbol->height = 50;
    // Zint's warnings rank below ZINT_ERROR, so a symbol encoded with a warning is still drawn.
    if (ZBarcode_Encode_and_Buffer(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()),
                                   0) >= ZINT_ERROR)
        return pixels;
    const int32_t sourceWidth = symbol->bitmap_width, sourceHeight = symbol->bitmap_height;
    if (sourceWidth <= 0 || sourceHeight <= 0) return pixels;
    pixels.width = width;
    pixels.height = height;
    pixels.rgb.resize(size_t(width) * size_t(height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            // The bitmap holds three bytes a pixel, and the first decides. With 200 source columns
            // and width 300, x = 299 reads column 199, so the index stays inside.
            const size_t source = (size_t(int64_t(y) * sourceHeight / height) * size_t(sourceWidth) +
                                   size_t(int64_t(x) * sourceWidth / width)) * 3;
            pixels.rgb[size_t(y) * size_t(width) + size_t(x)] = symbol->bitmap[source] < 128 ? 0 : 0xFFFFFF;
        }
    return pixels;
}

}  // namespace vm
