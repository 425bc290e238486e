// The XScale processor's I2C controller, master transfers by polling.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

namespace camera {

class XScaleI2C {
public:
    virtual ~XScaleI2C();
    // Maps the controller's 36 bytes at `address`, releasing an earlier
    // mapping first; false (after "Memory All Fail") when it cannot.
    bool Setup(ULONG address);
    void UnSetup();
    void Configure(uint8_t address);
    bool Mapped() const { return registers_ != nullptr; }

    int Write(const uint8_t* bytes, int count, bool stop);
    int Read(uint8_t* buffer, int count, bool stop);

private:
    ULONG Get(ULONG offset);
    void Set(ULONG offset, ULONG value);
    bool WaitFor(ULONG bit, int polls);

    volatile ULONG* registers_ = nullptr;
    uint8_t target_ = 0;
};

}  // namespace camera
