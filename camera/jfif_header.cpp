#include "camera/mediaq_driver.h"

namespace camera {
namespace {

constexpr uint8_t kStart[] = {0xFF, 0xD8};
constexpr uint8_t kApp0[] = {0xFF, 0xE0, 0x00, 0x10, 0x4A, 0x46, 0x49, 0x46, 0x00,
                             0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};
constexpr uint8_t kComponents[] = {0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11, 0x01};
constexpr uint8_t kStartOfScan[] = {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02,
                                    0x11, 0x03, 0x11, 0x00, 0x3F, 0x00};

struct Writer {
    uint8_t* out;
    ULONG at = 0;
    void Byte(uint8_t b) { out[at++] = b; }
    void Word(uint32_t w) { Byte(uint8_t(w >> 8)), Byte(uint8_t(w)); }
    void Bytes(const uint8_t* bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) Byte(bytes[i]);
    }
    void Quant(uint8_t id, const uint8_t table[64]) {
        Word(0xFFDB), Word(0x43), Byte(id);
        for (int i = 0; i < 64; ++i) Byte(table[kZigzag[i]]);
    }
};

}  // namespace

ULONG WriteJfifHeader(uint8_t* out, int width, int height, const uint8_t luminance[64],
                      const uint8_t chrominance[64]) {
    Writer w{out};
    w.Bytes(kStart, sizeof kStart);
    w.Bytes(kApp0, sizeof kApp0);
    w.Quant(0, luminance);
    w.Quant(1, chrominance);
    w.Word(0xFFC0), w.Word(0x11), w.Byte(8), w.Word(uint32_t(height)), w.Word(uint32_t(width));
    w.Bytes(kComponents, sizeof kComponents);
    for (const HuffmanTable& table : kHuffmanTables) {
        int sum = 0;
        for (int i = 0; i < 16; ++i) sum += table.counts[i];
        w.Word(0xFFC4), w.Word(uint32_t(19 + sum)), w.Byte(table.classAndId);
        w.Bytes(table.counts, 16);
        w.Bytes(table.values, size_t(table.valueCount));
    }
    while (w.at % 4 != 2) w.Byte(0xFF);
    w.Bytes(kStartOfScan, sizeof kStartOfScan);
    return w.at;
}

}  // namespace camera
