// DrawTextW: text laid out in a rectangle.
//
// Lines end at CR, LF or CR LF (not with DT_SINGLELINE). With DT_WORDBREAK
// a line also ends before the last run of spaces that keeps it within the
// rectangle's width; the spaces are dropped. A word wider than the line
// stays whole, unless DT_EDITCONTROL, which breaks it between characters
// and leaves out a last line that would show only in part. '&' marks a
// prefix ("&&" is one '&') unless DT_NOPREFIX; the mark is not drawn.
// DT_VCENTER and DT_BOTTOM place a single line; DT_CALCRECT draws nothing
// and sets the rectangle's right and bottom to the text's extent. Placing is
// done in 64 bits: a line that starts past the LONG range is not drawn, and
// a height or extent that does not fit a LONG fails the call.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/draw_text_flags.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/long_arithmetic.h"
#include "platform/gdi/text_out_flags.h"
#include "platform/gdi/text_paint.h"

using namespace platform::gdi;

namespace {

struct Line {
    size_t start, end;  // into the display text
    int64_t width;      // without trailing spaces
};

class Layout {
public:
    Layout(Font& font, const std::u16string& text, UINT format, int64_t maxWidth)
        : font_(font), text_(text), format_(format), maxWidth_(maxWidth) {
        tabWidth_ = 8 * std::max(1, font.metrics.aveCharWidth);
    }

    std::vector<Line> Lines() {
        std::vector<Line> lines;
        if (format_ & DT_SINGLELINE) {
            lines.push_back(Line{0, text_.size(), Width(0, text_.size())});
            return lines;
        }
        size_t pos = 0;
        while (pos < text_.size()) {
            size_t end = pos;
            while (end < text_.size() && text_[end] != u'\r' && text_[end] != u'\n') ++end;
            Wrap(pos, end, lines);
            if (end < text_.size() && text_[end] == u'\r' && end + 1 < text_.size() && text_[end + 1] == u'\n') ++end;
            pos = end + 1;
        }
        return lines;
    }

    // Width of [from, to), tabs expanded from the line's start at `from`.
    int64_t Width(size_t from, size_t to) const {
        int64_t width = 0;
        for (size_t i = from; i < to; ++i) width += Advance(i, width);
        return width;
    }

    int64_t Advance(size_t i, int64_t widthSoFar) const {
        if (text_[i] == u'\t' && (format_ & DT_EXPANDTABS)) return tabWidth_ - widthSoFar % tabWidth_;
        return font_.Advance(text_[i]);
    }

    int tabWidth() const { return tabWidth_; }

private:
    void Wrap(size_t pos, size_t end, std::vector<Line>& lines) {
        if (!(format_ & DT_WORDBREAK) || pos == end) {
            lines.push_back(Line{pos, end, TrimmedWidth(pos, end)});
            return;
        }
        while (pos < end) {
            size_t i = pos, breakAt = 0;
            bool haveBreak = false;
            int64_t width = 0;
            for (; i < end; ++i) {
                bool space = text_[i] == u' ';
                if (space && i > pos && text_[i - 1] != u' ') breakAt = i, haveBreak = true;
                int64_t w = Advance(i, width);
                if (!space && width + w > maxWidth_) break;
                width += w;
            }
            size_t lineEnd = i;
            if (i < end) lineEnd = haveBreak ? breakAt : LongWordEnd(pos, i, end);
            lines.push_back(Line{pos, lineEnd, TrimmedWidth(pos, lineEnd)});
            pos = lineEnd;
            while (pos < end && text_[pos] == u' ') ++pos;
        }
    }

    size_t LongWordEnd(size_t pos, size_t overflow, size_t end) const {
        if (format_ & DT_EDITCONTROL) return std::max(overflow, pos + 1);
        size_t j = overflow;
        while (j < end && text_[j] != u' ') ++j;
        return j;
    }

    int64_t TrimmedWidth(size_t from, size_t to) const {
        while (to > from && text_[to - 1] == u' ') --to;
        return Width(from, to);
    }

    Font& font_;
    const std::u16string& text_;
    UINT format_;
    int64_t maxWidth_;
    int tabWidth_;
};

std::u16string DisplayText(const char16_t* text, int count, UINT format) {
    if (format & DT_NOPREFIX) return std::u16string(text, size_t(count));
    std::u16string out;
    for (int i = 0; i < count; ++i) {
        if (text[i] == u'&') {
            if (++i < count) out += text[i];  // "&&" leaves one '&'
            continue;
        }
        out += text[i];
    }
    return out;
}

// Draws a line in tab-separated segments.
void DrawLine(DeviceContext& dc, const Layout& layout, const std::u16string& text, const Line& line, int64_t x,
              int64_t y, const RECT* clip) {
    size_t segment = line.start;
    int64_t width = 0;
    for (size_t i = line.start; i <= line.end; ++i) {
        bool tab = i < line.end && text[i] == u'\t';
        if (i < line.end && !tab) continue;
        if (i > segment && FitsLong(x + width) && FitsLong(y))
            PaintText(dc, TextRun{int(x + width), int(y), TA_LEFT | TA_TOP, text.data() + segment, int(i - segment),
                                  nullptr, clip});
        width = layout.Width(line.start, i < line.end ? i + 1 : i);
        segment = i + 1;
    }
}

}  // namespace

int DrawTextW(HDC handle, LPCWSTR text, int count, RECT* rect, UINT format) {
    DcHold dc(handle);
    if (!dc) return 0;
    if (!text || !rect || count < -1 || !dc->state.font) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (count == -1) count = int(std::char_traits<char16_t>::length(text));
    RecordCall("DrawTextW", handle, {rect->left, rect->top, rect->right, rect->bottom, format},
               std::u16string_view(text, size_t(count)));
    Font& font = *dc->state.font;
    std::u16string display = DisplayText(text, count, format);
    int64_t left = rect->left, top = rect->top, right = rect->right, bottom = rect->bottom;
    Layout layout(font, display, format, right - left);
    std::vector<Line> lines = count > 0 ? layout.Lines() : std::vector<Line>{};
    int64_t lineHeight = font.metrics.ascent + font.metrics.descent;
    if (format & DT_EXTERNALLEADING) lineHeight += font.metrics.externalLeading;
    int64_t y = top;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) y = top + (bottom - top - lineHeight) / 2;
    if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) y = bottom - lineHeight;
    // The height answered lies between y - top (no line drawn) and end - top (every line).
    int64_t end = y + int64_t(lines.size()) * lineHeight;
    int64_t widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    bool calc = format & DT_CALCRECT;
    if (!FitsLong(y - top) || !FitsLong(end - top) || (calc && (!FitsLong(left + widest) || !FitsLong(end)))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (calc) {
        rect->right = LONG(left + widest);
        rect->bottom = LONG(end);
        return int(end - top);
    }
    const RECT* clip = (format & DT_NOCLIP) ? nullptr : rect;
    for (size_t k = 0; k < lines.size(); ++k) {
        const Line& line = lines[k];
        if ((format & DT_EDITCONTROL) && k > 0 && y + lineHeight > bottom) break;
        int64_t x = left;
        if (format & DT_CENTER) x = left + (right - left - line.width) / 2;
        if (format & DT_RIGHT) x = right - line.width;
        DrawLine(*dc, layout, display, line, x, y, clip);
        y += lineHeight;
    }
    return int(y - top);
}
