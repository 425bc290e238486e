// Zeroed memory for a bitmap's pixels. A large block is mapped afresh from
// the system, whose pages come zeroed and cost nothing until drawn on: a
// page-sized bitmap that is only measured with is never written at all.
#pragma once
#include <cstddef>
#include <cstdint>

namespace platform::gdi {

class PixelMemory {
public:
    explicit PixelMemory(size_t size);  // throws std::bad_alloc
    ~PixelMemory();
    PixelMemory(const PixelMemory&) = delete;
    PixelMemory& operator=(const PixelMemory&) = delete;

    uint8_t* data() const { return data_; }

private:
    uint8_t* data_;
    size_t size_;
    bool mapped_;
};

}  // namespace platform::gdi
