#include "frame/platform_helpers/uuid.h"

#include <cstdlib>

#include "platform/system/time.h"

namespace frame {
namespace {

constexpr uint64_t kGregorianOffset = 0x01B21DD213814000ull;

uint8_t RandomByte() { return uint8_t(std::rand()); }

}  // namespace

int32_t GenerateUuid(uint8_t out[16]) {
    SYSTEMTIME now;
    GetSystemTime(&now);
    uint64_t stamp = uint64_t(now.wSecond) * 10000000u + uint64_t(now.wMilliseconds) * 10000u + kGregorianOffset;
    uint32_t low = uint32_t(stamp);
    uint32_t mid = uint32_t(stamp >> 32) & 0xFFFF;
    out[0] = uint8_t(low >> 24);
    out[1] = uint8_t(low >> 16);
    out[2] = uint8_t(low >> 8);
    out[3] = uint8_t(low);
    out[4] = uint8_t(mid >> 8);
    out[5] = uint8_t(mid);
    out[6] = 0x11;
    out[7] = 0xB2;
    uint32_t sequence = (RandomByte() ^ (uint32_t(RandomByte()) << 8)) & 0x1FFF;
    out[8] = uint8_t(0x80 | (sequence >> 8));
    out[9] = uint8_t(sequence);
    out[10] = uint8_t(RandomByte() | 0x80);
    for (int i = 11; i < 16; ++i) out[i] = RandomByte();
    return 0;
}

}  // namespace frame
