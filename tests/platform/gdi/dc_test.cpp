// Device contexts: the screen, printers and their pages, object selection,
// saved states, window surfaces, handles and the journal.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/device_caps.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/pen_brush_styles.h"
#include "platform/gdi/printer_job.h"
#include "platform/gdi/raster_ops.h"
#include "platform/gdi/screen.h"
#include "platform/gdi/stock_objects.h"
#include "platform/gdi/sys_colors.h"
#include "platform/gdi/text_out_flags.h"
#include "platform/gdi/window_surface.h"
#include "tests/platform/gdi/gdi_fixture.h"
#include "tests/support/python_judge.h"

namespace gdi = platform::gdi;

namespace {

TEST(DeviceContexts, ScreenResolutionIsSettable) {
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(screen, PLANES), 1);
    EXPECT_EQ(GetDeviceCaps(screen, TECHNOLOGY), DT_RASDISPLAY);
    ReleaseDC(nullptr, screen);
    gdi::SetScreenDpi(192, 144);
    // The screen context is fetched again after the change, and the memory context made from it
    // takes over the new resolution.
    screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 192);
    EXPECT_EQ(GetDeviceCaps(mem, LOGPIXELSY), 144);
    // -16 pixels at 192 dpi is 6 points.
    EXPECT_EQ(MulDiv(16, 72, GetDeviceCaps(screen, LOGPIXELSY)), 8);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    // The resolution is shared by the whole process, so it is put back for the tests that follow.
    gdi::SetScreenDpi(96, 96);
}

TEST(DeviceContexts, PrinterPagesAreWrittenAsPng) {
    std::string folder = testing::TempDir() + "gdi_printer_pages";
    // Removes pages left by an earlier run before the folder is made anew.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    gdi::PrinterSettings settings;
    settings.dpiX = settings.dpiY = 200;
    settings.paperWidth = 420;
    settings.paperHeight = 300;
    // The printable area must end on the paper: 12 + 396 = 408 of 420 across, and 9 + 280 = 289 of
    // 300 down.
    settings.offsetX = 12;
    settings.offsetY = 9;
    settings.printableWidth = 396;
    settings.printableHeight = 280;
    settings.outputFolder = folder;
    HDC printer = gdi::CreatePrinterDC(settings);
    ASSERT_NE(printer, nullptr);
    struct Cap { int index, value; };
    // HORZRES and VERTRES give the printable area, not the paper. HORZSIZE is in millimetres: 396
    // * 25.4 / 200 = 50.3, rounded to 50.
    const Cap caps[] = {{LOGPIXELSX, 200}, {LOGPIXELSY, 200}, {HORZRES, 396}, {VERTRES, 280},
                        {PHYSICALWIDTH, 420}, {PHYSICALHEIGHT, 300}, {PHYSICALOFFSETX, 12},
                        {PHYSICALOFFSETY, 9}, {TECHNOLOGY, DT_RASPRINTER}, {HORZSIZE, 50}};
    for (const Cap& c : caps) EXPECT_EQ(GetDeviceCaps(printer, c.index), c.value) << c.index;
    DOCINFOW doc{};
    doc.lpszDocName = u"Etat (page 1)";
    EXPECT_GT(StartDocW(printer, &doc), 0);
    for (int page = 0; page < 2; ++page) {
        EXPECT_GT(StartPage(printer), 0);
        SelectObject(printer, GetStockObject(BLACK_BRUSH));
        // The rectangle moves 100 pixels to the right on the second page, so each page has black
        // at a point where the other is white.
        Rectangle(printer, 10 + page * 100, 10, 50 + page * 100, 40);
        EXPECT_GT(EndPage(printer), 0);
    }
    EXPECT_GT(EndDoc(printer), 0);
    std::vector<std::string> files = gdi::PrinterPagesWritten(printer);
    ASSERT_EQ(files.size(), 2u);
    std::string out = RunPythonJudge(
        "from PIL import Image\n"
        "for p in ['" + files[0] + "', '" + files[1] + "']:\n"
        "    im = Image.open(p).convert('RGB')\n"
        "    print(im.size, im.getpixel((20, 20)), im.getpixel((120, 20)))\n");
    // The files are as large as the printable area and come in page order. White at (20, 20) on
    // the second page shows that nothing carried over from the first.
    EXPECT_EQ(out,
              "(396, 280) (0, 0, 0) (255, 255, 255)\n"
              "(396, 280) (255, 255, 255) (0, 0, 0)\n");
    // Out of order calls fail.
    EXPECT_LE(EndPage(printer), 0);
    EXPECT_LE(EndDoc(printer), 0);
    DeleteDC(printer);
    std::filesystem::remove_all(folder);
}

