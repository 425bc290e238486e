// DrawTextW: text laid out in a rectangle.
//
// Lines end at CR, LF or CR LF (not with DT_SINGLELINE). With DT_WORDBREAK
// a line also ends before the last run of spaces that keeps it within the
// rectangle's width; the spaces are dropped. A word wider than the line
// stays whole, unless DT_EDITCONTROL, which breaks it between characters
// and leaves out a last line that would show only in part. '&' marks a
// prefix ("&&" is one '&') unless DT_NOPREFIX; the mark is not drawn.
// DT_VCENTER and DT_BOTTOM place a single line; DT_CALCRECT draws nothing
// and sets the rectangle's right and bottom to the text's extent.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/error_codes.h"
#include "platform/core/last_error.h"
#include "platform/gdi/draw_text_flags.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_journal.h"
#include "platform/gdi/text_out_flags.h"
#include "platform/gdi/text_paint.h"

using namespace platform::gdi;

namespace {

struct Line {
    size_t start, end;  // into the display text
    int width;          // without trailing spaces
};

class Layout {
public:
    Layout(Font& font, const std::u16string& text, UINT format, int maxWidth)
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
    int Width(size_t from, size_t to) const {
        int width = 0;
        for (size_t i = from; i < to; ++i) width += Advance(i, width);
        return width;
    }

    int Advance(size_t i, int widthSoFar) const {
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
            int width = 0;
            for (; i < end; ++i) {
                bool space = text_[i] == u' ';
                if (space && i > pos && text_[i - 1] != u' ') breakAt = i, haveBreak = true;
                int w = Advance(i, width);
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

    int TrimmedWidth(size_t from, size_t to) const {
        while (to > from && text_[to - 1] == u' ') --to;
        return Width(from, to);
    }

    Font& font_;
    const std::u16string& text_;
    UINT format_;
    int maxWidth_;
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
void DrawLine(DeviceContext& dc, const Layout& layout, const std::u16string& text, const Line& line, int x, int y,
              const RECT* clip) {
    size_t segment = line.start;
    int width = 0;
    for (size_t i = line.start; i <= line.end; ++i) {
        bool tab = i < line.end && text[i] == u'\t';
        if (i < line.end && !tab) continue;
        if (i > segment)
            PaintText(dc, TextRun{x + width, y, TA_LEFT | TA_TOP, text.data() + segment, int(i - segment), nullptr, clip});
        width = layout.Width(line.start, i < line.end ? i + 1 : i);
        segment = i + 1;
    }
}

}  // namespace

int DrawTextW(HDC handle, LPCWSTR text, int count, RECT* rect, UINT format) {
    GdiGuard guard(GdiLock());
    DeviceContext* dc = LookupDc(handle);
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
    Layout layout(font, display, format, rect->right - rect->left);
    std::vector<Line> lines = count > 0 ? layout.Lines() : std::vector<Line>{};
    int lineHeight = font.metrics.ascent + font.metrics.descent;
    if (format & DT_EXTERNALLEADING) lineHeight += font.metrics.externalLeading;
    int y = rect->top;
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) y = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) y = rect->bottom - lineHeight;
    bool calc = format & DT_CALCRECT;
    const RECT* clip = (format & DT_NOCLIP) || calc ? nullptr : rect;
    int widest = 0;
    for (size_t k = 0; k < lines.size(); ++k) {
        const Line& line = lines[k];
        if (!calc && (format & DT_EDITCONTROL) && k > 0 && y + lineHeight > rect->bottom) break;
        widest = std::max(widest, line.width);
        int x = rect->left;
        if (format & DT_CENTER) x = rect->left + (rect->right - rect->left - line.width) / 2;
        if (format & DT_RIGHT) x = rect->right - line.width;
        if (!calc) DrawLine(*dc, layout, display, line, x, y, clip);
        y += lineHeight;
    }
    int height = y - rect->top;
    if (calc) {
        rect->right = rect->left + widest;
        rect->bottom = y;
    }
    return height;
}
