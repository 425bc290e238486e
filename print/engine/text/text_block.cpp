/*
 * Lays text out line by line, each line starting where the previous one stopped consuming
 * characters. DrawTextBlock turns the flags and font metrics into a Block, then loops: NextLine
 * collects one line and its width, WordBreak picks the cut when a segment is too wide, and the
 * line is either drawn by DrawLineChars or only widens the calculated rectangle. The Block passes
 * through the whole loop because it also remembers the last stop found. GetTabbedTextWidth stands
 * apart: it measures a single line with its own tab rules and draws nothing.
 */
#include "print/engine/text/text_block.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "platform/gdi/draw_text_flags.h"
#include "platform/gdi/text_out_flags.h"
#include "print/engine/text/text_measure.h"

namespace print {

namespace {

constexpr char16_t kTab = u'\t';
constexpr char16_t kSpace = u' ';

bool IsLineEnd(char16_t unit) { return unit == u'\r' || unit == u'\n'; }

bool Has(uint32_t format, uint32_t flag) { return (format & flag) != 0; }

struct Block {
    HDC dc;
    const char16_t* text;
    int32_t count;
    uint32_t format;
    int32_t tabWidth;
    int32_t width;
    // The last stop found and where its search began: a stop stays the next
    // one for every position up to it, so lines that cut one long segment
    // do not search it again.
    int32_t searchedFrom = -1;
    int32_t stop = -1;