TEST(DeviceContexts, PrinterCallsCanBeMadeToFail) {
    struct Case { gdi::PrinterCall call; int step; };  // the step that fails
    const Case cases[] = {{gdi::PrinterCall::StartDoc, 0}, {gdi::PrinterCall::StartPage, 1},
                          {gdi::PrinterCall::EndPage, 2}, {gdi::PrinterCall::EndDoc, 3},
                          {gdi::PrinterCall::AbortDoc, 4}};
    gdi::PrinterSettings settings;
    settings.paperWidth = settings.printableWidth = 40;
    settings.paperHeight = settings.printableHeight = 30;
    // With offsets of 0, a printable area as large as the paper still fits.
    settings.offsetX = settings.offsetY = 0;
    for (const Case& k : cases) {
        HDC printer = gdi::CreatePrinterDC(settings);
        gdi::FailPrinterCall(k.call, true);
        DOCINFOW doc{};
        // Values in braces are evaluated from left to right, so the calls run in printing order
        // and their index is the step number. The last slot is filled in below.
        int results[5] = {StartDocW(printer, &doc), StartPage(printer), EndPage(printer), EndDoc(printer), 0};
        // The document above has been ended, so a new one is started for AbortDoc to act on.
        StartDocW(printer, &doc);
        results[4] = AbortDoc(printer);
        EXPECT_LE(results[k.step], 0) << k.step;
        // When a later step is the one set to fail, StartDocW must still have succeeded.
        if (k.step > 0) {
            EXPECT_GT(results[0], 0);
        }
        // The failures are not tied to one context, so they are cleared before the next case
        // creates its own.
        gdi::ClearPrinterFailures();
        DeleteDC(printer);
    }
    // A page without any printable width is refused when the context is created.
    settings.printableWidth = 0;
    EXPECT_EQ(gdi::CreatePrinterDC(settings), nullptr);
    EXPECT_LE(StartPage(GetDC(nullptr)), 0);  // not a printer
}

// Settings at the ends of the int range: a page that would end past the
// paper is refused without overflowing, and sizes in millimetres still
// scale at the largest resolution.
TEST(DeviceContexts, PrinterSettingsAtTheEndsOfTheRange) {
    struct Case { int paperWidth, offsetX, printableWidth; bool ok; };
    // In the first two rows offset plus width is more than an int can hold. In the third it is
    // exactly INT_MAX, equal to the paper width, and a page may end right at the paper's edge.
    const Case cases[] = {{2480, INT_MAX, 2380, false}, {INT_MAX, INT_MAX, 2380, false},
                          {INT_MAX, INT_MAX - (1 << 28), 1 << 28, true}};
    for (const Case& k : cases) {
        gdi::PrinterSettings settings;
        settings.paperWidth = k.paperWidth;
        settings.offsetX = k.offsetX;
        settings.printableWidth = k.printableWidth;
        settings.printableHeight = 1;
        settings.dpiX = INT_MAX;
        SetLastError(0);
        HDC printer = gdi::CreatePrinterDC(settings);
        EXPECT_EQ(printer != nullptr, k.ok) << k.offsetX;
        if (!printer) {
            EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
            continue;
        }
        // 2^28 * 25.4 is about 6.8 billion, too large for an int, so it is computed as a double;
        // divided by INT_MAX it is 3.175, which rounds to 3.
        EXPECT_EQ(GetDeviceCaps(printer, HORZSIZE), std::lround(k.printableWidth * 25.4 / INT_MAX));
        DeleteDC(printer);
    }
}

