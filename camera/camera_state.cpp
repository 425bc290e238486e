#include "camera/camera_state.h"

#include "camera/lumisnap.h"

namespace camera {
namespace {

// Constructed in this order when the library loads, destroyed in reverse:
// the instance goes first, while sensor and pins still exist.
ImageSensor gSensor;
PowerPins gPins;
std::atomic<MediaQDriver*> gDriver{nullptr};
BlitParameters gBlit;
Lumisnap gInstance;

}  // namespace

ImageSensor& Sensor() { return gSensor; }
PowerPins& Pins() { return gPins; }
std::atomic<MediaQDriver*>& Driver() { return gDriver; }
Lumisnap& Instance() { return gInstance; }
BlitParameters& Blit() { return gBlit; }

}  // namespace camera
