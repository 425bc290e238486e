/*
 * Turns text output into characters of a page grid by dividing device coordinates by the cell
 * size, and passes layout resets on to the reference canvas.
 */
#include "print/engine/canvas/text_grid_canvas.h"

#include <algorithm>
#include <string>

#include "frame/platform_helpers/mul_div.h"

namespace print {

TextGridCanvas::TextGridCanvas(Canvas* reference, TextPageGrid* grid)
    : PrinterCanvas(nullptr, nullptr), reference_(reference), grid_(grid) {
    kind_ = kTextGridCanvas;
}

void TextGridCanvas::ResetLayout() {
    PrinterCanvas::ResetLayout();
    if (reference_) reference_->ResetLayout();
}

void TextGridCanvas::TextOut(int32_t x, int32_t y, const char16_t* text, int32_t count) {
    if (!grid_ || !grid_->chars || !text || grid_->cellWidth <= 0 || grid_->cellHeight <= 0) return;
    if (count < 0) count = int32_t(std::char_traits<char16_t>::length(text));
    int32_t column = frame::nMulDivRound(x, 1, grid_->cellWidth);
    int32_t row = frame::nMulDivRound(y, 1, grid_->cellHeight);
    if (row < 0 || row >= grid_->rows || column < 0 || column >= grid_->columns) return;
    char16_t* line = grid_->chars + int64_t(row) * (grid_->columns + 1);
    std::copy_n(text, std::min(count, grid_->columns - column), line + column);
    // Cells still zero left of the text would end the row for a reader that stops at the
    // terminator, so they become blanks: text at column 5 of a zeroed row gets five spaces before
    // it.
    std::replace(line, line + column, u'\0', u' ');
}

}  // namespace print