TEST(DeviceContexts, SelectionAnswersThePreviousObject) {
    gdi_test::DibCanvas c(4, 4, 32);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    // A new context already holds stock objects, so the first selection answers the black pen, and
    // further down the white brush.
    EXPECT_EQ(SelectObject(c.dc, red), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_PEN), red);
    EXPECT_EQ(SelectObject(c.dc, GetStockObject(WHITE_PEN)), red);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    EXPECT_EQ(SelectObject(c.dc, blue), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetObjectType(blue), DWORD(OBJ_BRUSH));
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_BITMAP), c.bitmap);
    // Each setter answers the value it replaces, so these lines also check the defaults: white
    // background, black text, opaque mode, left and top alignment.
    EXPECT_EQ(SetBkColor(c.dc, RGB(1, 2, 3)), RGB(255, 255, 255));
    EXPECT_EQ(SetBkColor(c.dc, 0), RGB(1, 2, 3));
    EXPECT_EQ(SetTextColor(c.dc, RGB(9, 9, 9)), RGB(0, 0, 0));
    EXPECT_EQ(SetBkMode(c.dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetTextAlign(c.dc, TA_RIGHT | TA_BOTTOM), TA_LEFT | TA_TOP);
    EXPECT_EQ(GetTextAlign(c.dc), TA_RIGHT | TA_BOTTOM);

    // Deleting a selected object keeps it usable until it is deselected.
    EXPECT_TRUE(DeleteObject(blue));
    // The handle stops answering at once, even though the context can still paint with the brush.
    EXPECT_EQ(GetObjectType(blue), 0u);
    PatBlt(c.dc, 0, 0, 4, 4, PATCOPY);
    EXPECT_EQ(GetPixel(c.dc, 1, 1), RGB(0, 0, 255));
    // Takes the deleted brush out of the context, which ends its last use.
    SelectObject(c.dc, GetStockObject(WHITE_BRUSH));
    // Stock objects are never deleted.
    EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN)));
    EXPECT_EQ(GetObjectType(GetStockObject(BLACK_PEN)), DWORD(OBJ_PEN));
    // The red pen was replaced by the white one earlier, so no context holds it any more.
    EXPECT_TRUE(DeleteObject(red));
}

// The stock bitmap of fresh memory contexts goes back into any of them; a
// bitmap of one's own sits in one context at a time.
TEST(DeviceContexts, TheStockBitmapGoesBackIntoEveryMemoryContext) {
    HDC first = CreateCompatibleDC(nullptr), second = CreateCompatibleDC(nullptr);
    HBITMAP a = CreateCompatibleBitmap(first, 2, 2), b = CreateCompatibleBitmap(second, 2, 2);
    HGDIOBJ stock = SelectObject(first, a);
    // Both contexts answer the same handle, so one stock bitmap is selected in several contexts at
    // once.
    EXPECT_EQ(SelectObject(second, b), stock);
    // Refused while first holds a; second keeps b, as its answer two lines down shows.
    EXPECT_EQ(SelectObject(second, a), nullptr);
    EXPECT_EQ(SelectObject(first, stock), a);
    EXPECT_EQ(SelectObject(second, stock), b);
    // a became free when first took the stock bitmap back, so second may have it now and first is
    // refused in turn.
    EXPECT_EQ(SelectObject(second, a), stock);
    EXPECT_EQ(SelectObject(first, a), nullptr);
    // Puts the stock bitmap back, so that a and b are in no context when they are deleted.
    SelectObject(second, stock);
    DeleteDC(first);
    DeleteDC(second);
    DeleteObject(a);
    DeleteObject(b);
}

TEST(DeviceContexts, SaveAndRestore) {
    gdi_test::DibCanvas c(4, 4, 32);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    SetTextColor(c.dc, RGB(1, 1, 1));
    // The answer is the depth of the stack of saved states, starting at 1, and can be given to
    // RestoreDC later.
    int first = SaveDC(c.dc);
    EXPECT_EQ(first, 1);
    SelectObject(c.dc, red);
    SetTextColor(c.dc, RGB(2, 2, 2));
    EXPECT_EQ(SaveDC(c.dc), 2);
    SetTextColor(c.dc, RGB(3, 3, 3));
    DeleteObject(red);  // still held by the context and a saved state
    // A negative number counts back from the newest state, so -1 restores level 2 and removes it
    // from the stack.
    EXPECT_TRUE(RestoreDC(c.dc, -1));
    EXPECT_EQ(GetTextColor(c.dc), RGB(2, 2, 2));
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_PEN), red);
    // A positive number names a level. Restoring it removes that level too, so the stack is empty
    // and the next call with 1 fails.
    EXPECT_TRUE(RestoreDC(c.dc, first));
    EXPECT_EQ(GetTextColor(c.dc), RGB(1, 1, 1));
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_FALSE(RestoreDC(c.dc, 1));
    EXPECT_FALSE(RestoreDC(c.dc, 0));
}

