// Code page 1252 as Windows maps it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// 0x80-0x9F; the five bytes without a letter map to the C1 control of the
// same value, as Windows does. Every other byte is its own code point.
inline constexpr char16_t kCp1252HighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Every byte's unit, so that a decoder reads one entry per byte.
inline constexpr std::array<char16_t, 256> kCp1252Units = [] {
    std::array<char16_t, 256> units{};
    for (size_t byte = 0; byte < units.size(); ++byte)
        units[byte] = byte >= 0x80 && byte < 0xA0 ? kCp1252HighControls[byte - 0x80] : char16_t(byte);
    return units;
}();

inline char16_t Cp1252ToUnicode(uint8_t byte) { return kCp1252Units[byte]; }
// The units of n bytes.
void Cp1252UnitsOf(const uint8_t* bytes, size_t n, char16_t* units);
// The byte of a UTF-16 unit, or -1 when the code page lacks it.
int UnicodeToCp1252(char16_t unit);
