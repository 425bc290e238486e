/*
 * Checks the row length of a device-independent bitmap against a table, and the copy of a GDI
 * bitmap by having Python's PIL read it back. PixelColour both paints the bitmap and gives the
 * expected text, so swapped channels, flipped rows or wrong padding show up as a difference. A
 * null or deleted bitmap has to give 0 and leave the header untouched.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

#include "platform/gdi/gdi.h"
#include "report/model/bitmap_copy.h"
#include "tests/platform/text/python_judge.h"

namespace {

// Rows are rounded up to 4 bytes: 33 pixels of 8 bits take 33 bytes and give 36, and 9 pixels of 4
// bits in 2 planes take 72 bits, or 9 bytes, and give 12. A width of 0 or less gives 0.
TEST(BitmapCopyTest, DibStride) {
    struct Case {
        int32_t width, bits, planes;
        uint32_t stride;
    } cases[] = {{1, 24, 1, 4}, {3, 24, 1, 12}, {5, 1, 1, 4}, {33, 8, 1, 36}, {10, 16, 1, 32},
                 {7, 24, 1, 24}, {2, 4, 1, 4},  {9, 4, 2, 12}, {0, 24, 1, 0}, {-3, 24, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(report::DibStride(c.width, c.bits, c.planes), c.stride) << c.width << "x" << c.bits;
}

// A 7 x 3 device bitmap with a colour per pixel.
COLORREF PixelColour(int x, int y) { return RGB(30 * x, 80 * y, 255 - 20 * x); }

HBITMAP MakeBitmap(HDC screen) {
    // Made from the screen's DC, since a new memory DC holds a monochrome bitmap and would give
    // another one. The caller deletes the result.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 7, 3);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) SetPixel(dc, x, y, PixelColour(x, y));
    // The bitmap has to be out of the DC before the DC is deleted and the bitmap is read
    // elsewhere.
    SelectObject(dc, previous);
    DeleteDC(dc);
    return bitmap;
}

TEST(BitmapCopyTest, SevenByThreeBitmapOpensInPil) {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = MakeBitmap(screen);
    BITMAPINFO info{};
    // A row of 7 * 3 = 21 bytes is padded to 24, and 3 rows make 72. The 16 extra bytes of 0xEE
    // show a write past the end.
    std::vector<uint8_t> bits(72 + 16, 0xEE);
    ASSERT_EQ(report::CopyBitmapToDIB(screen, bitmap, 0, 1, bits.data(), &info), 1);
    EXPECT_EQ(info.bmiHeader.biSize, 40u);
    EXPECT_EQ(info.bmiHeader.biWidth, 7);
    EXPECT_EQ(info.bmiHeader.biHeight, 3);
    EXPECT_EQ(info.bmiHeader.biBitCount, 24);
    EXPECT_EQ(info.bmiHeader.biSizeImage, 72u);
    EXPECT_EQ(bits[72], 0xEE);  // nothing past the image

    // The file a drawing control writes: file header, info header, bits.
    std::string path = std::string(testing::TempDir()) + "bitmap_copy_7x3.bmp";
    {
        // The stream closes with the inner block, so the file is complete before Python opens it.
        std::ofstream file(path, std::ios::binary);
        auto put16 = [&](uint32_t v) { file.put(char(v & 0xFF)).put(char(v >> 8)); };
        auto put32 = [&](uint32_t v) { put16(v & 0xFFFF), put16(v >> 16); };
        file.write("BM", 2);
        put32(14 + 40 + 72);
        put32(0);
        // The pixels start at 14 + 40 = 54, straight after the two headers.
        put32(14 + 40);
        file.write(reinterpret_cast<const char*>(&info.bmiHeader), 40);
        file.write(reinterpret_cast<const char*>(bits.data()), 72);
    }
    std::string expected;
    // Listed from the top row down, though a positive biHeight stores the bottom row first; PIL
    // has to turn them over.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) {
            COLORREF c = PixelColour(x, y);
            expected += std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
                        std::to_string(GetBValue(c)) + " ";
        }
    std::string judged = RunPythonJudge(
        "from PIL import Image\n"
        "im = Image.open('" + path + "').convert('RGB')\n"
        "print(im.size[0], im.size[1])\n"
        "print(' '.join('%d,%d,%d' % im.getpixel((x, y)) for y in range(im.size[1]) for x in range(im.size[0])), end=' ')\n");
    EXPECT_EQ(judged, "7 3\n" + expected);
    std::remove(path.c_str());

    BITMAPINFO headerOnly{};
    // With no buffer only the header is filled in, which tells a caller how many bytes to provide.
    EXPECT_EQ(report::CopyBitmapToDIB(screen, bitmap, 0, 0, nullptr, &headerOnly), 1);
    EXPECT_EQ(headerOnly.bmiHeader.biSizeImage, 72u);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
}

TEST(BitmapCopyTest, UnreadableBitmapAnswersZero) {
    HDC screen = GetDC(nullptr);
    BITMAPINFO info{};
    EXPECT_EQ(report::CopyBitmapToDIB(screen, nullptr, 0, 0, nullptr, &info), 0);
    HBITMAP gone = CreateCompatibleBitmap(screen, 2, 2);
    DeleteObject(gone);
    EXPECT_EQ(report::CopyBitmapToDIB(screen, gone, 0, 0, nullptr, &info), 0);
    // Still 0 after both failed calls, so neither wrote the header.
    EXPECT_EQ(info.bmiHeader.biSize, 0u);
    ReleaseDC(nullptr, screen);
}

}  // namespace
