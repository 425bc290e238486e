/*
 * Takes zeroed memory from mmap at 256 KiB and above, from calloc below that, and remembers which
 * in mapped_ so that the destructor returns it the same way.
 */
#include "platform/gdi/pixel_memory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

namespace platform::gdi {
namespace {

// Smaller blocks come from the heap, which clears them.
constexpr size_t kMappedFrom = size_t(256) << 10;

}  // namespace

PixelMemory::PixelMemory(size_t size) : data_(nullptr), size_(size), mapped_(size >= kMappedFrom) {
    if (mapped_) {
        void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) throw std::bad_alloc();
        data_ = static_cast<uint8_t*>(pages);
        return;
    }
    // calloc may answer null for 0 bytes, which would pass for a failure, so an empty block asks
    // for one byte.
    data_ = static_cast<uint8_t*>(std::calloc(size ? size : 1, 1));
    if (!data_) throw std::bad_alloc();
}

PixelMemory::~PixelMemory() {
    if (mapped_)
        munmap(data_, size_);
    else
        std::free(data_);
}

}  // namespace platform::gdi
