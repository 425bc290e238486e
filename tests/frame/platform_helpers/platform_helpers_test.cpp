// Drawing and scroll-bar helpers on the software GDI and windows, and the
// process enumeration with and without the process-status library.
#include <gtest/gtest.h>

#include <string>

#include "frame/platform_helpers/drawing_helpers.h"
#include "frame/platform_helpers/process_list.h"
#include "frame/platform_helpers/scroll_bars.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/stock_objects.h"
#include "platform/system/module_control.h"
#include "platform/window/window.h"
#include "platform/window/window_styles.h"

namespace {

TEST(DrawingHelpers, InvertAndLine) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(8, 8, 1, 32, nullptr);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    RECT all{0, 0, 8, 8};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Right and bottom are exclusive, so the rectangle covers pixels 2 and 3 in each direction.
    // White turns black there, and (4, 4) stays white.
    frame::InvertRectangle(dc, RECT{2, 2, 4, 4});
    EXPECT_EQ(GetPixel(dc, 2, 2), 0x000000u);
    EXPECT_EQ(GetPixel(dc, 3, 3), 0x000000u);
    EXPECT_EQ(GetPixel(dc, 4, 4), 0xFFFFFFu);
    frame::DrawLine(dc, 0, 6, 5, 6);
    EXPECT_EQ(GetPixel(dc, 0, 6), 0x000000u);
    EXPECT_EQ(GetPixel(dc, 4, 6), 0x000000u);
    EXPECT_EQ(GetPixel(dc, 5, 6), 0xFFFFFFu);  // Polyline leaves out its last point
    // The bitmap has to leave the device context before it is deleted, as GDI does not delete a
    // bitmap that is still selected.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

LRESULT Procedure(HWND window, UINT message, WPARAM w, LPARAM l) { return DefWindowProcW(window, message, w, l); }

class ScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &Procedure;
        windowClass.lpszClassName = u"ScrollHelperTest";
        RegisterClassW(&windowClass);
        window = CreateWindowW(u"ScrollHelperTest", u"t", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { DestroyWindow(window); }
    // Read from the window at each call, because showing or hiding a bar changes these bits.
    DWORD Style() { return DWORD(GetWindowLongW(window, GWL_STYLE)); }
    HWND window = nullptr;
};

TEST_F(ScrollBarTest, RangesAndHiding) {
    // Bar 1 is the vertical one and 0 the horizontal. The range is 0 to 200; the 50 is not the
    // position, which reads back as 0 below.
    frame::SetScrollBarRange(window, 1, 0, 200, 50);
    EXPECT_TRUE(Style() & WS_VSCROLL);
    EXPECT_FALSE(Style() & WS_HSCROLL);
    // Starting from -1 shows that the call writes both limits.
    int32_t minimum = -1, maximum = -1;
    EXPECT_EQ(frame::bGetScrollBarRange(window, 1, &minimum, &maximum), 1);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 200);
    EXPECT_EQ(frame::nGetScrollBarPos(window, 1), 0);
    frame::HideScrollBar(window, 1);
    EXPECT_FALSE(Style() & WS_VSCROLL);
    // A disabled bar still has a range, with a maximum of 1.
    frame::DisableScrollBar(window, 0);
    EXPECT_EQ(frame::bGetScrollBarRange(window, 0, &minimum, &maximum), 1);
    EXPECT_EQ(maximum, 1);
}

TEST(ProcessList, OnlyWithTheProcessStatusLibrary) {
    {
        frame::CXProcessList absent;
        // An argument of 1 starts from the first entry and 0 moves on to the next. Without the
        // library even the first is null.
        EXPECT_EQ(absent.NextProcess(1), nullptr);
    }
    // The library must be made present before the second list is built, and the inner block ends
    // that list before the modules are reset.
    platform::module_control::SetPseudoModulePresent(u"PSAPI.DLL", true);
    {
        frame::CXProcessList list;
        // The entries are reached through the list and not freed here, so they are used only while
        // it lives.
        frame::CXProcessEntry* process = list.NextProcess(1);
        ASSERT_NE(process, nullptr);
        EXPECT_EQ(list.NextProcess(0), nullptr);
        EXPECT_NE(std::u16string(process->GetName()), u"");
        frame::CXModuleEntry* module = process->NextModule(1);
        ASSERT_NE(module, nullptr);
        // A backslash in the result shows that a path is returned and not just a file name.
        EXPECT_NE(std::u16string(module->GetPath()).find(u"\\"), std::u16string::npos);
    }
    platform::module_control::ResetPseudoModules();
}

}  // namespace
