// Bitmaps: DIB section layouts, device bitmaps, GetDIBits, and the files.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/bitmap_files.h"
#include "platform/gdi/raster_ops.h"
#include "tests/platform/gdi/gdi_fixture.h"
#include "tests/support/python_judge.h"

using gdi_test::DibCanvas;
using gdi_test::DibInfo;
using gdi_test::MakeDibInfo;

namespace {

const uint8_t* Bytes(const DibCanvas& c) { return static_cast<const uint8_t*>(c.pixels); }

TEST(Bitmaps, DibSectionLayoutPerDepth) {
    struct Case { int bits; int stride; };
    // Rows are padded to whole 32-bit words: (9 * bits + 31) / 32 * 4, with integer division. At 4
    // bits that is 67 / 32 = 2 words, or 8 bytes; at 24 bits it is 247 / 32 = 7 words, or 28
    // bytes.
    const Case cases[] = {{1, 4}, {4, 8}, {8, 12}, {16, 20}, {24, 28}, {32, 36}};  // 9 pixels wide
    for (const Case& k : cases) {
        DibCanvas c(9, 5, k.bits);
        ASSERT_NE(c.bitmap, nullptr) << k.bits;
        BITMAP bm{};
        EXPECT_EQ(GetObjectW(c.bitmap, sizeof bm, &bm), int(sizeof(BITMAP)));
        EXPECT_EQ(bm.bmWidth, 9);
        EXPECT_EQ(bm.bmHeight, 5);
        EXPECT_EQ(bm.bmWidthBytes, k.stride) << k.bits;
        EXPECT_EQ(bm.bmBitsPixel, k.bits);
        EXPECT_EQ(bm.bmPlanes, 1);
        // A DIB section reports the same address that the caller draws through, so both see the
        // same memory.
        EXPECT_EQ(bm.bmBits, c.pixels);
    }
    // Four 4-byte sizes and two 2-byte fields take 20 bytes; padding to 24 and an 8-byte pointer
    // make 32.
    EXPECT_EQ(sizeof(BITMAP), 32u);
    // A null buffer asks for the size needed. The temporary canvas lives until the end of the full
    // expression, so its handle is still valid in the call.
    EXPECT_EQ(GetObjectW(DibCanvas(2, 2, 8).bitmap, 0, nullptr), int(sizeof(BITMAP)));
}

TEST(Bitmaps, PixelsLandWhereTheFormatSays) {
    {  // bottom-up: the first row in memory is the bottom one
        DibCanvas c(4, 3, 32);
        SetPixel(c.dc, 1, 0, RGB(0x11, 0x22, 0x33));
        // Row 0 is the last of three rows, so it starts after 2 * 16 bytes, and x = 1 adds 4 more.
        // The bytes are in the order blue, green, red.
        const uint8_t* p = Bytes(c) + 2 * 16 + 4;
        EXPECT_EQ(p[0], 0x33);
        EXPECT_EQ(p[1], 0x22);
        EXPECT_EQ(p[2], 0x11);
    }
    {  // top-down 24 bits
        // A negative height puts row 0 first in memory. Pixel 1 therefore takes bytes 3 to 5, with
        // blue at 3 and red at 5.
        DibCanvas c(4, -3, 24);
        SetPixel(c.dc, 1, 0, RGB(0x11, 0x22, 0x33));
        EXPECT_EQ(Bytes(c)[3], 0x33);
        EXPECT_EQ(Bytes(c)[5], 0x11);
    }
    {  // 5-6-5 fields
        DibCanvas c(2, -1, 16);
        SetPixel(c.dc, 0, 0, RGB(255, 0, 0));
        SetPixel(c.dc, 1, 0, RGB(0, 255, 0));
        // The two bytes are joined low byte first. Red fills the top five bits, 0xF800, and green
        // the six in the middle, 0x07E0.
        EXPECT_EQ(Bytes(c)[0] | Bytes(c)[1] << 8, 0xF800);
        EXPECT_EQ(Bytes(c)[2] | Bytes(c)[3] << 8, 0x07E0);
        EXPECT_EQ(GetPixel(c.dc, 1, 0), RGB(0, 255, 0));
    }
    {  // 16 bits without fields are 5-5-5
        DibInfo info = MakeDibInfo(1, -1, 16);
        // Set again to BI_RGB so that the header no longer announces colour masks, and the default
        // 16-bit layout applies.
        info.header.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP bm = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bm);
        SetPixel(dc, 0, 0, RGB(255, 0, 0));
        // Five red bits at positions 10 to 14 give 0x7C00; the top bit is unused. The pixels
        // belong to the bitmap, so they are read before it is deleted.
        EXPECT_EQ(*static_cast<uint16_t*>(bits), 0x7C00);
        // The bitmap is taken out of the context first, so that neither delete meets an object
        // still in use.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bm);
    }
    {  // 1 bit: the leftmost pixel is the high bit; colours go to the nearest entry
        DibCanvas c(10, -1, 1);
        SetPixel(c.dc, 0, 0, RGB(250, 250, 250));
        // Pixel 9 is the second pixel of the second byte, which makes it bit 0x40.
        SetPixel(c.dc, 9, 0, RGB(255, 255, 255));
        EXPECT_EQ(Bytes(c)[0], 0x80);
        EXPECT_EQ(Bytes(c)[1], 0x40);
        // The near white 250 was stored as a palette index, so what comes back is the entry's
        // colour and not the one asked for.
        EXPECT_EQ(GetPixel(c.dc, 0, 0), RGB(255, 255, 255));
    }
    {  // 4 bits: the high nibble first
        DibCanvas c(2, -1, 4);
        // Only pixel 0 is set. White is index 15, and the low nibble of the untouched pixel 1
        // stays 0.
        SetPixel(c.dc, 0, 0, RGB(255, 255, 255));
        EXPECT_EQ(Bytes(c)[0], 0xF0);
    }
}

