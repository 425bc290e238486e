// The paper sizes the memory-bitmap canvas knows, in portrait, with the
// printer's paper code and the row number that the canvas and the printer
// settings keep. Searched by code in table order: the first match wins.
#pragma once
#include <cstdint>
#include <span>

namespace print {

struct PaperRow {
    int32_t row;
    int32_t code;
    int32_t widthMicrometres;
    int32_t heightMicrometres;
};

std::span<const PaperRow> PaperTable();
// The table index of the first row with `code`, or -1.
int32_t FindPaper(int32_t code);

}  // namespace print
