// The library-wide state behind every Lumisnap instance.
#pragma once
#include <atomic>

#include "camera/image_sensor.h"
#include "camera/mediaq_driver.h"
#include "camera/power_pins.h"

class Lumisnap;

namespace camera {

ImageSensor& Sensor();
PowerPins& Pins();
// The one driver, null until set-up.
std::atomic<MediaQDriver*>& Driver();
// The library's own instance, for the flat functions.
Lumisnap& Instance();

// The preview: one thread at a time, drawing frame memory into a window.
struct BlitParameters {
    std::atomic<int> x{0}, y{0}, width{320}, height{240}, sourceX{40}, sourceY{0};
};
BlitParameters& Blit();
// Starts the thread when none runs; false when it could not start.
bool StartPreview(HWND window);
// Clears the flag and waits for the thread to end.
void StopPreview();
bool PreviewRunning();

}  // namespace camera