TEST(Bitmaps, DeviceBitmapsAndBlitsFromCallerBits) {
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    // Compatible with a fresh memory context means monochrome, as in GDI.
    BITMAP bm{};
    HBITMAP mono = CreateCompatibleBitmap(mem, 8, 8);
    GetObjectW(mono, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // A device bitmap does not give out an address for its pixels, unlike a DIB section.
    EXPECT_EQ(bm.bmBits, nullptr);
    HBITMAP colour = CreateCompatibleBitmap(screen, 8, 8);
    GetObjectW(colour, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);

    // A 320 x 240 5-6-5 frame over the caller's buffer (copied), blitted from x = 40.
    std::vector<uint16_t> frame(320 * 240, 0x07E0);
    // A red column at x = 300 marks the position: after a blit from x = 40 it must show up at 300
    // - 40 = 260.
    for (int y = 0; y < 240; ++y) frame[size_t(y) * 320 + 300] = 0xF800;
    HBITMAP picture = CreateBitmap(320, 240, 1, 16, frame.data());
    ASSERT_NE(picture, nullptr);
    frame.assign(frame.size(), 0);  // the bitmap holds its own copy
    HGDIOBJ old = SelectObject(mem, picture);
    DibCanvas out(320, 240, 24);
    out.Clear(RGB(0, 0, 255));
    // From x = 40 the source has only 280 columns left, so columns 0 to 279 are written and 280 to
    // 319 keep the blue.
    EXPECT_TRUE(BitBlt(out.dc, 0, 0, 320, 240, mem, 40, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(out.dc, 0, 0), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(out.dc, 260, 10), RGB(255, 0, 0));
    // What lies past the source's right edge leaves the destination as it was.
    EXPECT_EQ(GetPixel(out.dc, 280, 10), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(out.dc, 279, 10), RGB(0, 255, 0));

    // A bitmap sits in one memory context at a time.
    HDC other = CreateCompatibleDC(screen);
    // The picture is still selected into mem, so the second context refuses it with null.
    EXPECT_EQ(SelectObject(other, picture), nullptr);
    DeleteDC(other);
    // Takes the picture out of mem before the loop deletes it.
    SelectObject(mem, old);
    for (HBITMAP b : {mono, colour, picture}) EXPECT_TRUE(DeleteObject(b));
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
}

TEST(Bitmaps, MonochromeBlitsFollowTheContextColours) {
    HDC mem = CreateCompatibleDC(nullptr);
    // A fresh memory context holds a monochrome bitmap, so the compatible bitmap has one bit per
    // pixel.
    HBITMAP mono = CreateCompatibleBitmap(mem, 2, 1);
    HGDIOBJ old = SelectObject(mem, mono);
    SetPixel(mem, 0, 0, RGB(0, 0, 0));  // 0 bit
    SetPixel(mem, 1, 0, RGB(255, 255, 255));  // 1 bit
    DibCanvas out(2, 1, 32);
    SetTextColor(out.dc, RGB(200, 0, 0));
    SetBkColor(out.dc, RGB(0, 0, 200));
    // A 0 bit takes the destination's text colour and a 1 bit its background colour. The stored
    // black and white do not come through.
    BitBlt(out.dc, 0, 0, 2, 1, mem, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(out.dc, 0, 0), RGB(200, 0, 0));
    EXPECT_EQ(GetPixel(out.dc, 1, 0), RGB(0, 0, 200));
    // Into monochrome: the source's background colour is white, the rest black.
    SetBkColor(out.dc, RGB(0, 0, 200));
    // The source context's background colour decides here. Pixel 1 has exactly that blue and
    // becomes white; the red pixel 0 becomes black.
    BitBlt(mem, 0, 0, 2, 1, out.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(mem, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(mem, 1, 0), RGB(255, 255, 255));
    SelectObject(mem, old);
    DeleteObject(mono);
    DeleteDC(mem);
}

TEST(Bitmaps, GetDIBitsConvertsToTheAskedFormat) {
    HDC screen = GetDC(nullptr);
    HBITMAP device = CreateCompatibleBitmap(screen, 3, 2);
    HDC mem = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(mem, device);
    SetPixel(mem, 0, 0, RGB(1, 2, 3));
    SetPixel(mem, 2, 1, RGB(200, 100, 50));
    // GetDIBits expects a bitmap that is not selected into a context, so it is taken out first.
    SelectObject(mem, old);

    DibInfo info = MakeDibInfo(3, 2, 24);
    // With a filled-in header and null bits, only the size is worked out: 3 * 3 = 9 bytes pad to
    // 12 per row, and two rows make 24.
    EXPECT_EQ(GetDIBits(screen, device, 0, 2, nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS), 2);
    EXPECT_EQ(info.header.biSizeImage, 24u);
    // The filler differs from every value expected below, so a byte that was not written shows up.
    std::vector<uint8_t> rows(24, 0xEE);
    EXPECT_EQ(GetDIBits(screen, device, 0, 2, rows.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS), 2);
    // Bottom-up: the top row (0) comes second.
    EXPECT_EQ(rows[12], 3);
    // The top row starts at byte 12 and holds blue, green, red, so RGB(1, 2, 3) reads 3, 2, 1.
    EXPECT_EQ(rows[13], 2);
    EXPECT_EQ(rows[14], 1);
    // The bottom row comes first, and its pixel 2 starts at 2 * 3 = 6, with blue at 6 and red at
    // 8.
    EXPECT_EQ(rows[6], 50);
    EXPECT_EQ(rows[8], 200);
    EXPECT_EQ(rows[9], 0);  // row padding is written as zeros

    // With a zeroed header, null bits fill in the bitmap's own format.
    DibInfo ask{};
    // Only the header size is set; the bit count of 0 turns the call into a question about the
    // bitmap.
    ask.header.biSize = sizeof(BITMAPINFOHEADER);
    EXPECT_NE(GetDIBits(screen, device, 0, 2, nullptr, reinterpret_cast<BITMAPINFO*>(&ask), DIB_RGB_COLORS), 0);
    EXPECT_EQ(ask.header.biWidth, 3);
    EXPECT_EQ(ask.header.biBitCount, 32);
    DeleteObject(device);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
}

// A fresh colour bitmap is black and a monochrome one white, small or page
// sized, also where a bitmap drawn on and deleted lay before.
TEST(Bitmaps, FreshDeviceBitmapsStartCleared) {
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    struct Case { int width, height; };
    for (const Case& k : {Case{3, 2}, Case{520, 520}}) {
        // The second round creates its bitmaps after the first round's were drawn on and deleted,
        // so reused memory would show.
        for (int round = 0; round < 2; ++round) {
            HBITMAP colour = CreateCompatibleBitmap(screen, k.width, k.height);
            // This is monochrome only while mem holds its stock bitmap, which is why each pass
            // below puts that one back.
            HBITMAP mono = CreateCompatibleBitmap(mem, k.width, k.height);
            ASSERT_TRUE(colour && mono) << k.width;
            for (auto [bitmap, expected] : {std::pair{colour, 0x00}, std::pair{mono, 0xFF}}) {
                DibInfo info = MakeDibInfo(k.width, k.height, 8);
                // The row length is the width rounded up to a multiple of 4, so width 3 gives 4.
                // The filler 0x55 matches neither expected index.
                std::vector<uint8_t> rows(size_t((k.width + 3) / 4 * 4) * size_t(k.height), 0x55);
                ASSERT_EQ(GetDIBits(screen, bitmap, 0, UINT(k.height), rows.data(),
                                    reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS),
                          k.height);
                const uint8_t index = expected ? 255 : 0;  // the palette's white and black
                // Holds one plus the position of a wrong pixel, so 0 means none was found. For
                // width 3, a fault at x = 2, y = 1 gives 1 * 3 + 2 + 1 = 6, with y counted in
                // memory order.
                size_t off = 0;
                for (int y = 0; y < k.height && off == 0; ++y)
                    for (int x = 0; x < k.width; ++x)
                        if (rows[size_t(y) * ((k.width + 3) / 4 * 4) + size_t(x)] != index) off = size_t(y * k.width + x) + 1;
                EXPECT_EQ(off, 0u) << k.width << "x" << k.height << " round " << round << " fill " << expected;
                // Scribbled over before it is deleted: the next round's bitmap must not show it.
                HGDIOBJ old = SelectObject(mem, bitmap);
                // Fills with the opposite of the expected colour, so leftover pixels cannot pass
                // for a cleared bitmap.
                PatBlt(mem, 0, 0, k.width, k.height, expected ? BLACKNESS : WHITENESS);
                SelectObject(mem, old);
            }
            DeleteObject(colour);
            DeleteObject(mono);
        }
    }
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
}

TEST(Bitmaps, BadSizesAndHeadersFail) {
    HDC screen = GetDC(nullptr);
    // The last pair has positive sides, but 2^40 pixels, more than a 32-bit size can hold.
    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 5}, {5, -1}, {1 << 20, 1 << 20}}) {
        // Cleared first, so that a code other than zero must come from this call.
        SetLastError(0);
        EXPECT_EQ(CreateCompatibleBitmap(screen, w, h), nullptr) << w << "x" << h;
        EXPECT_NE(GetLastError(), 0u);
        EXPECT_EQ(CreateBitmap(w, h, 1, 32, nullptr), nullptr);
    }
    // Two planes fail, and so does the next line's depth of 7 bits.
    EXPECT_EQ(CreateBitmap(4, 4, 2, 8, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(4, 4, 1, 7, nullptr), nullptr);
    // Starts as a non-null value, so that the first failing call is seen to set it to null.
    void* bits = reinterpret_cast<void*>(1);
    // Each round spoils one header field and leaves the others valid, so a refusal can be traced
    // to that field.
    for (int bad : {0, 1, 2, 3}) {
        DibInfo info = MakeDibInfo(4, 4, 24);
        if (bad == 0) info.header.biBitCount = 12;
        if (bad == 1) info.header.biPlanes = 3;
        if (bad == 2) info.header.biWidth = 0;
        if (bad == 3) info.header.biSize = 12;
        EXPECT_EQ(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0), nullptr) << bad;
        EXPECT_EQ(bits, nullptr);
    }
    EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    ReleaseDC(nullptr, screen);
}