    // With DT_SINGLELINE a CR or LF is no stop, so it is measured and drawn like any other
    // character.
    bool IsStop(char16_t unit) const {
        return (Has(format, DT_EXPANDTABS) && unit == kTab) || (!Has(format, DT_SINGLELINE) && IsLineEnd(unit));
    }
    // The first tab (with expanded tabs) or line end at or after `position`.
    int32_t NextStop(int32_t position) {
        // The remembered stop holds for positions from searchedFrom up to the stop itself. In
        // "aaaa", tab, "b" a search from 0 finds 4; position 3 reuses it, while position 5
        // searches again.
        if (searchedFrom < 0 || position < searchedFrom || position > stop) {
            searchedFrom = position;
            stop = position;
            while (stop < count && !IsStop(text[stop])) ++stop;
        }
        return stop;
    }
};

struct Line {
    std::u16string chars;
    int32_t width = 0;
    int32_t height = 0;
    int32_t next = 0;  // text position after the line
};

// Where the segment that does not fit is cut: characters kept, characters
// consumed.
std::pair<int32_t, int32_t> WordBreak(const Block& block, const char16_t* seg, int32_t length, int32_t fit,
                                      bool lineEmpty) {
    // The caller guarantees fit < length, so seg[fit] can be read. When the cut falls on a space,
    // the space is consumed but not kept: "ab cd" with fit 2 keeps 2 and consumes 3.
    if (fit == 0 || seg[fit] == kSpace) {
        int32_t keep = fit;
        // One character is forced onto an empty line even when it is too wide; otherwise nothing
        // would be consumed and the layout would never advance. After a tab this is not needed, as
        // the tab was already consumed.
        if (keep == 0 && lineEmpty && seg[0] != kSpace) keep = 1;
        int32_t used = keep;
        if (used < length && seg[used] == kSpace) ++used;
        return {keep, used};
    }
    // The cut goes back to the last space that fits. For "ab cd" with fit 4 it is at index 2: 3
    // characters are consumed, and a left-aligned line keeps all 3, while a centred or
    // right-aligned one keeps 2 so that the space does not shift it.
    int32_t space = fit - 1;
    while (space >= 0 && seg[space] != kSpace) --space;
    if (space >= 0) {
        bool dropSpace = Has(block.format, DT_CENTER) || Has(block.format, DT_RIGHT);
        return {dropSpace ? space : space + 1, space + 1};
    }
    // A word wider than the line is split at the last fitting character only with DT_EDITCONTROL.
    if (Has(block.format, DT_EDITCONTROL)) return {fit, fit};
    // Otherwise the word stays whole and runs past the width: "abcdef gh" with fit 3 keeps 6
    // characters and consumes 7, the space included.
    int32_t end = fit;
    while (end < length && seg[end] != kSpace) ++end;
    return {end, end < length ? end + 1 : end};
}

// Collects the line from `position` in alternating runs of tabs and segments until the width, a
// line end or the end of the text stops it. False means that a measure failed.
bool NextLine(Block& block, int32_t position, Line& line) {
    bool expandTabs = Has(block.format, DT_EXPANDTABS);
    bool singleLine = Has(block.format, DT_SINGLELINE);
    line = Line{};
    int32_t p = position;
    for (;;) {
        bool firstTab = true;
        while (expandTabs && p < block.count && block.text[p] == kTab) {
            // The first tab moves to the next multiple of the tab width and later ones add a full
            // width: from 50 with a tab width of 40, two tabs lead to 80 and 120.
            line.width = firstTab ? (line.width / block.tabWidth + 1) * block.tabWidth : line.width + block.tabWidth;
            firstTab = false;
            line.chars.push_back(kTab);
            ++p;
        }
        int32_t end = block.NextStop(p);
        const char16_t* seg = block.text + p;
        int32_t length = end - p;
        // Tabs may already have passed the width. The room must not go negative, because a
        // negative maximum makes every character count as fitting.
        int32_t room = std::max(0, block.width - line.width);
        bool wordBreak = Has(block.format, DT_WORDBREAK);
        // MeasureFit gives the full width only when the whole segment fits, so it serves only
        // where a cut may follow.
        TextMeasure m = wordBreak ? MeasureFit(block.dc, seg, length, room) : MeasureRun(block.dc, seg, length, room);
        if (!m.ok) return false;
        bool broken = m.fit < length && wordBreak;
        int32_t keep = length, used = length;
        if (broken) {
            std::tie(keep, used) = WordBreak(block, seg, length, m.fit, line.chars.empty());
            // The first measure may cover more or less than the kept characters, so their own
            // width is taken anew.
            m = MeasureRun(block.dc, seg, keep, -1);
            if (!m.ok) return false;
        }
        line.chars.append(seg, size_t(keep));
        line.width += m.width;
        line.height = std::max(line.height, m.height);
        if (broken) {
            line.next = p + used;
            return true;
        }
        p = end;
        if (p >= block.count) break;
        if (!singleLine && IsLineEnd(block.text[p])) {
            char16_t first = block.text[p++];
            // CR LF and LF CR count as one line end; two equal characters are two line ends.
            if (p < block.count && IsLineEnd(block.text[p]) && block.text[p] != first) ++p;
            break;
        }
    }
    line.next = p;
    return true;
}

// Draws the pieces between expanded tabs one by one; tabs themselves produce no output.
bool DrawLineChars(const Block& block, const Line& line, int32_t x, int32_t y, const RECT& clip) {
    UINT options = Has(block.format, DT_NOCLIP) ? 0 : ETO_CLIPPED;
    const char16_t* chars = line.chars.data();
    int32_t total = int32_t(line.chars.size());
    int32_t start = 0;
    while (start <= total) {
        int32_t end = start;
        while (end < total && !(Has(block.format, DT_EXPANDTABS) && chars[end] == kTab)) ++end;
        int32_t length = end - start;
        if (length > 0 && !ExtTextOutW(block.dc, x, y, options, &clip, chars + start, UINT(length), nullptr))
            return false;
        if (end >= total) break;
        TextMeasure m = MeasureRun(block.dc, chars + start, length, -1);
        if (!m.ok) return false;
        // Each piece starts on a stop relative to the line's start, so rounding only the piece's
        // width reaches the same positions that NextLine counted.
        x += (m.width / block.tabWidth + 1) * block.tabWidth;
        start = end + 1;
    }
    return true;
}

}  // namespace

int32_t DrawTextBlock(HDC dc, const char16_t* text, int32_t count, RECT* rect, uint32_t format,
                      DRAWTEXTPARAMS* params) {
    if (!text || !rect) return 0;
    if (count == -1) count = int32_t(std::char_traits<char16_t>::length(text));
    if (count <= 0) return 0;
    // Without word breaks a single line runs to the end of the text, so the loop below makes just
    // one turn.
    if (Has(format, DT_SINGLELINE)) format &= ~DT_WORDBREAK;
    TEXTMETRICW metrics{};
    if (!GetTextMetricsW(dc, &metrics)) return 0;
    int32_t lineHeight = metrics.tmHeight + (Has(format, DT_EXTERNALLEADING) ? metrics.tmExternalLeading : 0);
    int32_t leftMargin = 0, rightMargin = 0;
    if (params) {
        leftMargin = params->iLeftMargin * metrics.tmAveCharWidth;
        rightMargin = params->iRightMargin * metrics.tmAveCharWidth;
        params->uiLengthDrawn = 0;
    }
    int32_t tabWidth = 0;
    if (Has(format, DT_EXPANDTABS))
        tabWidth = (params && Has(format, DT_TABSTOP) ? params->iTabLength : 8) * metrics.tmAveCharWidth;
    // The tab width is a divisor in NextLine and DrawLineChars and must not be zero.
    if (tabWidth <= 0) tabWidth = 1;
    // A calculation must not stop at the rectangle's bottom, which is one of its results.
    if (Has(format, DT_CALCRECT)) format |= DT_NOCLIP;
    Block block{dc, text, count, format, tabWidth, int32_t(rect->right - rect->left)};
    bool editControl = Has(format, DT_EDITCONTROL);
    int32_t y = rect->top, widest = 0, position = 0;
    Line line;
    for (;;) {
        // The line that crosses the bottom is still drawn, clipped, and ends the loop.
        // DT_EDITCONTROL stops before a partly visible line: with line height 10, top 0 and bottom
        // 15 it draws one line, otherwise two. The 64-bit sum cannot overflow near the coordinate
        // limits.
        bool last = !Has(format, DT_NOCLIP) &&
                    int64_t(y) + (editControl ? 2 * int64_t(lineHeight) - 1 : lineHeight) > rect->bottom;
        if (!NextLine(block, position, line)) return 0;
        int32_t x = rect->left + leftMargin;
        if (Has(format, DT_CENTER)) x = (rect->left + rect->right - line.width) / 2;
        else if (Has(format, DT_RIGHT)) x = rect->right - line.width;
        if (Has(format, DT_SINGLELINE)) {
            if (Has(format, DT_VCENTER)) y = rect->top + (rect->bottom - rect->top) / 2 - line.height / 2;
            else if (Has(format, DT_BOTTOM)) y = rect->bottom - line.height;
        }
        // The count includes spaces dropped at a break and line ends, so it tells where the
        // remaining text begins.
        if (params) params->uiLengthDrawn += uint32_t(line.next - position);
        position = line.next;
        if (Has(format, DT_CALCRECT)) widest = std::max(widest, line.width);
        else if (!DrawLineChars(block, line, x, y, *rect)) return 0;
        y += lineHeight;
        if (position >= count || last) break;
    }
    if (Has(format, DT_CALCRECT)) {
        rect->bottom = y;
        rect->right = rect->left + widest + (params ? leftMargin + rightMargin : 0);
    }
    // For DT_VCENTER and DT_BOTTOM this includes the offset above the line: a 20 high line centred
    // in a height of 100 starts at 40 and returns 60.
    return y - rect->top;
}

uint32_t GetTabbedTextWidth(HDC dc, const char16_t* text, int32_t count, int32_t tabCount, const int32_t* tabs) {
    int32_t tabWidth = 0, height = 0;
    const int32_t* positions = nullptr;
    int32_t positionCount = 0;
    if (tabCount == 1 && tabs) {
        tabWidth = tabs[0];
    } else {
        TEXTMETRICW metrics{};
        if (!GetTextMetricsW(dc, &metrics)) return 0;
        height = metrics.tmHeight;
        tabWidth = 8 * metrics.tmAveCharWidth;
        if (tabs && tabCount > 1) {
            positions = tabs;
            positionCount = tabCount;
        }
    }
    if (tabWidth <= 0) tabWidth = 1;
    int64_t x = 0;
    if (text && count > 0) {
        int32_t start = 0;
        for (;;) {
            int32_t end = start;
            while (end < count && text[end] != kTab) ++end;
            TextMeasure m = MeasureRun(dc, text + start, end - start, -1);
            if (!m.ok) return 0;
            // Positions already reached are dropped for good, an exact hit included: with
            // positions 50 and 100, a tab after text 50 wide goes to 100.
            while (positionCount > 0 && *positions <= x + m.width) {
                ++positions;
                --positionCount;
            }
            if (end >= count) {
                x += m.width;
                break;
            }
            if (positionCount > 0) x = *positions;
            else x = ((x + m.width) / tabWidth + 1) * tabWidth;
            start = end + 1;
        }
    }
    // Saturating keeps a very wide text from spilling into the height's bits.
    return uint32_t(std::min<int64_t>(x, 0xFFFF)) | (uint32_t(height & 0xFFFF) << 16);
}

BOOL TextOutAt(HDC dc, int32_t x, int32_t y, const char16_t* text, int32_t count) {
    // A negative count would turn into a huge unsigned one.
    return ExtTextOutW(dc, x, y, 0, nullptr, text, UINT(std::max(count, 0)), nullptr);
}

}  // namespace print
