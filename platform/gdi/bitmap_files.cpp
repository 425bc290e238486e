/*
 * Writes bitmaps as 24-bit BMP or PNG files. Both writers turn each row into three bytes per pixel
 * with RowBytes, in the channel order the format wants, and stream it to the file. They take no
 * lock themselves: the handle versions go through SaveBitmap, which holds the object and its pixel
 * lock during the write. A write that fails partway returns false and leaves what was written so
 * far on disk.
 */
#include "platform/gdi/bitmap_files.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/gdi/bitmap_surface.h"

namespace platform::gdi {
namespace {

// The fastest matching deflate offers, at its best ratio.
constexpr int kPngLevel = 3;

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

// The deleter closes the file on early returns; the success path uses Close to learn the result.
File Open(const std::string& path) { return File(std::fopen(path.c_str(), "wb"), &std::fclose); }

// One row as blue, green, red bytes (or red, green, blue).
void RowBytes(const Bitmap& bitmap, int y, bool rgb, std::vector<uint8_t>& out) {
    const int bits = bitmap.bitsPerPixel();
    if (bits == 24 || bits == 32) {  // already blue, green, red bytes
        const uint8_t* in = bitmap.Row(y);
        const size_t step = size_t(bits / 8);
        // Pixels are stored blue first, so swapping the two outer offsets gives red first; green
        // stays in the middle. For 32 bits the fourth byte is skipped.
        const int first = rgb ? 2 : 0, last = rgb ? 0 : 2;
        for (size_t x = 0; x < size_t(bitmap.width()); ++x, in += step) {
            uint8_t* p = &out[x * 3];
            p[0] = in[first];
            p[1] = in[1];
            p[2] = in[last];
        }
        return;
    }
    // Other depths go pixel by pixel through Decode, which yields a COLORREF. Only width * 3 bytes
    // of the row are written, so any padding after them is left alone.
    for (int x = 0; x < bitmap.width(); ++x) {
        COLORREF c = bitmap.Decode(bitmap.Get(x, y));
        uint8_t* p = &out[size_t(x) * 3];
        p[0] = rgb ? GetRValue(c) : GetBValue(c);
        p[1] = GetGValue(c);
        p[2] = rgb ? GetBValue(c) : GetRValue(c);
    }
}

// Low byte first, as BMP requires: 0x4D42 is stored as 42 4D, the letters "BM".
void Put16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// Buffered data may reach the disk only in fclose, so its result decides success. release comes
// first, or the deleter would close the file a second time.
bool Close(File& file) { return std::fclose(file.release()) == 0; }

}  // namespace

bool WriteBmp(const Bitmap* bitmap, const std::string& path) {
    File file = Open(path);
    if (!file) return false;
    // BMP rows are padded to a multiple of 4 bytes: 3 pixels need 9 bytes and take 12.
    uint32_t stride = uint32_t(DibStride(bitmap->width(), 24));
    uint32_t imageSize = stride * uint32_t(bitmap->height());
    std::vector<uint8_t> head;
    Put16(head, 0x4D42);  // "BM"
    // The pixels follow a 14-byte file header and a 40-byte info header, hence 54 here and as the
    // offset below.
    Put32(head, 54 + imageSize);
    Put32(head, 0);
    Put32(head, 54);
    Put32(head, 40);
    Put32(head, uint32_t(bitmap->width()));
    Put32(head, uint32_t(bitmap->height()));
    Put16(head, 1);
    Put16(head, 24);
    Put32(head, 0);
    Put32(head, imageSize);
    Put32(head, 3780);  // 96 dpi in pixels per metre
    Put32(head, 3780);
    Put32(head, 0);
    Put32(head, 0);
    if (std::fwrite(head.data(), 1, head.size(), file.get()) != head.size()) return false;
    std::vector<uint8_t> row(stride, 0);
    // A positive height in the header means the bottom row is stored first.
    for (int y = bitmap->height() - 1; y >= 0; --y) {
        RowBytes(*bitmap, y, false, row);
        if (std::fwrite(row.data(), 1, row.size(), file.get()) != row.size()) return false;
    }
    return Close(file);
}

bool WritePng(const Bitmap* bitmap, const std::string& path) {
    File file = Open(path);
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Allocated before setjmp, so a jump back from libpng does not skip its destructor.
    std::vector<uint8_t> row(size_t(bitmap->width()) * 3);
    // libpng reports errors by jumping back here, where the structures are freed; no call after
    // this point needs its own check.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(bitmap->width()), png_uint_32(bitmap->height()), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Drawings repeat rows and runs of one colour: each row taken against
    // the one above, then deflate's fast matching, is quick and stays small.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, kPngLevel);
    png_write_info(png, info);
    for (int y = 0; y < bitmap->height(); ++y) {
        RowBytes(*bitmap, y, true, row);
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return Close(file);
}

namespace {

// Writes the bitmap behind a live handle, its pixels locked meanwhile.
BOOL SaveBitmap(HBITMAP handle, const std::string& path, bool (*write)(const Bitmap*, const std::string&)) {
    ObjectHold held(handle);
    auto* bitmap = held.As<Bitmap>(ObjectKind::Bitmap);
    if (!bitmap) return false;
    // Declared after the hold, so the pixels are unlocked before the object is let go.
    std::lock_guard pixels(bitmap->pixels);
    return write(bitmap, path);
}

}  // namespace

BOOL SaveBitmapBmp(HBITMAP handle, const std::string& path) { return SaveBitmap(handle, path, WriteBmp); }

BOOL SaveBitmapPng(HBITMAP handle, const std::string& path) { return SaveBitmap(handle, path, WritePng); }

}  // namespace platform::gdi
