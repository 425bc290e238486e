// Decodes arbitrary bytes as one codec block (a status, never an overrun),
// and codes them as a block that must decode to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "frame/codec/codec_holder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20)
        return 0;
    CXCodec& codec = SharedCodec();
    // A destination as large as the header asks, within reason, and a small one.
    uint32_t wanted = codec.UnpackedSize(data, uint32_t(size));
    for (uint32_t capacity : {wanted < (1u << 18) ? wanted : (1u << 18), 64u}) {
        std::vector<uint8_t> out(capacity);
        codec::CodecStatus status;
        uint32_t n = codec.DecompressLocked(data, uint32_t(size), out.data(), capacity, &status);
        if (n > capacity)
            __builtin_trap();
    }
    std::vector<uint8_t> block(size + 7), back(size);
    uint32_t packed = codec.CompressLocked(data, uint32_t(size), block.data(), uint32_t(block.size()));
    uint32_t unpacked = codec.DecompressLocked(block.data(), packed, back.data(), uint32_t(size));
    if (packed > size + 7 || unpacked != size || (size && std::memcmp(back.data(), data, size) != 0))
        __builtin_trap();
    return 0;
}
