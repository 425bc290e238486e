// The VM's font value as a script-call payload (type 65): the handler's
// argument points to it. The first eight bytes are the VM's own.
#pragma once
#include <cstddef>
#include <cstdint>

namespace cabi {

struct FontValue {
    uint64_t header;
    char16_t faceName[32];  // ending in 0
    uint32_t attributes;    // 1 normal, 2 underline, 4 italic, 8 bold, 16 strike-out
    int32_t size;           // points
    int32_t angle;          // degrees
    uint32_t colour;        // -3: none given
    uint32_t reserved;
    uint8_t characterSet;
};

static_assert(offsetof(FontValue, faceName) == 8);
static_assert(offsetof(FontValue, attributes) == 72);
static_assert(offsetof(FontValue, size) == 76);
static_assert(offsetof(FontValue, angle) == 80);
static_assert(offsetof(FontValue, colour) == 84);
static_assert(offsetof(FontValue, characterSet) == 92);

}  // namespace cabi
