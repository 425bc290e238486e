#include "platform/text/code_page_1252.h"

int UnicodeToCp1252(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return unit;
    for (int i = 0; i < 32; ++i)
        if (kCp1252HighControls[i] == unit) return 0x80 + i;
    return -1;
}
