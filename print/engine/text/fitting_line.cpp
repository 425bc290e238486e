// The short path of a drawn text: one line without tabs or line ends that
// fits the rectangle's width. The full layout would count every character
// as fitting, keep the text as its one line (trailing spaces dropped unless
// the line is only spaces) and draw it as one piece; this gives the same
// heights, line and piece from one measure of the text.
#include "print/engine/text/text_measure.h"
#include "print/engine/text/text_run.h"

namespace print {

bool TextRun::DrawFittingLine(int32_t* fitting) {
    if (fullLayout_ || charMode_ || text_.empty() || rect_->right < rect_->left) return false;
    if (text_.find_first_of(u"\t\r\n") != std::u16string::npos) return false;
    const int32_t count = int32_t(text_.size());
    const TextMeasure whole = MeasureRun(measuringDC_, text_.data(), count, rect_->right - rect_->left);
    if (!whole.ok || whole.fit < count) return false;

    const int32_t lineHeight = LineHeight();
    textHeight_ = AlignsByHeight() ? BlockHeight(rect_->top, rect_->top + lineHeight) : 0;
    PlaceVertically();
    const size_t last = text_.find_last_not_of(u' ');
    const size_t length = last == std::u16string::npos ? text_.size() : last + 1;
    lines_.assign(1, text_.substr(0, length));
    const int32_t lineWidth = !hAlign_ || length == text_.size() ? whole.width : Width(lines_[0]);

    drawnHeight_ = 0;
    if (LineShows(rect_->top)) {
        DrawPiece(LineStartX(lineWidth), rect_->top, lines_[0].data(), int32_t(length));
        drawnHeight_ = lineHeight;
    }
    *fitting = count;
    return true;
}

}  // namespace print