TEST(Bitmaps, BmpAndPngFilesReadBackWithPil) {
    DibCanvas c(5, 3, 8);
    c.Clear(RGB(255, 255, 255));
    // Black pixels in two opposite corners show a picture saved upside down or mirrored, because a
    // flip would move them to the other two.
    SetPixel(c.dc, 0, 0, RGB(0, 0, 0));
    SetPixel(c.dc, 4, 2, RGB(0, 0, 0));
    std::string folder = testing::TempDir();
    std::string bmp = folder + "gdi_bitmap.bmp", png = folder + "gdi_bitmap.png";
    ASSERT_TRUE(platform::gdi::SaveBitmapBmp(c.bitmap, bmp));
    ASSERT_TRUE(platform::gdi::SaveBitmapPng(c.bitmap, png));
    std::string out = RunPythonJudge(
        "from PIL import Image\n"
        "for p in ['" + bmp + "', '" + png + "']:\n"
        "    im = Image.open(p).convert('RGB')\n"
        "    print(im.format if hasattr(im,'format') else '', im.size, im.getpixel((0,0)), im.getpixel((4,2)), im.getpixel((2,1)))\n");
    // PIL's convert returns a new image without a file format, so the first word is None for both
    // files.
    EXPECT_EQ(out,
              "None (5, 3) (0, 0, 0) (0, 0, 0) (255, 255, 255)\n"
              "None (5, 3) (0, 0, 0) (0, 0, 0) (255, 255, 255)\n");
    // A missing folder is not created, and a null bitmap is refused as well; both calls answer
    // false.
    EXPECT_FALSE(platform::gdi::SaveBitmapPng(c.bitmap, folder + "no/such/folder/x.png"));
    EXPECT_FALSE(platform::gdi::SaveBitmapBmp(nullptr, bmp));
    std::remove(bmp.c_str());
    std::remove(png.c_str());
}

}  // namespace
