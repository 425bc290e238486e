/*
 * Lays a text out in a rectangle and, depending on the mode given to Process, draws it, measures
 * its extent or counts the characters that fit. Process prepares the contexts and the font,
 * MeasureBlock asks DrawTextBlock for size and count, and LayoutLines cuts text_ to that count and
 * fills lines_, which DrawLines and RangeRects then walk with the same stopping rules. The steps
 * share state and depend on order: the tab width and textHeight_ must be set before LayoutLines,
 * which may move the rectangle's top and shorten text_.
 */
#include "print/engine/text/text_run.h"

#include <algorithm>

#include "platform/gdi/draw_text_flags.h"
#include "print/engine/text/draw_text_params.h"
#include "print/engine/text/text_block.h"
#include "print/engine/text/text_measure.h"

namespace print {

namespace {

constexpr uint32_t kMeasureFormat = DT_NOPREFIX | DT_TABSTOP | DT_EXPANDTABS | DT_WORDBREAK;
constexpr char16_t kSpace = u' ';
constexpr char16_t kTab = u'\t';

// Halves are rounded away from zero: 5 gives 3 and -5 gives -3.
int32_t HalfRounded(int32_t value) { return value >= 0 ? (value + 1) / 2 : -((-value + 1) / 2); }

}  // namespace

// The text is copied, but the rectangle and the list of rectangles stay the caller's and must
// outlive the run. Outside character mode, or when spaces are kept, pieces are split at tabs only.
TextRun::TextRun(const char16_t* text, HDC outputDC, HDC measuringDC, HFONT font, RECT* rect, int32_t wrap,
                 int32_t hAlign, int32_t vAlign, int32_t charMode, int32_t keepSpaces, std::vector<RECT>* rects,
                 int32_t rangeStart, int32_t rangeEnd)
    : outputDC_(outputDC), font_(font), measuringDC_(measuringDC), hAlign_(hAlign), vAlign_(vAlign), rect_(rect),
      text_(text ? text : u""), wrap_(wrap), hasMeasuringDC_(measuringDC != nullptr), charMode_(charMode),
      tabsOnly_(keepSpaces || !charMode), rects_(rects), rangeStart_(rangeStart), rangeEnd_(rangeEnd) {
    // The range includes both ends, and -1 as its end stands for the last character.
    if (rangeEnd_ == -1) rangeEnd_ = text_.empty() ? 0 : int32_t(text_.size()) - 1;
}

TextRun::~TextRun() = default;

// Nothing is clipped here, so the callers decide beforehand how much of a piece may be drawn.
void TextRun::DrawPiece(int32_t x, int32_t y, const char16_t* text, int32_t count) {
    ExtTextOutW(outputDC_, x, y, 0, nullptr, text, UINT(count), nullptr);
}

HGDIOBJ TextRun::SelectFont(HFONT font) { return SelectObject(outputDC_, font); }

void TextRun::RestoreFont(HGDIOBJ previous) { SelectObject(outputDC_, previous); }

int32_t TextRun::CutPrefix(HDC dc, const char16_t* word, int32_t length, int32_t room) {
    // A negative room passed on would mean no limit and accept the whole word.
    if (room < 0) return 0;
    return MeasureFit(dc, word, length, room).fit;
}

int32_t TextRun::Width(const char16_t* text, int32_t count) const {
    return count > 0 ? MeasureRun(measuringDC_, text, count, -1).width : 0;
}

int32_t TextRun::LineHeight() const {
    // The height is kept until Process resets it, since another call may measure on a different
    // context.
    if (!lineHeight_) {
        TEXTMETRICW metrics{};
        GetTextMetricsW(measuringDC_, &metrics);
        lineHeight_ = metrics.tmHeight;
    }
    return *lineHeight_;
}

int32_t TextRun::Process(int32_t mode) {
    if (!rect_) return 0;
    mode_ = mode;
    HDC temporary = nullptr;
    // Without a measuring context a memory context compatible with the screen stands in for this
    // call only; it is deleted at the end and the member cleared, so the next call makes its own.
    if (!hasMeasuringDC_) {
        HDC screen = GetDC(nullptr);
        temporary = CreateCompatibleDC(screen);
        ReleaseDC(nullptr, screen);
        measuringDC_ = temporary;
    }
    bool selectOutput = mode == kTextRunDraw || measuringDC_ == outputDC_;
    HGDIOBJ previousOutput = selectOutput ? SelectFont(font_) : nullptr;
    // When both contexts are the same, the font is selected once. A second selection would return
    // the run's own font as the previous object, and that would be put back last.
    bool selectMeasuring = measuringDC_ != outputDC_;
    HGDIOBJ previousMeasuring = selectMeasuring ? SelectObject(measuringDC_, font_) : nullptr;
    lineHeight_.reset();

    int32_t result = 0;
    switch (mode) {
        case kTextRunDraw: {
            // Vertical placement moves the top of the caller's rectangle, so drawing puts the
            // rectangle back afterwards.
            RECT saved = *rect_;
            // The short path declines before it changes anything, so the full layout can start
            // from the same state.
            if (!DrawFittingLine(&result)) {
                MeasureTab();
                textHeight_ = AlignsByHeight() ? MeasureBlock(false).height : 0;
                result = LayoutLines();
                drawnHeight_ = DrawLines();
            }
            *rect_ = saved;
            break;
        }
        case kTextRunExtent: {
            // The extent is taken first because LayoutLines may shorten the text.
            Extent extent = MeasureBlock(false);
            if (rects_) {
                MeasureTab();
                textHeight_ = extent.height;
                LayoutLines();
                RangeRects();
            }
            rect_->right = rect_->left + extent.width;
            rect_->bottom = rect_->top + extent.height;
            break;
        }
        case kTextRunCount: result = MeasureBlock(true).count; break;
        default: break;
    }

    // The previous fonts go back before the temporary context is deleted, so the run's font is not
    // left selected in it.
    if (selectMeasuring) SelectObject(measuringDC_, previousMeasuring);
    if (selectOutput) RestoreFont(previousOutput);
    if (temporary) {
        DeleteDC(temporary);
        measuringDC_ = nullptr;
    }
    return result;
}

// Lines are laid out on tab stops of the width of one tab; a text without
// a tab has no use for it.
void TextRun::MeasureTab() {
    if (text_.find(kTab) == std::u16string::npos) return;
    RECT tab{0, 0, 0, 0};
    DRAWTEXTPARAMS params{20, 8, 0, 0, 0};
    DrawTextBlock(measuringDC_, u"\t", 1, &tab, DT_CALCRECT | DT_EXPANDTABS | DT_TABSTOP, &params);
    // The width is a divisor in BreakLine and NextTabStop, hence at least 1.
    tabWidth_ = std::max<int32_t>(1, tab.right - tab.left);
}

// Measures the whole text, or with `counting` finds how many characters the rectangle's height and
// width take in.
TextRun::Extent TextRun::MeasureBlock(bool counting) const {
    Extent extent;
    if (text_.empty()) return extent;
    uint32_t format = kMeasureFormat | (wrap_ ? 0 : DT_SINGLELINE) | (strict_ ? DT_EDITCONTROL : 0);
    DRAWTEXTPARAMS params{20, 8, 0, 0, 0};
    const RECT& rect = *rect_;
    int32_t count = int32_t(text_.size());
    if (!counting) {
        // The calculation writes its result into the rectangle, so it gets a copy. DT_EDITCONTROL
        // makes overlong words split at the width instead of widening the result.
        RECT copy = rect;
        DrawTextBlock(measuringDC_, text_.c_str(), count, &copy, format | DT_CALCRECT | DT_EDITCONTROL, &params);
        extent.width = copy.right - copy.left;
        extent.height = BlockHeight(copy.top, copy.bottom);
        return extent;
    }
    // A calculation would ignore the bottom edge, so counting really outputs the text, into a
    // rectangle of the same size mirrored through the origin: 10, 20, 110, 70 becomes -110, -70,
    // -10, -20.
    RECT hidden{-rect.right, -rect.bottom, -rect.left, -rect.top};
    extent.height = DrawTextBlock(measuringDC_, text_.c_str(), count, &hidden, format, &params);
    extent.count = int32_t(params.uiLengthDrawn);
    return extent;
}

int32_t TextRun::BlockHeight(int32_t top, int32_t bottom) { return (bottom < 0 ? bottom & 0xFFFF : bottom) - top; }

void TextRun::PlaceVertically() {
    RECT& rect = *rect_;
    int32_t height = rect.bottom - rect.top;
    // Text at least as high as the rectangle stays at the top, whatever the alignment.
    if (height <= textHeight_) return;
    // Both heights are halved separately: 101 and 20 give 51 - 10, so the top moves down by 41.
    if (vAlign_ == 2) rect.top += HalfRounded(height) - HalfRounded(textHeight_);
    else if (vAlign_ == 4) rect.top = rect.bottom - textHeight_;
}

int32_t TextRun::LayoutLines() {
    // Placement comes first because the count depends on the height left below the new top.
    PlaceVertically();
    int32_t fitting = MeasureBlock(true).count;
    // Characters beyond the count are removed from text_ itself, so BuildLines breaks only what
    // the rectangle takes.
    if (fitting < int32_t(text_.size())) text_.resize(size_t(std::max(fitting, 0)));
    BuildLines();
    return fitting;
}

void TextRun::BuildLines() {
    lines_.clear();
    startPoint_ = endPoint_ = RangePoint{};
    if (rect_->right < rect_->left) return;
    // CR LF becomes LF; the range keeps pointing at its characters.
    std::u16string text;
    int32_t start = rangeStart_, end = rangeEnd_;
    for (size_t i = 0; i < text_.size(); ++i) {
        if (text_[i] == u'\r' && i + 1 < text_.size() && text_[i + 1] == u'\n') {
            // Each CR dropped before a range end moves it back by one. In "a", CR, LF, "b" the
            // index 3 becomes 2, still at "b"; an index on the CR itself lands on the LF.
            if (int32_t(i) < rangeStart_) --start;
            if (int32_t(i) < rangeEnd_) --end;
            continue;
        }
        text.push_back(text_[i]);
    }
    // Only words ended by a space step by its width.
    spaceWidth_ = text.find(kSpace) == std::u16string::npos ? 0 : Width(u" ", 1);
    // Turns a range end inside the characters just consumed into a line and column. It uses the
    // last entry of lines_, so it runs after the line is added, and it covers consumed characters
    // so that trimmed spaces are found too.
    auto mark = [&](size_t from, size_t count, size_t lineStart) {
        int32_t line = int32_t(lines_.size()) - 1;
        if (start >= int32_t(from) && start < int32_t(from + count)) startPoint_ = {line, start - int32_t(lineStart)};
        if (end >= int32_t(from) && end < int32_t(from + count)) endPoint_ = {line, end - int32_t(lineStart)};
    };
    size_t offset = 0;
    while (offset <= text.size()) {
        size_t lf = text.find(u'\n', offset);
        size_t paragraphEnd = lf == std::u16string::npos ? text.size() : lf;
        std::u16string paragraph = text.substr(offset, paragraphEnd - offset);
        if (paragraph.empty()) {
            if (lf == std::u16string::npos) break;  // nothing after the last line end
            // A blank line is kept, with its LF at column 0, so that it takes up height.
            lines_.emplace_back();
            mark(offset, 1, offset);
        }
        size_t position = 0;
        while (position < paragraph.size()) {
            size_t consumed = 0;
            std::u16string line = BreakLine(paragraph, position, &consumed);
            // An empty result means one character was skipped because it did not fit; it adds no
            // line.
            if (!line.empty()) lines_.push_back(line);
            mark(offset + position, consumed, offset + position);
            position += consumed;
        }
        // The LF after a paragraph belongs to its last line, one column past the visible
        // characters.
        if (!paragraph.empty() && lf != std::u16string::npos) {
            int32_t line = int32_t(lines_.size()) - 1;
            int32_t column = line >= 0 ? int32_t(lines_.back().size()) : 0;
            if (start == int32_t(lf)) startPoint_ = {line, column};
            if (end == int32_t(lf)) endPoint_ = {line, column};
        }
        if (lf == std::u16string::npos) break;
        offset = lf + 1;
    }
}

// Takes words while they fit and reports in `consumed` how far it got, including the trailing
// spaces that the returned line leaves out.
std::u16string TextRun::BreakLine(const std::u16string& paragraph, size_t start, size_t* consumed) const {
    const int32_t width = rect_->right - rect_->left;
    int32_t x = 0;
    size_t position = start;
    while (position < paragraph.size()) {
        size_t end = paragraph.find_first_of(u" \t", position);
        if (end == std::u16string::npos) end = paragraph.size();
        char16_t separator = end < paragraph.size() ? paragraph[end] : 0;
        const char16_t* word = paragraph.data() + position;
        int32_t length = int32_t(end - position);
        int32_t room = width - x;
        // Spaces can push x past the width. A word then has zero fit, while the empty words
        // between further spaces still pass, so a run of spaces stays on this line.
        TextMeasure m = room >= 0 ? MeasureFit(measuringDC_, word, length, room) : TextMeasure{true, 0, 0, 0};
        if (m.fit < length) {
            // With wrapping, a word that does not fit moves whole to the next line. If nothing
            // stands before it, or without wrapping, it is cut at the last fitting character.
            if (x > 0 && wrap_) break;
            position += size_t(m.fit);
            break;
        }
        if (separator == kSpace) x += spaceWidth_ + m.width;
        else if (separator == kTab) x = ((x + m.width) / tabWidth_ + 1) * tabWidth_;
        else x += m.width;
        position = end + (separator ? 1 : 0);
        if (!separator) break;
    }
    *consumed = position - start;
    // Consuming one character even when nothing fits keeps the loop in BuildLines moving.
    if (*consumed == 0 && x == 0) {
        *consumed = 1;
        return {};
    }
    std::u16string line = paragraph.substr(start, *consumed);
    size_t last = line.find_last_not_of(kSpace);
    // A line made only of spaces is left as it is.
    if (last != std::u16string::npos) line.resize(last + 1);
    return line;
}

int32_t TextRun::LineStartX(int32_t lineWidth) const {
    const RECT& rect = *rect_;
    if (hAlign_ == 1) return rect.right - lineWidth;
    // The two halves are truncated separately: a width of 100 and a line of 21 give an offset of
    // 40, not 39.
    if (hAlign_ == 2) return rect.left + (rect.right - rect.left) / 2 - lineWidth / 2;
    return rect.left;
}

int32_t TextRun::DrawLines() {
    int32_t y = rect_->top;
    const int32_t lineHeight = LineHeight();
    for (const std::u16string& line : lines_) {
        // Left-aligned lines start at the left edge whatever their width.
        int32_t drawn = DrawLine(line, LineStartX(hAlign_ ? Width(line) : 0), y);
        // A line not fully handled ends the drawing, and the returned height covers only the lines
        // before it.
        if (drawn < int32_t(line.size())) return y - rect_->top;
        y += lineHeight;
        // Without wrapping only the first line is drawn, even if BuildLines cut the text into
        // several.
        if (!wrap_) break;
    }
    return y - rect_->top;
}

bool TextRun::LineShows(int32_t y) const {
    int64_t lineHeight = LineHeight();
    int64_t overhang = int64_t(y) + lineHeight - rect_->bottom;
    // A strict run needs the whole line inside; otherwise up to two thirds may hang below. At
    // height 30 an overhang of 20 shows and 21 does not.
    return strict_ ? overhang <= 0 : 3 * overhang <= 2 * lineHeight;
}

int32_t TextRun::NextTabStop(int32_t x) const {
    const int32_t left = rect_->left;
    // Stops count from the rectangle's left edge, which is itself the stop for a position left of
    // it.
    if (x < left) return left;
    return int32_t(std::min<int64_t>(left + (int64_t(x - left) / tabWidth_ + 1) * tabWidth_, INT32_MAX));
}

// Returns how many characters were dealt with; fewer than the line holds tells DrawLines to stop.
int32_t TextRun::DrawLine(const std::u16string& line, int32_t x, int32_t y) {
    if (!LineShows(y)) return 0;
    const char16_t* separators = tabsOnly_ ? u"\t" : u" \t";
    int32_t drawn = 0;
    size_t position = 0;
    while (position < line.size()) {
        size_t end = line.find_first_of(separators, position);
        if (end == std::u16string::npos) end = line.size();
        char16_t separator = end < line.size() ? line[end] : 0;
        std::u16string piece = line.substr(position, end - position);
        // The space stays with the word before it, so its width is part of the piece's advance.
        if (separator == kSpace) piece.push_back(kSpace);
        int32_t processed = DrawWord(piece, &x, y);
        drawn += processed;
        if (processed < int32_t(piece.size())) return drawn;
        if (separator == kTab) {
            ++drawn;
            x = NextTabStop(x);
        }
        if (!separator) break;
        position = end + 1;
    }
    return drawn;
}

int32_t TextRun::DrawWord(const std::u16string& piece, int32_t* x, int32_t y) {
    const int32_t count = int32_t(piece.size());
    if (count == 0) return 0;
    const RECT& rect = *rect_;
    // A wrapped piece that fits goes out in one call; the rest of the method handles pieces that
    // must be cut or drawn by character.
    if (!charMode_ && wrap_) {
        int32_t width = Width(piece);
        if (int64_t(*x) + width <= rect.right) {
            DrawPiece(*x, y, piece.data(), count);
            *x += width;
            return count;
        }
    }
    std::vector<int> extents(size_t(count), 0);
    SIZE size{};
    // The maximum has no effect without a fit pointer, so the array receives the running width
    // after every character.
    if (!GetTextExtentExPointW(measuringDC_, piece.data(), count, 0, nullptr, extents.data(), &size)) return 0;
    const int64_t start = *x, firstWidth = extents[0];
    const bool nextLineFits = int64_t(y) + 2 * int64_t(LineHeight()) <= rect.bottom;
    int32_t accepted = 0, processed = count;
    for (int32_t i = 0; i < count; ++i) {
        int64_t right = start + extents[size_t(i)];
        // Without wrapping, a character may overhang by half the first one's width: at width 10, 5
        // pixels too far still fits and 6 does not.
        bool fits = right <= rect.right || (!wrap_ && !strict_ && 2 * (right - rect.right) <= firstWidth);
        if (!fits) {
            // If no full line fits below, the count stops here and ends the drawing. Otherwise the
            // characters beyond the edge are dropped but count as processed, so the next line
            // still follows.
            if (!nextLineFits) {
                processed = i;
                break;
            }
            continue;
        }
        // Each character is placed by the running width before it, so single characters keep the
        // spacing of the whole piece.
        if (charMode_) DrawPiece(int32_t(start + (i ? extents[size_t(i - 1)] : 0)), y, piece.data() + i, 1);
        *x = int32_t(right);
        accepted = i + 1;
    }
    if (!charMode_ && accepted > 0) DrawPiece(int32_t(start), y, piece.data(), accepted);
    return processed;
}

int32_t TextRun::AdvanceAlong(const std::u16string& line, int32_t x0, int32_t count) const {
    int32_t x = x0;
    // The clamp lets a column past the end, such as that of an LF, stand for the line's end.
    size_t position = 0, stop = size_t(std::clamp<int32_t>(count, 0, int32_t(line.size())));
    while (position < stop) {
        size_t tab = line.find(kTab, position);
        size_t end = std::min(tab == std::u16string::npos ? stop : tab, stop);
        x += Width(line.data() + position, int32_t(end - position));
        if (end >= stop) break;
        // Tabs use the same stops as DrawLine, so the rectangles follow the drawn text.
        x = NextTabStop(x);
        position = end + 1;
    }
    return x;
}

void TextRun::RangeRects() {
    if (!rects_ || startPoint_.line < 0 || endPoint_.line < startPoint_.line) return;
    const int32_t lineHeight = LineHeight();
    int32_t y = rect_->top;
    for (int32_t index = 0; index <= endPoint_.line && index < int32_t(lines_.size()); ++index) {
        // The two stops match DrawLines: one line without wrapping, and nothing from the first
        // line that does not show.
        if (!wrap_ && index > 0) break;
        if (!LineShows(y)) break;
        if (index >= startPoint_.line) {
            const std::u16string& line = lines_[size_t(index)];
            int32_t x0 = LineStartX(Width(line));
            int32_t from = index == startPoint_.line ? startPoint_.column : 0;
            // The end column is inclusive, hence the 1 added: columns 2 to 5 span the advance
            // after 2 characters to that after 6. Lines between the two ends are covered whole.
            int32_t to = index == endPoint_.line ? endPoint_.column + 1 : int32_t(line.size());
            rects_->push_back(RECT{AdvanceAlong(line, x0, from), y, AdvanceAlong(line, x0, to), y + lineHeight});
        }
        y += lineHeight;
    }
}

}  // namespace print