TEST(DeviceContexts, OriginsAndClipping) {
    gdi_test::DibCanvas c(10, 10, 32);
    c.Clear(RGB(255, 255, 255));
    // Logical (0, 0) now lands on device pixel (3, 2).
    SetViewportOrgEx(c.dc, 3, 2, nullptr);
    SetPixel(c.dc, 0, 0, RGB(0, 0, 0));
    POINT old;
    SetViewportOrgEx(c.dc, 0, 0, &old);
    EXPECT_EQ(old.x, 3);
    EXPECT_EQ(GetPixel(c.dc, 3, 2), RGB(0, 0, 0));
    // The window origin is subtracted, so logical (4, 3) reads device pixel (4 - 1, 3 - 1) = (3,
    // 2), the one drawn before.
    SetWindowOrgEx(c.dc, 1, 1, nullptr);
    EXPECT_EQ(GetPixel(c.dc, 4, 3), RGB(0, 0, 0));
    SetWindowOrgEx(c.dc, 0, 0, nullptr);
    IntersectClipRect(c.dc, 2, 2, 5, 5);
    PatBlt(c.dc, 0, 0, 10, 10, BLACKNESS);
    // The right and bottom edges are left out, so the clip covers 2 to 4 both ways, 3 * 3 = 9
    // pixels. The black pixel drawn earlier at (3, 2) lies inside and adds none.
    EXPECT_EQ(c.PixelsOf(RGB(0, 0, 0)).size(), 9u);
}

TEST(DeviceContexts, WindowSurfaces) {
    // No lookup has been set yet, so the window has no surface to draw on.
    EXPECT_EQ(gdi::GetWindowDC(reinterpret_cast<HWND>(0x10)), nullptr);
    HDC screen = GetDC(nullptr);
    // Static, so that the lambda can read it without a capture.
    static HBITMAP surface;
    surface = CreateCompatibleBitmap(screen, 20, 10);
    gdi::SetWindowSurfaceLookup([](HWND w) { return w == reinterpret_cast<HWND>(0x10) ? surface : HBITMAP(nullptr); });
    HDC window = GetDC(reinterpret_cast<HWND>(0x10));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetDC(reinterpret_cast<HWND>(0x20)), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    PatBlt(window, 0, 0, 20, 10, WHITENESS);
    // Marks the last corner, to be found again through a different context below; drawing goes
    // into the surface itself and outlasts the context.
    SetPixel(window, 19, 9, RGB(0, 0, 0));
    // A surface context keeps its bitmap.
    HBITMAP other = CreateCompatibleBitmap(screen, 2, 2);
    EXPECT_EQ(SelectObject(window, other), nullptr);
    EXPECT_EQ(ReleaseDC(reinterpret_cast<HWND>(0x10), window), 1);
    HDC paint = gdi::CreateSurfaceDC(surface);
    EXPECT_EQ(GetPixel(paint, 19, 9), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(paint, 0, 0), RGB(255, 255, 255));
    EXPECT_TRUE(DeleteDC(paint));
    // The lookup is removed before the surface is deleted, so that it cannot hand out a dead
    // handle.
    gdi::SetWindowSurfaceLookup(nullptr);
    EXPECT_EQ(gdi::CreateSurfaceDC(nullptr), nullptr);
    DeleteObject(other);
    DeleteObject(surface);
    ReleaseDC(nullptr, screen);
}

