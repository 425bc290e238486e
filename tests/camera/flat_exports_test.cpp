// The flat functions, loaded as an application loads them, and the preview.
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/gdi/bitmap_files.h"
#include "platform/gdi/gdi.h"
#include "platform/window/window_surface.h"
#include "tests/camera/camera_fixture.h"
#include "tests/support/built_files.h"
#include "tests/support/python_judge.h"

namespace {

using Plain = int (*)();
using WithInt = int (*)(int);
using WithTwo = int (*)(int, int);

size_t CountThreads() {
    size_t count = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

// The process's threads once an ended thread has left the system's list.
size_t Threads() {
    size_t count = CountThreads();
    for (int i = 0; i < 200; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        size_t now = CountThreads();
        if (now == count) return now;
        count = now;
    }
    return count;
}

// The process's threads once they number `expected`, or after two seconds:
// an ended thread leaves the system's list a while after its join, later
// still on a loaded machine.
size_t ThreadsSettlingAt(size_t expected) {
    size_t count = CountThreads();
    for (int i = 0; i < 400 && count != expected; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        count = CountThreads();
    }
    return count;
}

class FlatTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        // A sanitizer's runtime starts a thread of its own with the first
        // thread made: let that happen before any count is taken.
        std::thread([] {}).join();
        library = dlopen(built::LibraryPath("libLumisnap.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        window = MakeWindow(u"Aper\u00e7u");
    }
    void TearDown() override {
        if (library) dlclose(library);
        EXPECT_FALSE(built::StillLoaded("libLumisnap.so"));
        EXPECT_EQ(platform::devices::LiveMappings(), 0u);
        DestroyWindow(window);
        CameraTest::TearDown();
    }
    template <class F>
    F Entry(const char* name) {
        return reinterpret_cast<F>(dlsym(library, name));
    }
    int Call(const char* name) { return Entry<Plain>(name)(); }
    void Ready() {
        ASSERT_EQ(Entry<int (*)(HWND)>("xSetWindowHandle")(window), 1);
        ASSERT_EQ(Entry<WithTwo>("xSetMode")(1, 0), 1);
        ASSERT_EQ(Call("xSetupMQ"), 1);
        ASSERT_EQ(Call("xSetupCamera"), 1);
    }
    // Lets the preview thread draw for a while of real time.
    static void LetItDraw() { std::this_thread::sleep_for(std::chrono::milliseconds(150)); }

    void* library = nullptr;
    HWND window = nullptr;
};

TEST(LumisnapExports, ExactlyTheFlatFunctionsAndTheClass) {
    auto listing = judge::RunCommand("{ nm -D --defined-only " + built::LibraryPath("libLumisnap.so") + " | c++filt; }");
    std::istringstream lines(listing.out);
    std::vector<std::string> names;
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string address, kind, name;
        if (!(fields >> address >> kind) || !std::getline(fields >> std::ws, name)) continue;
        names.push_back(kind + " " + name);
    }
    std::sort(names.begin(), names.end());
    // The type information goes with the virtual table, for callers that check types.
    std::vector<std::string> expected = {"V vtable for Lumisnap", "V typeinfo for Lumisnap", "V typeinfo name for Lumisnap"};
    for (const char* f : {"xSetupMQ", "xSetupCamera", "xUnSetup", "xCameraStartDrawing", "xCameraStopDrawing",
                          "xCaptureImage", "xCaptureImageFilename", "xSetAWBandAE", "xSetEffect", "xUpdateBright",
                          "xSetBrightMode", "xSetWindowHandle", "xSetWindowName", "xSetPreviewBitBlt", "xSetMode",
                          "xCaptureMode"})
        expected.push_back(std::string("T ") + f);
    for (const char* m :
         {"Lumisnap()", "Lumisnap()", "~Lumisnap()", "~Lumisnap()", "~Lumisnap()", "SetMode(int, int)", "SetupMQ()",
          "SetupCamera()", "Setup_MediaQ()", "Configure_MediaQ()", "Setup_Camera()", "Configure_Camera()",
          "UnSetup()", "UnSetup_MediaQ()", "UnSetup_Camera()", "Get_Buffer()",
          "SetCameraReg(unsigned char, unsigned char)", "SetCameraRegTMM(unsigned char, unsigned short)",
          "GetCameraRegTMM(unsigned char)", "RectSetting(int)", "CaptureMode(int)", "CaptureImage(char*, int)",
          "CaptureImage(char*, int, int)", "CaptureImage2(char*, int, int)", "SetBrightMode(int, int)",
          "UpdateBright(int, int)", "SetEffect(int)", "SetContrast(unsigned short)", "SetAWBandAE(int)",
          "CameraStopDrawing()", "CameraStartDrawing()", "SetPreviewBitBlt(int, int, int, int, int, int)",
          "CaptureImageFilename(unsigned short*, int)", "SetWindowName(unsigned short*)",
          "SetWindowHandle(HWND__*)"})
        expected.push_back(std::string("T Lumisnap::") + m);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
}

TEST_F(FlatTest, APreviewShowsTheSceneMovedLeftBySourceOffset) {
    HDC dc = GetDC(window);
    RECT all{0, 0, 320, 240};
    HBRUSH grey = CreateSolidBrush(COLORREF(10 | 20 << 8 | 30 << 16));
    FillRect(dc, &all, grey);
    DeleteObject(grey);
    ReleaseDC(window, dc);
    Ready();
    ASSERT_EQ(Call("xCameraStartDrawing"), 1);
    size_t running = Threads();
    EXPECT_EQ(Call("xCameraStartDrawing"), 1);
    EXPECT_EQ(ThreadsSettlingAt(running), running);
    LetItDraw();
    ASSERT_EQ(Call("xCameraStopDrawing"), 1);
    EXPECT_EQ(ThreadsSettlingAt(running - 1), running - 1);
    const std::string png = Host("preview.png");
    ASSERT_TRUE(platform::gdi::SaveBitmapPng(platform::window::WindowSurface(window), png));
    auto run = judge::RunPython(
        "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1]).convert('RGB')\n"
        "bars = [(255,255,255),(255,255,0),(0,255,255),(0,255,0),(255,0,255),(255,0,0),(0,0,255),(0,0,0)]\n"
        "bad = []\n"
        "for x in range(0, 280, 7):\n"
        "    if (x + 40) % 40 in (0, 39): continue\n"
        "    want = bars[(x + 40) * 8 // 320]\n"
        "    got = im.getpixel((x, 100))\n"
        "    if max(abs(a - b) for a, b in zip(got, want)) > 8: bad.append((x, got, want))\n"
        "for x in range(280, 320):\n"
        "    for y in (0, 100, 239):\n"
        "        if im.getpixel((x, y)) != (10, 20, 30): bad.append((x, y, im.getpixel((x, y))))\n"
        "g = [im.getpixel((x, 200))[0] for x in range(0, 280, 20)]\n"
        "if g != sorted(g) or g[-1] - g[0] < 150: bad.append(('ramp', g))\n"
        "print(bad if bad else 'ok')\n",
        {png});
    EXPECT_EQ(run.out, "ok\n");
}

TEST_F(FlatTest, StopThenStartCaptureAndUnSetupNeverLeaveAThreadBehind) {
    Ready();
    size_t before = Threads();
    for (int i = 0; i < 5; ++i) {
        Call("xCameraStartDrawing");
        Call("xCameraStopDrawing");
        Call("xCameraStartDrawing");
        EXPECT_EQ(Entry<int (*)(unsigned short*, int)>("xCaptureImageFilename")(
                      reinterpret_cast<unsigned short*>(const_cast<char16_t*>(u"\\shot.jpg")), i % 3),
                  1);
        EXPECT_EQ(ThreadsSettlingAt(before + 1), before + 1);
        Entry<int (*)(int, int, int, int, int, int)>("xSetPreviewBitBlt")(0, 0, 320, 240, i * 8, 0);
    }
    EXPECT_EQ(Call("xUnSetup"), 1);
    EXPECT_EQ(ThreadsSettlingAt(before), before);
    EXPECT_EQ(Call("xUnSetup"), 1);
    EXPECT_GT(std::filesystem::file_size(Host("shot.jpg")), 624u);
}

TEST_F(FlatTest, ACaptureIntoAMissingFolderLeavesThePreviewStopped) {
    Ready();
    size_t before = Threads();
    Call("xCameraStartDrawing");
    EXPECT_EQ(Entry<int (*)(unsigned short*, int)>("xCaptureImageFilename")(
                  reinterpret_cast<unsigned short*>(const_cast<char16_t*>(u"\\nowhere\\shot.jpg")), 1),
              0);
    EXPECT_EQ(ThreadsSettlingAt(before), before);
}

TEST_F(FlatTest, UnloadingDuringAPreviewStopsItFirst) {
    Ready();
    size_t before = Threads();
    Call("xCameraStartDrawing");
    LetItDraw();
    dlclose(library);
    library = nullptr;
    EXPECT_EQ(ThreadsSettlingAt(before), before);
    EXPECT_FALSE(hw::SensorPowered());
}

TEST_F(FlatTest, FlatSettingsAnswerOne) {
    Ready();
    EXPECT_EQ(Entry<WithInt>("xSetAWBandAE")(2), 1);
    EXPECT_EQ(Entry<WithInt>("xSetEffect")(4), 1);
    EXPECT_EQ(Entry<WithTwo>("xUpdateBright")(1, 4), 1);
    EXPECT_EQ(Entry<WithTwo>("xSetBrightMode")(7, 7), 1);
    EXPECT_EQ(Entry<WithInt>("xCaptureMode")(2), 1);
    EXPECT_EQ(Entry<int (*)(unsigned short*)>("xSetWindowName")(
                  reinterpret_cast<unsigned short*>(const_cast<char16_t*>(u"Aper\u00e7u"))), 1);
    EXPECT_EQ(hw::SensorRegister(1, 0x06), 0x748C);
    EXPECT_EQ(hw::SensorRegister(1, 0xE3), 0xC0C0);
    EXPECT_EQ(hw::SensorRegister(1, 0x34), 0x30);
    EXPECT_EQ(hw::SensorRegister(1, 0xA7), 320);
    std::vector<char> buffer(1572864);
    EXPECT_GT(Entry<unsigned long (*)(char*, int, int)>("xCaptureImage")(buffer.data(), 2, 2), 624u);
}

}  // namespace
