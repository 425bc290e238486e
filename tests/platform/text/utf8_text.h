// UTF-16 test texts as UTF-8, for messages and narrow formats (BMP only).
#pragma once
#include <string>

inline std::string Utf8(const std::u16string& text) {
    std::string out;
    for (char16_t unit : text) {
        if (unit < 0x80) {
            out += char(unit);
        } else if (unit < 0x800) {
            out += {char(0xC0 | (unit >> 6)), char(0x80 | (unit & 0x3F))};
        } else {
            out += {char(0xE0 | (unit >> 12)), char(0x80 | ((unit >> 6) & 0x3F)),
                    char(0x80 | (unit & 0x3F))};
        }
    }
    return out;
}