TEST(DeviceContexts, NullAndDeletedHandlesAreRefused) {
    HDC dc = CreateCompatibleDC(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    ASSERT_TRUE(DeleteObject(pen));
    ASSERT_TRUE(DeleteDC(dc));
    int dummy = 0;
    // The address of a local variable is not null, yet no GDI call ever returned it.
    HDC forged = reinterpret_cast<HDC>(&dummy);
    // Three kinds of bad handle are tried: null, one that was valid until deleted, and one that
    // never was.
    for (HDC bad : {HDC(nullptr), dc, forged}) {
        // Cleared in every round, so that the code checked below comes from this round's call.
        SetLastError(0);
        EXPECT_EQ(SelectObject(bad, GetStockObject(BLACK_PEN)), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
        EXPECT_FALSE(LineTo(bad, 1, 1));
        EXPECT_FALSE(Rectangle(bad, 0, 0, 1, 1));
        // BLACKNESS needs no source, so the bad destination is the only reason left to fail.
        EXPECT_FALSE(BitBlt(bad, 0, 0, 1, 1, nullptr, 0, 0, BLACKNESS));
        EXPECT_FALSE(TextOutW(bad, 0, 0, u"x", 1));
        EXPECT_EQ(GetDeviceCaps(bad, LOGPIXELSY), 0);
        EXPECT_EQ(GetPixel(bad, 0, 0), CLR_INVALID);
        EXPECT_FALSE(DeleteDC(bad));
        EXPECT_EQ(CreateCompatibleBitmap(bad, 4, 4), nullptr);
    }
    gdi_test::DibCanvas c(4, 4, 32);
    for (HGDIOBJ bad : {HGDIOBJ(nullptr), pen, reinterpret_cast<HGDIOBJ>(&dummy)}) {
        EXPECT_EQ(SelectObject(c.dc, bad), nullptr);
        EXPECT_FALSE(DeleteObject(bad));
        EXPECT_EQ(GetObjectW(bad, 0, nullptr), 0);
        EXPECT_EQ(FillRect(c.dc, nullptr, bad), 0);
    }
    // The destination is good here, and the forged source alone makes the call fail.
    EXPECT_FALSE(BitBlt(c.dc, 0, 0, 4, 4, forged, 0, 0, SRCCOPY));
    EXPECT_FALSE(Polyline(c.dc, nullptr, 3));
    EXPECT_FALSE(Polygon(c.dc, nullptr, 3));
}

TEST(DeviceContexts, JournalRecordsTheCalls) {
    gdi_test::DibCanvas c(8, 8, 32);
    // Cleared after the canvas is built, so that only the three calls below are counted.
    gdi::ClearJournal();
    MoveToEx(c.dc, 1, 2, nullptr);
    LineTo(c.dc, 5, 6);
    RECT r{0, 0, 8, 8};
    ExtTextOutW(c.dc, 3, 4, ETO_CLIPPED, &r, u"Total", 5, nullptr);
    std::vector<gdi::GdiCall> calls = gdi::JournalEntries();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].call, "MoveToEx");
    EXPECT_EQ(calls[1].call, "LineTo");
    EXPECT_EQ(calls[1].dc, c.dc);
    EXPECT_EQ(calls[1].args, (std::vector<int64_t>{5, 6}));
    EXPECT_EQ(calls[2].call, "ExtTextOutW");
    // The list holds x, y, the flags and then the rectangle's left, top, right and bottom. The
    // string is kept apart, in text.
    EXPECT_EQ(calls[2].args, (std::vector<int64_t>{3, 4, ETO_CLIPPED, 0, 0, 8, 8}));
    EXPECT_EQ(calls[2].text, u"Total");
    gdi::EnableJournal(false);
    LineTo(c.dc, 0, 0);
    // Recording is switched on again for later tests; the line drawn while it was off leaves the
    // count at 3.
    gdi::EnableJournal(true);
    EXPECT_EQ(gdi::JournalEntries().size(), 3u);
    gdi::ClearJournal();
}

TEST(SystemColors, FixedTable) {
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_INFOBK), RGB(255, 255, 225));
    // An index outside the table gives 0, the same value as black, so the result alone does not
    // tell the two apart.
    EXPECT_EQ(GetSysColor(-1), 0u);
    EXPECT_EQ(GetSysColor(999), 0u);
}

}  // namespace
