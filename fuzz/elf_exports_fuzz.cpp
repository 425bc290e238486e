// Any bytes read as a library image: an error or a list, never an overrun.
#include <cstddef>
#include <cstdint>

#include "vm/host/elf_exports.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vm::ReadElfExports(std::span<const uint8_t>(data, size));
    return 0;
}
