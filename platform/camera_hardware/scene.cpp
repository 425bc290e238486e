// The scene before the sensor, and the box averaging that scales it.
#include <cstdio>
#include <fstream>
#include <list>

#include "platform/camera_hardware/camera_module.h"

namespace platform::camera_hardware {
namespace {

// Makes the picture in front of the sensor, either the painted pattern or a loaded file, and
// scales it to the size asked for. Scene gives it at full size, while SensorImage gives it at the
// sensor's output size and is what the VIP and the encoder start from. As the pattern is needed
// for every frame, its unchanging part is scaled once and kept, and only the counter is painted
// anew.
constexpr uint8_t kBars[8][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                 {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};
constexpr int kCounterCells = 8, kCellSize = 32;

}  // namespace

namespace {

// The counter cells, painted at a scale that divides their size, read the
// same as the box average of the full-size scene.
void PaintCounter(Image& image, int frameCount) {
    // At a width of 640 the scale is 2, so a cell is 16 pixels instead of 32.
    int scale = kSceneWidth / image.width, cell = kCellSize / scale;
    for (int y = 0; y < cell; ++y)
        for (int x = 0; x < kCounterCells * cell; ++x) {
            // The highest of the eight bits is leftmost: a count of 5 lights the sixth and eighth
            // cells, and 256 looks like 0.
            uint8_t level = (frameCount >> (kCounterCells - 1 - x / cell)) & 1 ? 255 : 0;
            uint8_t* p = &image.rgb[(size_t(y) * size_t(image.width) + size_t(x)) * 3];
            p[0] = p[1] = p[2] = level;
        }
}

// The scene without the counter, box-averaged to a sensor size; made once.
const Image& ScaledBars(int width, int height) {
    // A list, because references to its images must stay valid when another is added. It has no
    // lock of its own; SensorImage holds the device lock around the call.
    static std::list<Image> cache;
    for (const Image& image : cache)
        if (image.width == width) return image;
    // A count of -1 leaves the counter out, so the kept image fits every frame.
    cache.push_back(Resampled(PatternScene(-1), width, height));
    return cache.back();
}

}  // namespace

Image PatternScene(int frameCount) {
    Image image{kSceneWidth, kSceneHeight, std::vector<uint8_t>(size_t(kSceneWidth) * kSceneHeight * 3)};
    for (int y = 0; y < kSceneHeight; ++y)
        for (int x = 0; x < kSceneWidth; ++x) {
            uint8_t* p = &image.rgb[(size_t(y) * kSceneWidth + size_t(x)) * 3];
            if (y < kSceneHeight * 2 / 3) {
                // Each bar is 160 pixels wide: x = 200 falls in bar 1, yellow.
                const uint8_t* bar = kBars[x * 8 / kSceneWidth];
                p[0] = bar[0], p[1] = bar[1], p[2] = bar[2];
            } else {
                // Every grey level is 5 pixels wide, from 0 at the left to 255 at the right.
                p[0] = p[1] = p[2] = uint8_t(x * 256 / kSceneWidth);
            }
            if (frameCount >= 0 && y < kCellSize && x < kCounterCells * kCellSize) {
                uint8_t level = (frameCount >> (kCounterCells - 1 - x / kCellSize)) & 1 ? 255 : 0;
                p[0] = p[1] = p[2] = level;
            }
        }
    return image;
}

Image Resampled(Image image, int width, int height) {
    // The image is taken by value, so a caller that moves it in pays for no copy when the size
    // already fits.
    if (width == image.width && height == image.height) return image;
    Image out{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 3)};
    if (width <= 0 || height <= 0 || image.width <= 0 || image.height <= 0) return out;
    for (int y = 0; y < height; ++y) {
        // Output row y covers the source rows from y0 up to but not including y1. From 960 rows to
        // 480, row 3 covers 6 and 7. When enlarging, the range could be empty; the max keeps one
        // row in it, so count below is never 0.
        int y0 = y * image.height / height, y1 = std::max(y0 + 1, (y + 1) * image.height / height);
        for (int x = 0; x < width; ++x) {
            int x0 = x * image.width / width, x1 = std::max(x0 + 1, (x + 1) * image.width / width);
            unsigned sum[3] = {0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 3; ++c) sum[c] += image.rgb[(size_t(sy) * size_t(image.width) + size_t(sx)) * 3 + size_t(c)];
            unsigned count = unsigned((y1 - y0) * (x1 - x0));
            // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives 3. Even the
            // whole scene averaged into one pixel fits in 32 bits.
            for (int c = 0; c < 3; ++c)
                out.rgb[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)] = uint8_t((sum[c] + count / 2) / count);
        }
    }
    return out;
}

bool UseSceneFile(const std::string& ppmPath) {
    std::ifstream file(ppmPath, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    if (!(file >> magic >> width >> height >> maxValue) || magic != "P6" || maxValue != 255 ||
        width != kSceneWidth || height != kSceneHeight)
        return false;
    // Skips the single whitespace byte after the maximum value; left in, it would shift all colour
    // bytes by one.
    file.get();
    Image image{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 3)};
    if (!file.read(reinterpret_cast<char*>(image.rgb.data()), std::streamsize(image.rgb.size()))) return false;
    // Locked only once the file has been read in full, so a slow or failed read neither holds up
    // the devices nor changes the current scene.
    devices::DeviceGuard guard(devices::DeviceLock());
    Module().scene = std::move(image);
    Module().pattern = false;
    return true;
}

void UseTestPattern() {
    devices::DeviceGuard guard(devices::DeviceLock());
    Module().pattern = true;
}

Image Scene() {
    devices::DeviceGuard guard(devices::DeviceLock());
    const CameraModule& m = Module();
    return m.pattern ? PatternScene(m.vipFrames) : m.scene;
}

Image SensorImage() {
    devices::DeviceGuard guard(devices::DeviceLock());
    int width, height;
    SensorOutputSize(width, height);
    const CameraModule& m = Module();
    // A loaded scene carries no frame counter.
    if (!m.pattern) return Resampled(m.scene, width, height);
    // A copy, since painting the counter into the kept image would spoil it for later frames.
    Image image = ScaledBars(width, height);
    PaintCounter(image, m.vipFrames);
    return image;
}

bool WritePpm(const Image& image, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << image.width << " " << image.height << "\n255\n";
    file.write(reinterpret_cast<const char*>(image.rgb.data()), std::streamsize(image.rgb.size()));
    // A failed open leaves the stream in the failed state and the writes without effect, so this
    // one check covers it too.
    return bool(file);
}

}  // namespace platform::camera_hardware
