// Powering the camera module: the camera interface device "IMC1:", or the
// three GPIO pins when that device does not answer.
#pragma once
#include "platform/win_types.h"

namespace camera {

// Asks "IMC1:" to switch the camera on or off: non-zero on success.
int SwitchCamera(bool on);

class PowerPins {
public:
    ~PowerPins();
    // The pin sequences; false when the GPIO block could not be mapped (the
    // sequence still waits its delays).
    bool PowerUp();
    bool PowerDown();
    // Makes the pin an output and drives it; pins above 84 are ignored.
    void SetPin(int pin, int level);

private:
    bool Map();
    volatile ULONG* gpio_ = nullptr;
};

}  // namespace camera
