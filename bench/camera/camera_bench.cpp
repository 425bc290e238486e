// Captures to file under the virtual clock beside cjpeg encoding the same
// image with the same tables, and the preview's frames per second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "camera/lumisnap.h"
#include "platform/camera_hardware/camera_simulator.h"
#include "platform/system/clock_control.h"
#include "platform/window/window.h"

namespace {

namespace hw = platform::camera_hardware;
namespace fs = std::filesystem;

struct Bench {
    Bench() {
        root = fs::temp_directory_path() / "razora-camera-bench";
        fs::create_directories(root);
        setenv("RAZORA_ROOT", root.c_str(), 1);
        platform::clock_control::UseVirtualClock(SYSTEMTIME{2026, 12, 4, 31, 9, 0, 0, 0});
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.lpszClassName = u"BenchView";
        RegisterClassW(&windowClass);
        window = CreateWindowExW(0, u"BenchView", u"Bench", 0, 0, 0, 320, 240, nullptr, nullptr, nullptr, nullptr);
        camera.SetWindowHandle(window);
        camera.SetMode(1, 0);
        camera.SetupMQ();
        camera.SetupCamera();
    }
    fs::path root;
    HWND window;
    Lumisnap camera;
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

void Capture(benchmark::State& state) {
    Bench& b = TheBench();
    int mode = int(state.range(0));
    for (auto _ : state) {
        b.camera.CaptureImageFilename(reinterpret_cast<unsigned short*>(const_cast<char16_t*>(u"\\bench.jpg")), mode);
        b.camera.CameraStopDrawing();
    }
    state.counters["bytes"] = double(fs::file_size(b.root / "bench.jpg"));
}

// cjpeg from the same image and tables the last capture used, to a file.
void Cjpeg(benchmark::State& state) {
    Bench& b = TheBench();
    int mode = int(state.range(0));
    b.camera.CaptureImageFilename(reinterpret_cast<unsigned short*>(const_cast<char16_t*>(u"\\bench.jpg")), mode);
    b.camera.CameraStopDrawing();
    auto encoding = hw::LastEncoding();
    hw::WritePpm(encoding.input, (b.root / "input.ppm").string());
    std::ofstream tables(b.root / "tables.txt");
    for (uint16_t v : encoding.luminance) tables << v << " ";
    tables << "\n";
    for (uint16_t v : encoding.chrominance) tables << v << " ";
    tables.close();
    const std::string command = "cjpeg -quality 50 -qtables " + (b.root / "tables.txt").string() +
                                " -sample 2x2,1x1,1x1 -dct int -baseline " + (b.root / "input.ppm").string() + " > " +
                                (b.root / "cjpeg.jpg").string();
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("cjpeg failed");
}

void PreviewFrames(benchmark::State& state) {
    Bench& b = TheBench();
    for (auto _ : state) {
        size_t before = hw::FrameMemoryReads();
        auto start = std::chrono::steady_clock::now();
        b.camera.CameraStartDrawing();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        b.camera.CameraStopDrawing();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["frames_per_second"] = double(hw::FrameMemoryReads() - before) / seconds;
    }
}

}  // namespace

BENCHMARK(Capture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Cjpeg)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewFrames)->Iterations(3)->Unit(benchmark::kMillisecond);
